// `DepartmentPage` (/department): the signed-in employee's own department at
// work in a chosen period, its teams and its members' tasks; the view is
// named by `tab` in the address. A viewer without a department gets an empty
// page and no lists of everyone.
import { Building2, FolderKanban, Users, UsersRound } from "lucide-react";
import type { TFunction } from "i18next";
import { useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import { idText } from "../../api/records/identity";
import { usePermissions } from "../../domains/people/permissions/use-permissions";
import { AssignmentsView } from "../../domains/projects/assignments/assignments-view";
import { activeMemberCount } from "../../domains/people/team-figures/performance-figures";
import { GroupPageHeader, NoGroupPage } from "../../domains/people/team-figures/group-page-frame";
import type { TeamPeriod } from "../../domains/people/team-figures/team-period";
import { usePageSearchParams } from "../../lib/page-search-params";
import { useAuthStore } from "../../stores/auth-store";
import { LoadFailedState } from "../../ui/blocks/load-failed-state";
import { LoadingState } from "../../ui/blocks/loading-state";
import { ExportSetupDialog } from "../../ui/export/export-setup-dialog";
import { Tabs } from "../../ui/frame/tabs";
import { DepartmentPerformanceView } from "./department-performance-view";
import { DepartmentTeamsView } from "./teams/department-teams-view";
import { departmentExport, type DepartmentView } from "./department-export";
import { addressForView, DEPARTMENT_TABS, offeredViews, shownView } from "./department-tabs";
import { useDepartmentPageData } from "./use-department-page-data";

export function DepartmentPage() {
  const { t } = useTranslation("department");
  const departmentId = useAuthStore((s) => idText(s.employee?.department_id));
  if (!departmentId) {
    return <NoGroupPage title={t("pageTitle")} icon={Building2} emptyTitle={t("noDepartmentTitle")} emptyDescription={t("noDepartmentDescription")} />;
  }
  return <DepartmentOfViewer departmentId={departmentId} />;
}

const plural = (t: TFunction, one: string, other: string, count: number) => t(count === 1 ? one : other, { count });

function DepartmentOfViewer({ departmentId }: { departmentId: string }) {
  const { t } = useTranslation(["department", "common"]);
  const permissions = usePermissions();
  const [params, setParams] = usePageSearchParams();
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

  return (
    <div className="space-y-4 px-6 pb-6 xl:px-8">
      <GroupPageHeader
        data-tour="dept-filters"
        title={data.name || t("pageTitle")}
        facts={[
          { icon: Users, text: plural(t, "memberCount", "memberCountPlural", activeMemberCount(members)) },
          { icon: UsersRound, text: plural(t, "teamCount", "teamCountPlural", teams.length) },
          { icon: FolderKanban, text: plural(t, "projectCount", "projectCountPlural", data.projects.length) },
        ]}
        period={period}
        date={date}
        onDateChange={setDate}
        onPeriodChange={setPeriod}
        namespace="department"
        tour="dept"
        exportLabel={t("export")}
        onExport={() => setExporting(true)}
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
        {view !== "projects" && data.teamsQuery.isError ? (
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
          <DepartmentTeamsView
            teams={teams}
            members={members}
            departmentId={departmentId}
            isLoading={data.teamsQuery.isLoading}
            teamPerformanceMap={activity.teamPerformanceMap}
          />
        ) : (
          <AssignmentsView
            scope="department"
            teams={teams}
            projects={data.projects}
            members={members}
            tasks={data.tasks}
            isLoading={data.work.isLoading}
            isError={data.work.isError}
            onRetry={data.work.retry}
          />
        )}
      </div>
      <ExportSetupDialog open={exporting} onClose={() => setExporting(false)} setup={exported} />
    </div>
  );
}
