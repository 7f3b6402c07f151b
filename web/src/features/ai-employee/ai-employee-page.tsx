// `AiEmployeePage` (/team/ai/:employeeId, `?tab=`): one AI employee's page,
// its header with the run-state actions and its eight tabs. Every tab reads
// the same cached record, so a change made in one shows in all once the
// record is fetched again.
import { Bot, ChevronLeft, FlaskConical } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { useNavigate, useParams } from "react-router";

import { isApiError } from "../../api/api-error";
import type { AiEmployee } from "../../api/records/ai-employees";
import { useAiEmployee } from "../../api/resources/people/ai-employees";
import { usePermissions } from "../../domains/people/permissions/use-permissions";
import { useAiEmployeeActions } from "../../domains/ai-employees/actions/use-ai-employee-actions";
import { usePageSearchParams } from "../../lib/page-search-params";
import { EmptyState } from "../../ui/blocks/empty-state";
import { LoadFailedState } from "../../ui/blocks/load-failed-state";
import { LoadingState } from "../../ui/blocks/loading-state";
import { focusRing } from "../../ui/design/recipes";
import { Tabs } from "../../ui/frame/tabs";
import { AppBarContent } from "../../ui/widgets/app-bar";
import { useBackNavigation } from "../../ui/widgets/use-back-navigation";
import { AiEmployeeHeader } from "./ai-employee-header";
import { PageConfirmations } from "./page-confirmations";
import { AI_DETAIL_TABS, headerPlacementActions, placementNames, playbookTeam, runFlags, tabFromAddress, tierLabel, type AiDetailTab } from "./page-derivations";
import { AiLedgerTab } from "./ledger/ai-ledger-tab";
import { AiMachineTab } from "./machine/ai-machine-tab";
import { AiAccessTab } from "./access/ai-access-tab";
import { AiApprovalsTab } from "./approvals/ai-approvals-tab";
import { AiOverviewTab } from "./overview/ai-overview-tab";
import { AiMemoryTab } from "./docs/ai-memory-tab";
import { AiPersonaTab } from "./docs/ai-persona-tab";
import { AiSkillsTab } from "./docs/ai-skills-tab";
import { usePageActions } from "./use-page-actions";
import { usePageLists } from "./use-page-lists";

// The service answers 404 for an unknown id and 403 for one outside the
// user's reach; both read as "not found". Any other failure may pass, so it
// offers to try again instead.
const isMissing = (error: unknown) => isApiError(error) && (error.status === 404 || error.status === 403);

export function AiEmployeePage() {
  const { t } = useTranslation(["team", "common"]);
  const { employeeId = "" } = useParams();
  const navigate = useNavigate();
  const permissions = usePermissions();
  const canView = permissions.hasViewAny("ai_employees.view");
  const canManage = permissions.hasEditAny("ai_employees.manage");
  const record = useAiEmployee(canView && employeeId ? employeeId : null);

  if (canView && record.isLoading) return <LoadingState />;
  if (canView && record.isError && !isMissing(record.error)) {
    return <LoadFailedState message={t("team:aiDetailLoadFailed")} onRetry={() => void record.refetch()} />;
  }
  const employee = record.data;
  if (!canView || !employee || typeof employee !== "object") {
    return (
      <EmptyState
        icon={Bot}
        title={t("team:aiDetailNotFound")}
        description={t("team:aiDetailNotFoundDesc")}
        action={{ label: t("team:aiDetailBackToTeam"), onClick: () => void navigate("/team") }}
      />
    );
  }
  return <ShownPage employeeId={employeeId} employee={employee} canManage={canManage} />;
}

type ShownPageProps = { employeeId: string; employee: AiEmployee; canManage: boolean };

