// `DepartmentPage` (/department): the signed-in employee's own department at
// work in a chosen period, its teams and its members' tasks; the view is
// named by `tab` in the address. A viewer without a department gets an empty
// page and no lists of everyone.
import { Building2, Download, FolderKanban, Hourglass, Users, UsersRound } from "lucide-react";
import type { TFunction } from "i18next";
import { useMemo, useState } from "react";
import { useTranslation } from "react-i18next";
import { useSearchParams } from "react-router";

import { idText } from "../../api/records/identity";
import { usePermissions } from "../../domains/people/permissions/use-permissions";
import { activeMemberCount } from "../../domains/people/team-figures/performance-figures";
import { TeamDateNavigator } from "../../domains/people/team-figures/team-date-navigator";
import type { TeamPeriod } from "../../domains/people/team-figures/team-period";
import { TeamPeriodSelector } from "../../domains/people/team-figures/team-period-selector";
import { useAuthStore } from "../../stores/auth-store";
import { EmptyState } from "../../ui/blocks/empty-state";
import { LoadFailedState } from "../../ui/blocks/load-failed-state";
import { LoadingState } from "../../ui/blocks/loading-state";
import { ExportDialog } from "../../ui/export/export-dialog";
import { PageHeader } from "../../ui/frame/page-header";
import { Tabs } from "../../ui/frame/tabs";
import { DepartmentPerformanceView } from "./department-performance-view";
import { departmentExport, type DepartmentView } from "./department-export";
import { addressForView, DEPARTMENT_TABS, offeredViews, shownView } from "./department-tabs";
import { useDepartmentPageData } from "./use-department-page-data";

export function DepartmentPage() {
  const { t } = useTranslation("department");
  const departmentId = useAuthStore((s) => idText(s.employee?.department_id));
  if (!departmentId) {
    return (
      <div className="flex min-h-full flex-col px-6 pb-6 xl:px-8">
        <PageHeader title={t("pageTitle")} />
        <EmptyState icon={Building2} title={t("noDepartmentTitle")} description={t("noDepartmentDescription")} />
      </div>
    );
  }
  return <DepartmentOfViewer departmentId={departmentId} />;
}

const plural = (t: TFunction, one: string, other: string, count: number) => t(count === 1 ? one : other, { count });

function DepartmentOfViewer({ departmentId }: { departmentId: string }) {
  const { t } = useTranslation(["department", "common"]);
  const permissions = usePermissions();
  const [params, setParams] = useSearchParams();
  const offered = offeredViews(permissions.isAtLeast("teamLeader"));
  const view = shownView(params.get("tab"), offered);
  const [period, setPeriod] = useState<TeamPeriod>("day");
  const [date, setDate] = useState(() => new Date());
  const [exporting, setExporting] = useState(false);
  const data = useDepartmentPageData(departmentId, date, period);
  const { teams, members, activity } = data;

  const assignees = useMemo(() => {
    const memberIds = new Set(members.map((m) => idText(m.id)));
    return new Set(data.tasks.map((task) => idText(task.assignee_id)).filter((id) => memberIds.has(id))).size;
  }, [members, data.tasks]);

  if (data.departmentQuery.isLoading && data.teamsQuery.isLoading) return <LoadingState message={t("loadingDepartmentData")} />;

  const exported = departmentExport(view, { teams, members, map: activity.teamPerformanceMap, projects: data.projects, tasks: data.tasks }, t);
  const subtitle = (
    <span className="inline-flex flex-wrap items-center gap-2">
      <span className="inline-flex items-center gap-1">
        <Users aria-hidden="true" className="h-3.5 w-3.5" />
        {plural(t, "memberCount", "memberCountPlural", activeMemberCount(members))}
      </span>
      <span aria-hidden="true">|</span>
      <span className="inline-flex items-center gap-1">
        <UsersRound aria-hidden="true" className="h-3.5 w-3.5" />
        {plural(t, "teamCount", "teamCountPlural", teams.length)}
      </span>
      <span aria-hidden="true">|</span>
      <span className="inline-flex items-center gap-1">
        <FolderKanban aria-hidden="true" className="h-3.5 w-3.5" />
        {plural(t, "projectCount", "projectCountPlural", data.projects.length)}
      </span>
    </span>
  );

  return (
    <div className="space-y-4 px-6 pb-6 xl:px-8">
      <PageHeader
        data-tour="dept-filters"
        title={data.name || t("pageTitle")}
        subtitle={subtitle}
        actions={
          <div className="flex flex-wrap items-center gap-2">
            <TeamDateNavigator period={period} date={date} onDateChange={setDate} data-tour="dept-date-nav" />
            <TeamPeriodSelector period={period} onPeriodChange={setPeriod} namespace="department" data-tour="dept-period" />
          </div>
        }
        overflowItems={[{ key: "export", label: t("export"), icon: Download, onClick: () => setExporting(true) }]}
      />
      <Tabs
        data-tour="dept-tabs"
        tabs={DEPARTMENT_TABS.filter((tab) => offered.includes(tab.id)).map((tab) => ({
          id: tab.id,
          label: t(tab.labelKey),
          ...(tab.id === "teams" ? { count: teams.length } : tab.id === "projects" ? { count: assignees } : {}),
        }))}
        activeTab={view}
        onTabChange={(id) => setParams(addressForView(params, id as DepartmentView), { replace: true })}
      />
      <div data-tour="dept-content">
        {view === "performance" && data.teamsQuery.isError ? (
          <LoadFailedState message={t("departmentLoadFailed")} onRetry={() => void data.teamsQuery.refetch()} />
        ) : view === "performance" ? (
          <DepartmentPerformanceView
            teams={teams}
            members={members}
            teamPerformanceMap={activity.teamPerformanceMap}
            isLoading={data.teamsQuery.isLoading || activity.isLoadingPerf}
            failedTeams={activity.failedCount}
            onRetry={activity.retry}
            period={period}
            selectedDate={date}
          />
        ) : view === "teams" ? (
          <EmptyState icon={Hourglass} title={t("teamsPendingTitle")} description={t("teamsPendingDescription")} />
        ) : (
          <EmptyState icon={Hourglass} title={t("assignmentsPendingTitle")} description={t("assignmentsPendingDescription")} />
        )}
      </div>
      <ExportDialog
        open={exporting}
        onClose={() => setExporting(false)}
        title={exported.title}
        description={exported.description}
        data={exported.rows}
        sections={exported.sections}
        filename={exported.filename}
        pdfTitle={exported.pdfTitle}
      />
    </div>
  );
}
