// An executive's cards: teams and headcount, employees per team, the first
// projects with their budgets, and the teams with their member counts.
import { Activity, BarChart3, FolderKanban, Layers, PieChart, Users } from "lucide-react";
import { useTranslation } from "react-i18next";

import { entityId, idText } from "../../api/records/identity";
import type { Employee, Team } from "../../api/records/people";
import type { Project } from "../../api/records/work";
import { StatCard, StatGrid } from "../../ui/blocks/stat-grid";
import { StatusBadge } from "../../domains/projects/status-badge";
import { formatMoney } from "../../lib/money-format";
import { useCompanyLists } from "./company-reads";
import { CardNote, DashboardCard } from "./dashboard-card";
import { projectBudget } from "./project-figures";
import { TeamBars } from "./dashboard-charts";

const PROJECTS_SHOWN = 10;

export function teamHeadcounts(teams: readonly Team[], employees: readonly Employee[]) {
  return teams.map((team) => ({
    name: team.name ?? "",
    count: employees.filter((e) => idText(e.team_id) === entityId(team)).length,
  }));
}

export function projectStatusName(project: Project): string | null {
  return project.status_name || project.status_details?.name || null;
}

export function ExecutiveStatCards() {
  const { t } = useTranslation("dashboard");
  const { employees, teams } = useCompanyLists();
  return (
    <StatGrid cols={4}>
      <StatCard title={t("clevelDepartmentTeams")} value={teams.length} subtitle={t("clevelTotalTeams")} icon={Layers} variant="primary" />
      <StatCard title={t("clevelEmployees")} value={employees.length} subtitle={t("clevelTotalHeadcount")} icon={Users} variant="success" />
      <StatCard title={t("clevelAvgProductivity")} value="—" subtitle={t("clevelNoDataAvailable")} icon={Activity} />
      <StatCard title={t("clevelBudgetUtilization")} value="—" subtitle={t("clevelNoDataAvailable")} icon={PieChart} />
    </StatGrid>
  );
}

export function TeamHeadcountCard() {
  const { t } = useTranslation("dashboard");
  const { employees, teams } = useCompanyLists();
  return (
    <DashboardCard title={t("teamHeadcount")} icon={BarChart3}>
      {teams.length === 0 ? <CardNote>{t("noTeamsFound")}</CardNote> : <TeamBars bars={teamHeadcounts(teams, employees)} seriesName={t("clevelEmployees")} label={t("teamHeadcount")} />}
    </DashboardCard>
  );
}

export function ProjectsOverviewCard() {
  const { t } = useTranslation("dashboard");
  const { projects } = useCompanyLists();
  const shown = projects.slice(0, PROJECTS_SHOWN);
  return (
    <DashboardCard title={t("projectsOverview")} icon={FolderKanban}>
      {shown.length === 0 ? (
        <CardNote>{t("noProjectsFound")}</CardNote>
      ) : (
        <ul className="flex flex-col divide-y divide-border">
          {shown.map((project, i) => {
            const budget = projectBudget(project);
            return (
              <li key={entityId(project) || i} className="flex items-center gap-3 py-2 first:pt-0 last:pb-0">
                <span className="min-w-0 flex-1 truncate text-sm font-medium text-foreground">{project.name}</span>
                <StatusBadge status={projectStatusName(project) ?? t("unknown")} color={project.status_details?.color} size="sm" />
                <span className="w-28 shrink-0 text-right text-sm tabular-nums text-muted-foreground">
                  {budget === null ? "—" : formatMoney(budget, project.currency)}
                </span>
              </li>
            );
          })}
        </ul>
      )}
    </DashboardCard>
  );
}

export function DepartmentTeamsCard() {
  const { t } = useTranslation("dashboard");
  const { employees, teams } = useCompanyLists();
  const counts = teamHeadcounts(teams, employees);
  return (
    <DashboardCard title={t("clevelDepartmentTeams")} icon={Layers}>
      {teams.length === 0 ? (
        <CardNote>{t("noTeamsFound")}</CardNote>
      ) : (
        <ul className="flex flex-col divide-y divide-border">
          {teams.map((team, i) => (
            <li key={entityId(team) || i} className="flex items-center gap-3 py-2 first:pt-0 last:pb-0">
              <span className="min-w-0 flex-1 truncate text-sm font-medium text-foreground">{team.name}</span>
              <span className="text-xs text-muted-foreground tabular-nums">{t("membersCount", { count: counts[i]?.count ?? 0 })}</span>
            </li>
          ))}
        </ul>
      )}
    </DashboardCard>
  );
}
