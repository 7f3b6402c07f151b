// The counts over the projects list: client, internal, proposal (for the
// management) and overdue projects.
import { AlertTriangle, Briefcase, FileText, Home } from "lucide-react";
import { useTranslation } from "react-i18next";

import type { ProjectGroup } from "../../domains/projects/proposal-pipeline";
import { StatCard, StatGrid } from "../../ui/blocks/stat-grid";
import type { groupCounts } from "./projects-register";

export type ProjectStatsProps = {
  counts: ReturnType<typeof groupCounts>;
  labels: Readonly<Record<ProjectGroup, string>>;
  atManagement: boolean;
};

export function ProjectStats({ counts, labels: groupLabels, atManagement }: ProjectStatsProps) {
  const { t } = useTranslation("projects");
  return (
    <StatGrid cols={atManagement ? 4 : 3} data-tour="project-stats">
      <StatCard title={groupLabels.client} value={counts.client} subtitle={t("subtitleExternalWork", { defaultValue: "External client work" })} icon={Briefcase} variant="primary" />
      <StatCard title={groupLabels.internal} value={counts.internal} subtitle={t("subtitleInternalProjects", { defaultValue: "Internal projects" })} icon={Home} />
      {atManagement ? (
        <StatCard title={groupLabels.proposals} value={counts.proposals} subtitle={t("subtitleInPipeline", { defaultValue: "In proposal pipeline" })} icon={FileText} variant="warning" />
      ) : null}
      <StatCard title={t("filterOverdue", { defaultValue: "Overdue" })} value={counts.overdue} subtitle={t("subtitlePastEndDate", { defaultValue: "Past end date" })} icon={AlertTriangle} variant="danger" />
    </StatGrid>
  );
}
