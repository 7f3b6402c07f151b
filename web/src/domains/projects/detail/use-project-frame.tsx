// What the project detail dialog and the project's page share around the
// header and tabs: the chosen tab (back to the overview for another
// project), the project's name in the window title while it is shown, who
// may do what, and the deletion, directly or through an approval request.
import { Trash2 } from "lucide-react";
import { useEffect, useState } from "react";
import { useTranslation } from "react-i18next";

import { entityId } from "../../../api/records/identity";
import type { Project } from "../../../api/records/work";
import { useDeleteProject } from "../../../api/resources/work/projects";
import { useAuthStore } from "../../../stores/auth-store";
import { useWindowTitleStore } from "../../../stores/window-title/window-title-store";
import { cn } from "../../../lib/cn";
import { iconButton } from "../../../ui/design/recipes";
import { toast } from "../../../ui/toast/toast-store";
import { useApprovalGate } from "../../people/approval-gate/use-approval-gate";
import { usePermissions } from "../../people/permissions/use-permissions";
import { projectDetailFlags } from "./project-flags";
import type { ProjectTabKey } from "./project-tab-views";
import type { useProjectDetailData } from "./use-project-detail-data";

type DetailData = ReturnType<typeof useProjectDetailData>;

export function useProjectFrame(data: DetailData, shown: boolean) {
  const { project, id } = data;
  const employee = useAuthStore((s) => s.employee);
  const checks = usePermissions();
  const [tab, setTab] = useState<ProjectTabKey>("overview");

  // Another project starts on its overview.
  useEffect(() => setTab("overview"), [id]);

  const name = project?.name ?? "";
  useEffect(() => {
    if (!shown || !id || !name) return;
    const key = `project:${id}`;
    useWindowTitleStore.getState().pushTitle(key, name);
    return () => useWindowTitleStore.getState().popEntity(key);
  }, [shown, id, name]);

  const flags = project ? projectDetailFlags(checks, employee?.id, project.manager_id) : null;
  const leadName = project ? data.employees.find((e) => entityId(e) === String(project.manager_id ?? ""))?.name : undefined;
  return { tab, setTab, flags, leadName };
}

// The tab shown: the chosen one while it is among those shown.
export function activeTabOf(tab: ProjectTabKey, shown: readonly ProjectTabKey[]): ProjectTabKey {
  return shown.includes(tab) ? tab : "overview";
}

export type ProjectDeletionTexts = { deleted: string; failed: string };

export function useProjectDeletion(id: string, project: Project | null, onDone: () => void, texts: ProjectDeletionTexts) {
  const { t } = useTranslation("projects");
  const remove = useDeleteProject();
  const gate = useApprovalGate({ entityType: "project", action: "delete" });
  const approval = gate.requiresApproval;

  const confirmDelete = async () => {
    if (gate.band === "hidden" && !gate.hasPermission) {
      toast.error(t("common:noPermission"));
      return;
    }
    if (approval) {
      if (await gate.requestApproval(id, { project_name: project?.name ?? "" }, `DELETE /projects/${id}`)) onDone();
      return;
    }
    try {
      await remove.mutateAsync(id);
      toast.success(texts.deleted);
      onDone();
    } catch {
      toast.error(texts.failed);
    }
  };
  return { approval, requestLabel: gate.requestLabel, deleting: remove.isPending || gate.isPending, confirmDelete };
}

export function DeleteProjectButton({ label, disabled, onClick }: { label: string; disabled: boolean; onClick: () => void }) {
  return (
    <button type="button" className={cn(iconButton, "hover:text-destructive")} aria-label={label} title={label} disabled={disabled} onClick={onClick}>
      <Trash2 aria-hidden="true" className="h-4 w-4" />
    </button>
  );
}
