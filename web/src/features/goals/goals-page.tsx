// `GoalsPage` (/goals): the signed-in employee's goals, the goals of the
// people their scope on goals reaches, and (for goal managers at management
// level) the templates; a list or timeline view kept across sessions; a
// goal's detail and its progress update, which completes the goal, posts its
// award and celebrates when the target is reached.
import { CalendarRange, Download, List, Plus } from "lucide-react";
import { useEffect, useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import { usePermissions } from "../../domains/people/permissions/use-permissions";
import { filterGoals } from "../../domains/goals/goal-filters";
import { PageHeader } from "../../ui/frame/page-header";
import { Tabs } from "../../ui/frame/tabs";
import type { ActionItem } from "../../ui/frame/action-item";
import { useToggleOrder } from "../../ui/widgets/use-toggle-order";
import { ViewToggle } from "../../ui/widgets/view-toggle";
import { goalsExport } from "./goals-export";
import type { GoalFilters } from "./goals-filter-bar";
import { GoalsPageDialogs, type OpenDialog } from "./goals-page-dialogs";
import { GoalsTabBody, type ChosenEmployee } from "./goals-tab-body";
import { organizationTabLabelKey, visibleGoalsTabs, type GoalsTab } from "./goals-tabs";
import { useGoalsViewMode, type GoalsViewMode } from "./goals-view-mode";
import { useGoalsPageData } from "./use-goals-page-data";

const VIEW_IDS = ["list", "timeline"] as const;
const NO_FILTERS: GoalFilters = { search: "", status: "all", type: "all" };

export function GoalsPage() {
  const { t } = useTranslation(["goals", "common"]);
  const permissions = usePermissions();
  const canManageGoals = permissions.hasEditAny("goals.manage");
  const executive = permissions.isAtLeast("mLevelExecutive");
  const teamLeader = permissions.isAtLeast("teamLeader");
  const canManageTemplates = canManageGoals && executive;
  const visible = useMemo(() => visibleGoalsTabs({ teamLeader, executive, canManageTemplates }), [teamLeader, executive, canManageTemplates]);

  const data = useGoalsPageData();
  const [chosenTab, setTab] = useState<GoalsTab>("my_goals");
  const tab: GoalsTab = visible.includes(chosenTab) ? chosenTab : "my_goals";
  useEffect(() => {
    if (!visible.includes(chosenTab)) setTab("my_goals");
  }, [visible, chosenTab]);
  const [filters, setFilters] = useState<GoalFilters>(NO_FILTERS);
  const viewOrder = useToggleOrder("goals.view", VIEW_IDS);
  const [view, setView] = useGoalsViewMode(viewOrder.first);
  const [chosen, setChosen] = useState<ChosenEmployee | null>(null);
  const [dialog, setDialog] = useState<OpenDialog>(null);

  const tabGoals = tab === "my_goals" ? data.mine : data.scoped;
  // The rows of the export are written only while its dialog is open (it
  // draws nothing closed): every goal of the tab, on each switch of tab.
  const exportOpen = dialog?.kind === "export";
  const exported = useMemo(
    () => goalsExport(exportOpen ? filterGoals(tabGoals, filters.search, filters.status, filters.type) : [], tab, t),
    [exportOpen, tabGoals, filters, tab, t],
  );

  const overflow: ActionItem[] = [
    ...(tab === "my_goals" || canManageGoals
      ? [{ key: "new-goal", label: t("goalsPage.newGoal"), icon: Plus, primary: true, onClick: () => setDialog({ kind: "wizard", ownerId: tab === "organization" && chosen ? chosen.id : null }) }]
      : []),
    { key: "export", label: t("common:export"), icon: Download, separatorAbove: true, onClick: () => setDialog({ kind: "export" }) },
  ];

  const tabs = visible.map((id) =>
    id === "my_goals"
      ? { id, label: t("goalsPage.tabMyGoals"), count: data.mine.length }
      : { id, label: id === "organization" ? t(organizationTabLabelKey(executive)) : t("goalsPage.tabTemplates") },
  );

  return (
    <div className="flex min-h-full flex-col gap-4 px-6 pb-6 xl:px-8">
      <PageHeader
        title={t("goalsPage.pageTitle")}
        subtitle={t("goalsPage.trackSubtitle")}
        overflowItems={overflow}
        actions={
          <ViewToggle
            groupId="goals.view"
            size="md"
            ariaLabel={t("goalsPage.goalViewToggleLabel")}
            value={view}
            onChange={(id) => setView(id as GoalsViewMode)}
            order={viewOrder.order}
            onOrderChange={viewOrder.setOrder}
            options={[
              { id: "list", label: t("goalsPage.goalViewList"), icon: List },
              { id: "timeline", label: t("goalsPage.goalViewTimeline"), icon: CalendarRange },
            ]}
          />
        }
      />
      <Tabs data-tour="goals-tabs" idPrefix="goals-tab" pageTop tabs={tabs} activeTab={tab} onTabChange={(id) => setTab(id as GoalsTab)} />
      <div role="tabpanel" aria-labelledby={`goals-tab-${tab}`} className="flex-1">
        <GoalsTabBody
          tab={tab}
          data={data}
          tabGoals={tabGoals}
          filters={filters}
          onFiltersChange={setFilters}
          view={view}
          chosen={chosen}
          onChoose={setChosen}
          onGoalClick={(goal) => setDialog({ kind: "detail", goalId: goal.id })}
        />
      </div>
      <GoalsPageDialogs dialog={dialog} onDialogChange={setDialog} goals={data.goals} canManageGoals={canManageGoals} canManageTemplates={canManageTemplates} myId={data.myId} myName={data.myName} exported={exported} />
    </div>
  );
}
