// A manager's cards: teams and members, each team's size, and every project
// with its people and progress.
import { Activity, BarChart3, FolderKanban, Gauge, Layers, Users } from "lucide-react";
import { useTranslation } from "react-i18next";

import { entityId } from "../../api/records/identity";
import { StatCard, StatGrid } from "../../ui/blocks/stat-grid";
import { StatusBadge } from "../../domains/projects/status-badge";
import { cn } from "../../lib/cn";
import { useCompanyLists } from "./company-reads";
import { CardNote, DashboardCard } from "./dashboard-card";
import { projectStatusName } from "./executive-cards";
import { hasNoTasks, progressTone, projectProgress, type ProgressTone } from "./project-figures";
import { TeamBars } from "./dashboard-charts";

const TONE_BAR: Record<ProgressTone, string> = { productive: "bg-productive", idle: "bg-idle", break: "bg-break" };

export function ManagerStatCards() {
  const { t } = useTranslation("dashboard");
  const { employees, teams } = useCompanyLists();
  return (
    <StatGrid cols={4}>
      <StatCard title={t("managerTeamsManaged")} value={teams.length} subtitle={t("managerActiveTeams")} icon={Layers} variant="primary" />
      <StatCard title={t("managerTotalMembers")} value={employees.length} subtitle={t("managerAcrossAllTeams")} icon={Users} variant="success" />
      <StatCard title={t("clevelAvgProductivity")} value="—" subtitle={t("clevelNoDataAvailable")} icon={Activity} />
      <StatCard title={t("managerResourceUtilization")} value="—" subtitle={t("clevelNoDataAvailable")} icon={Gauge} />
    </StatGrid>
  );
}

export function TeamOverviewCard() {
  const { t } = useTranslation("dashboard");
  const { teams } = useCompanyLists();
  const bars = teams.map((team) => ({ name: team.name ?? "", count: team.member_count ?? 0 }));
  return (
    <DashboardCard title={t("teamOverview")} icon={BarChart3}>
      {teams.length === 0 ? <CardNote>{t("noTeamsFound")}</CardNote> : <TeamBars bars={bars} seriesName={t("managerTotalMembers")} label={t("teamOverview")} />}
    </DashboardCard>
  );
}

export function ProjectsAndResourcesCard() {
  const { t } = useTranslation("dashboard");
  const { projects } = useCompanyLists();
  return (
    <DashboardCard title={t("projectsAndResources")} icon={FolderKanban}>
      {projects.length === 0 ? (
        <CardNote>{t("noProjectsFound")}</CardNote>
      ) : (
        <ul className="flex flex-col divide-y divide-border">
          {projects.map((project, i) => {
            const progress = projectProgress(project);
            return (
              <li key={entityId(project) || i} className="flex flex-col gap-1.5 py-2.5 first:pt-0 last:pb-0">
                <div className="flex items-center gap-3">
                  <span className="min-w-0 flex-1 truncate text-sm font-medium text-foreground">{project.name}</span>
                  <StatusBadge status={projectStatusName(project) ?? t("unknown")} color={project.status_details?.color} size="sm" />
                </div>
                <div className="flex items-center gap-3 text-xs text-muted-foreground">
                  <span className="w-24 shrink-0 tabular-nums">{t("projectMembers", { count: project.member_count ?? 0 })}</span>
                  {hasNoTasks(project) ? (
                    <span>{t("noTasks")}</span>
                  ) : (
                    <>
                      <div className="h-1.5 flex-1 overflow-hidden rounded-full bg-muted">
                        <div className={cn("h-full rounded-full", TONE_BAR[progressTone(progress)])} style={{ width: `${progress}%` }} />
                      </div>
                      <span className="w-10 shrink-0 text-right tabular-nums">{Math.round(progress)}%</span>
                    </>
                  )}
                </div>
              </li>
            );
          })}
        </ul>
      )}
    </DashboardCard>
  );
}