function ShownPage({ employeeId, employee, canManage }: ShownPageProps) {
  const { t } = useTranslation(["team", "common"]);
  const [params] = usePageSearchParams();
  // Taken once: choosing a tab later leaves the address as it is.
  const [tab, setTab] = useState<AiDetailTab>(() => tabFromAddress(params.get("tab")));
  const goBack = useBackNavigation("/team");
  const actions = usePageActions(employee);
  const lists = usePageLists(employee, canManage);
  const placement = useAiEmployeeActions({ employees: lists.employees, teams: lists.teams, departments: lists.departments });
  const names = placementNames(employee, lists);
  const flags = runFlags(employee);
  const subject = { id: employeeId, name: employee.name, team_id: employee.team_id ?? null, reports_to: employee.reports_to ?? null };
  const placementItems = headerPlacementActions(placement.rowActions(subject), flags);
  const tierText = tierLabel(employee.ai?.tier, t);

  return (
    <div className="space-y-4 px-6 pt-4 pb-6 xl:px-8">
      <AppBarContent title={employee.name} onBack={goBack} />
      <div className="hidden items-center gap-2 text-sm text-muted-foreground sm:flex">
        <button type="button" className={`${focusRing} inline-flex items-center gap-1 rounded-md px-1.5 py-1 hover:bg-muted hover:text-foreground`} onClick={goBack}>
          <ChevronLeft aria-hidden="true" className="h-4 w-4" />
          {t("common:back")}
        </button>
        <span aria-hidden="true">/</span>
        <span className="truncate text-foreground">{employee.name}</span>
      </div>
      <AiEmployeeHeader
        employee={employee}
        flags={flags}
        canManage={canManage}
        managerName={names.manager}
        teamName={names.team}
        tierText={tierText}
        actions={actions}
        placementItems={placementItems}
      />
      <Tabs
        tabs={AI_DETAIL_TABS.map((item) => ({ id: item.key, label: t(item.labelKey) }))}
        activeTab={tab}
        onTabChange={(id) => setTab(tabFromAddress(id))}
        idPrefix="ai-tab"
        aria-label={t("team:aiDetailTabsLabel")}
      />
      <div role="tabpanel" aria-labelledby={`ai-tab-${tab}`} className="space-y-4">
        <div className="flex gap-3 rounded-md border border-primary/30 bg-primary/5 p-3 text-sm">
          <FlaskConical aria-hidden="true" className="mt-0.5 h-4 w-4 shrink-0 text-primary" />
          <div>
            <p className="font-semibold text-foreground">{t("team:aiBetaNoticeTitle")}</p>
            <p className="text-muted-foreground">{t("team:aiBetaNoticeBody")}</p>
          </div>
        </div>
        {tab === "overview" ? (
          <AiOverviewTab
            employeeId={employeeId}
            employee={employee}
            canManage={canManage}
            names={names}
            tierText={tierText}
            shiftTemplates={lists.shiftTemplates}
          />
        ) : tab === "persona" ? (
          <AiPersonaTab employeeId={employeeId} canManage={canManage} />
        ) : tab === "skills" ? (
          <AiSkillsTab employeeId={employeeId} canManage={canManage} playbookTeam={playbookTeam(employee, lists)} />
        ) : tab === "memory" ? (
          <AiMemoryTab employeeId={employeeId} canManage={canManage} />
        ) : tab === "pc" ? (
          <AiMachineTab employeeId={employeeId} employee={employee} canManage={canManage} actions={actions} />
        ) : tab === "ledger" ? (
          <AiLedgerTab employeeId={employeeId} employee={employee} canManage={canManage} />
        ) : tab === "access" ? (
          <AiAccessTab
            employeeId={employeeId}
            employee={employee}
            canManage={canManage}
            rotateRunning={actions.rotateRunning}
            onRotate={() => actions.openConfirmation("rotate")}
          />
        ) : (
          <AiApprovalsTab employeeId={employeeId} employee={employee} mayDecide={canManage} />
        )}
      </div>
      <PageConfirmations employee={employee} actions={actions} />
      {placement.dialogs}
    </div>
  );
}
