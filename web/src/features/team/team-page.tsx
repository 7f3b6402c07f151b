// `TeamPage` (/team): the signed-in employee's own team at work in a chosen
// period: its members' tracked hours, the members, and the tasks assigned
// to them. A viewer without a team gets an empty page and no lists of
// everyone.
import { Building2, Users } from "lucide-react";
import { useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import { idText } from "../../api/records/identity";
import { directory, memberTasks } from "../../domains/people/assignments/task-groups";
import { GroupPageHeader, NoGroupPage } from "../../domains/people/team-figures/group-page-frame";
import { useTeamFlowTrace } from "../../domains/people/team-figures/team-flow-trace";
import type { TeamPeriod } from "../../domains/people/team-figures/team-period";
import { useAuthStore } from "../../stores/auth-store";
import { LoadingState } from "../../ui/blocks/loading-state";
import { ExportSetupDialog } from "../../ui/export/export-setup-dialog";
import { Tabs } from "../../ui/frame/tabs";
import { AssignmentsView } from "../../domains/projects/assignments/assignments-view";
import { teamExport, type TeamView } from "./team-export";
import { TeamMembersTab } from "./team-members-tab";
import { useTeamPeoplePools } from "./team-people-pools";
import { isCompanyExecutive } from "../../domains/ai-employees/placement/ai-units";
import { TeamPerformanceView } from "./team-performance-view";
import { useTeamPageData } from "./use-team-page-data";

const TEAM_TABS: readonly { id: TeamView; labelKey: string }[] = [
  { id: "performance", labelKey: "tabPerformance" },
  { id: "members", labelKey: "tabMembers" },
  { id: "projects", labelKey: "tabAssignments" },
];

export function TeamPage() {
  const { t } = useTranslation("team");
  const teamId = useAuthStore((s) => idText(s.employee?.team_id));
  const departmentId = useAuthStore((s) => idText(s.employee?.department_id));
  if (!teamId) {
    return <NoGroupPage title={t("pageTitle")} icon={Users} emptyTitle={t("noTeamTitle")} emptyDescription={t("noTeamDescription")} />;
  }
  return <TeamOfViewer teamId={teamId} departmentId={departmentId} />;
}

function TeamOfViewer({ teamId, departmentId }: { teamId: string; departmentId: string }) {
  const { t } = useTranslation(["team", "common"]);
  const [view, setView] = useState<TeamView>("performance");
  const [period, setPeriod] = useState<TeamPeriod>("day");
  const [date, setDate] = useState(() => new Date());
  const [exporting, setExporting] = useState(false);
  const data = useTeamPageData(teamId, departmentId, date, period);
  const pools = useTeamPeoplePools();
  const { team, members, rows } = data;
  useTeamFlowTrace(teamId, data.activity.data, rows);

  const assignedCount = useMemo(() => memberTasks(data.tasks, directory(members, data.projects)).length, [data.tasks, members, data.projects]);

  if (data.teamQuery.isLoading && data.membersQuery.isLoading) return <LoadingState message={t("loadingTeamData")} />;

  const teamDepartmentId = idText(team?.department_id);
  const exported = teamExport(view, { teamName: team?.name ?? "", members, roles: data.roles, rows, projects: data.projects, tasks: data.tasks }, t);

  return (
    <div className="space-y-4 px-6 pb-6 xl:px-8">
      <GroupPageHeader
        title={team?.name || t("yourTeam")}
        facts={[
          { icon: Building2, text: data.departmentName || team?.department_name || t("department") },
          { icon: Users, text: t(members.length === 1 ? "memberCount" : "memberCountPlural", { count: members.length }) },
        ]}
        period={period}
        date={date}
        onDateChange={setDate}
        onPeriodChange={setPeriod}
        namespace="team"
        tour="team"
        exportLabel={t("export")}
        onExport={() => setExporting(true)}
        moreItems={pools.items}
      />
      <Tabs
        data-tour="team-tabs"
        tabs={TEAM_TABS.map((tab) => ({
          id: tab.id,
          label: t(tab.labelKey),
          ...(tab.id === "members" ? { count: members.length } : tab.id === "projects" ? { count: assignedCount } : {}),
        }))}
        activeTab={view}
        onTabChange={(id) => setView(id as TeamView)}
      />
      <div data-tour="team-content">
        {view === "performance" ? (
          <TeamPerformanceView
            members={members}
            teamPerformance={rows}
            isLoading={data.activity.isLoading}
            isError={data.activity.isError}
            onRetry={() => void data.activity.refetch()}
            teamId={teamId}
            period={period}
            selectedDate={date}
          />
        ) : view === "members" ? (
          <TeamMembersTab
            members={members}
            roles={data.roles}
            teamPerformance={rows}
            isLoading={data.membersQuery.isLoading}
            isError={data.membersQuery.isError}
            onRetry={() => void data.membersQuery.refetch()}
            teamId={teamId}
            departmentId={teamDepartmentId}
            managerId={idText(team?.manager_id)}
            isExecutiveTeam={team?.is_executive_team === true}
            isCompanyExecutiveTeam={team?.is_executive_team === true && isCompanyExecutive(team)}
          />
        ) : (
          <AssignmentsView
            projects={data.projects}
            members={members}
            tasks={data.tasks}
            isLoading={data.work.isLoading}
            isError={data.work.isError}
            onRetry={data.work.retry}
          />
        )}
      </div>
      {pools.dialogs}
      <ExportSetupDialog open={exporting} onClose={() => setExporting(false)} setup={exported} />
    </div>
  );
}
