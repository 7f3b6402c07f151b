// The export of the shown projects: basic info, budget, timeline and client.
import { useTranslation } from "react-i18next";

import { ExportDialog } from "../../ui/export/export-dialog";
import type { ExportSection } from "../../ui/export/export-columns";
import type { RegisterProject } from "./projects-register";

export const progressCell = (value: unknown) => `${typeof value === "number" && Number.isFinite(value) ? value : 0}%`;

export function ProjectsExport({ open, onClose, projects }: { open: boolean; onClose: () => void; projects: readonly RegisterProject[] }) {
  const { t } = useTranslation("projects");
  const sections: ExportSection[] = [
    {
      key: "basic",
      label: t("exportBasicInfo", { defaultValue: "Basic Info" }),
      columns: [
        { key: "name", header: t("exportColumnProjectName", { defaultValue: "Project Name" }) },
        { key: "code", header: t("exportColumnCode", { defaultValue: "Code" }) },
        { key: "status_name", header: t("exportColumnStatus", { defaultValue: "Status" }) },
        { key: "priority", header: t("exportColumnPriority", { defaultValue: "Priority" }) },
      ],
    },
    {
      key: "budget",
      label: t("exportBudget", { defaultValue: "Budget" }),
      columns: [
        { key: "budget_structure_type", header: t("exportColumnBudgetType", { defaultValue: "Budget Type" }) },
        { key: "progress_percentage", header: t("exportColumnProgressPct", { defaultValue: "Progress %" }), format: progressCell },
      ],
    },
    {
      key: "timeline",
      label: t("exportTimeline", { defaultValue: "Timeline" }),
      columns: [
        { key: "start_date", header: t("exportColumnStartDate", { defaultValue: "Start Date" }) },
        { key: "end_date", header: t("exportColumnEndDate", { defaultValue: "End Date" }) },
      ],
    },
    { key: "client", label: t("exportClient", { defaultValue: "Client" }), columns: [{ key: "client_name", header: t("exportColumnClient", { defaultValue: "Client" }) }] },
  ];
  return (
    <ExportDialog
      open={open}
      onClose={onClose}
      title={t("exportTitle", { defaultValue: "Export Projects" })}
      description={t("exportDescription", { count: projects.length, defaultValue: "Export {{count}} projects." })}
      data={projects as RegisterProject[] as Record<string, unknown>[]}
      sections={sections}
      filename="projects-export"
      pdfTitle={t("pdfTitleProjects", { defaultValue: "Projects" })}
    />
  );
}
