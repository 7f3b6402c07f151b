// `TeamPage` (/team): the signed-in employee's own team at work in a chosen
// period: its members' tracked hours, the members, and the tasks assigned
// to them. A viewer without a team gets an empty page and no lists of
// everyone.
import { Building2, Download, Users } from "lucide-react";
import { useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import { idText } from "../../api/records/identity";
import { directory, memberTasks } from "../../domains/people/assignments/task-groups";
import { TeamDateNavigator } from "../../domains/people/team-figures/team-date-navigator";
import { useTeamFlowTrace } from "../../domains/people/team-figures/team-flow-trace";
import type { TeamPeriod } from "../../domains/people/team-figures/team-period";
import { TeamPeriodSelector } from "../../domains/people/team-figures/team-period-selector";
import { useAuthStore } from "../../stores/auth-store";
import { EmptyState } from "../../ui/blocks/empty-state";
import { LoadingState } from "../../ui/blocks/loading-state";
import { ExportDialog } from "../../ui/export/export-dialog";
import { PageHeader } from "../../ui/frame/page-header";
import { Tabs } from "../../ui/frame/tabs";
import { TeamAssignmentsView } from "./assignments/team-assignments-view";
import { teamExport, type TeamView } from "./team-export";
import { TeamMembersTab } from "./team-members-tab";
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
    return (
      <div className="flex min-h-full flex-col px-6 pb-6 xl:px-8">
        <PageHeader title={t("pageTitle")} />
        <EmptyState icon={Users} title={t("noTeamTitle")} description={t("noTeamDescription")} />
      </div>
    );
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
  const { team, members, rows } = data;
  useTeamFlowTrace(teamId, data.activity.data, rows);

  const assignedCount = useMemo(() => memberTasks(data.tasks, directory(members, data.projects)).length, [data.tasks, members, data.projects]);

  if (data.teamQuery.isLoading && data.membersQuery.isLoading) return <LoadingState message={t("loadingTeamData")} />;

  const teamDepartmentId = idText(team?.department_id);
  const exported = teamExport(view, { teamName: team?.name ?? "", members, roles: data.roles, rows, projects: data.projects, tasks: data.tasks }, t);
  const subtitle = (
    <span className="inline-flex flex-wrap items-center gap-2">
      <span className="inline-flex items-center gap-1">
        <Building2 aria-hidden="true" className="h-3.5 w-3.5" />
        {data.departmentName || team?.department_name || t("department")}
      </span>
      <span aria-hidden="true">|</span>
      <span className="inline-flex items-center gap-1">
        <Users aria-hidden="true" className="h-3.5 w-3.5" />
        {t(members.length === 1 ? "memberCount" : "memberCountPlural", { count: members.length })}
      </span>
    </span>
  );

  return (
    <div className="space-y-4 px-6 pb-6 xl:px-8">
      <PageHeader
        title={team?.name || t("yourTeam")}
        subtitle={subtitle}
        actions={
          <div className="flex flex-wrap items-center gap-2">
            <TeamDateNavigator period={period} date={date} onDateChange={setDate} data-tour="team-date-nav" />
            <TeamPeriodSelector period={period} onPeriodChange={setPeriod} data-tour="team-period" />
          </div>
        }
        overflowItems={[{ key: "export", label: t("export"), icon: Download, onClick: () => setExporting(true) }]}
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
            teamPerformance={rows}
            isLoading={data.membersQuery.isLoading}
            isError={data.membersQuery.isError}
            onRetry={() => void data.membersQuery.refetch()}
            teamId={teamId}
            departmentId={teamDepartmentId}
            managerId={idText(team?.manager_id)}
            isExecutiveTeam={team?.is_executive_team === true}
          />
        ) : (
          <TeamAssignmentsView
            projects={data.projects}
            members={members}
            tasks={data.tasks}
            isLoading={data.work.isLoading}
            isError={data.work.isError}
            onRetry={data.work.retry}
          />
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
