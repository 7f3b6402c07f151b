// `ProjectDetailModal`: one project over whatever page opened it. This
// frame decides which tabs exist and who may edit what, works out the
// figures the tabs are handed, changes the status and priority, deletes the
// project through the approval gate, and names the project in the window
// title while it is open. The tab contents come from `ProjectTabViewsContext`.
import { Trash2 } from "lucide-react";
import { useEffect, useState } from "react";
import { useTranslation } from "react-i18next";

import { entityId } from "../../../api/records/identity";
import type { Project } from "../../../api/records/work";
import { useDeleteProject, useUpdateProject } from "../../../api/resources/work/projects";
import { archivedClientLockMessage } from "../../people/approval-gate/archived-client-lock";
import { useApprovalGate } from "../../people/approval-gate/use-approval-gate";
import { cn } from "../../../lib/cn";
import { usePermissions } from "../../people/permissions/use-permissions";
import { useAuthStore } from "../../../stores/auth-store";
import { toast } from "../../../ui/toast/toast-store";
import { useWindowTitleStore } from "../../../stores/window-title/window-title-store";
import { iconButton } from "../../../ui/design/recipes";
import { ConfirmDialog } from "../../../ui/dialogs/confirm-dialog";
import { Modal } from "../../../ui/dialogs/modal";
import { Tabs } from "../../../ui/frame/tabs";
import { projectDetailFlags } from "./project-flags";
import { ProjectDetailHeader } from "./project-detail-header";
import type { ProjectTabKey } from "./project-tab-views";
import { PROJECT_TABS, ProjectTabBody, projectTabItems } from "./project-tabs";
import { useProjectDetailData, useProjectFigures } from "./use-project-detail-data";

export type ProjectDetailModalProps = {
  open: boolean;
  onClose: () => void;
  project: Project | null | undefined;
};

export function ProjectDetailModal({ open, onClose, project: given }: ProjectDetailModalProps) {
  const { t } = useTranslation("projects");
  const data = useProjectDetailData(open, given);
  const { project, id } = data;
  const employee = useAuthStore((s) => s.employee);
  const checks = usePermissions();
  const [tab, setTab] = useState<ProjectTabKey>("overview");
  const [confirming, setConfirming] = useState(false);
  const update = useUpdateProject();
  const remove = useDeleteProject();
  const gate = useApprovalGate({ entityType: "project", action: "delete" });

  // Another project starts on its overview.
  useEffect(() => setTab("overview"), [id]);

  const titleKey = `project:${id}`;
  const name = project?.name ?? "";
  useEffect(() => {
    if (!open || !id || !name) return;
    useWindowTitleStore.getState().pushTitle(titleKey, name);
    return () => useWindowTitleStore.getState().popEntity(titleKey);
  }, [open, id, name, titleKey]);

  const figures = useProjectFigures(data);

  if (!open || !project) return null;

  const flags = projectDetailFlags(checks, employee?.id, project.manager_id);
  const lead = data.employees.find((e) => entityId(e) === String(project.manager_id ?? ""));
  const leadName = lead?.name ?? "--";
  const shownTabs = PROJECT_TABS.map(([key]) => key).filter((key) => key !== "budget" || flags.showBudget);
  const activeTab = shownTabs.includes(tab) ? tab : "overview";
  const busy = update.isPending;
  const deleting = remove.isPending || gate.isPending;

  const changeStatus = (statusId: string) => {
    if (busy) return;
    update.mutate(
      { id, data: { status_id: statusId } },
      {
        onSuccess: () => toast.success(t("statusUpdated")),
        onError: (error) => toast.error(archivedClientLockMessage(error) ?? t("statusUpdateFailed")),
      },
    );
  };
  const changePriority = (priority: string) => {
    if (busy) return;
    update.mutate(
      { id, data: { priority } },
      { onSuccess: () => toast.success(t("priorityUpdated")), onError: () => toast.error(t("priorityUpdateFailed")) },
    );
  };

  const confirmDelete = async () => {
    if (gate.band === "hidden" && !gate.hasPermission) {
      toast.error(t("common:noPermission"));
      return;
    }
    if (gate.requiresApproval) {
      if (await gate.requestApproval(id, { project_name: project.name ?? "" }, `DELETE /projects/${id}`)) onClose();
      return;
    }
    try {
      await remove.mutateAsync(id);
      toast.success(t("projectDeleted"));
      onClose();
    } catch {
      toast.error(t("projectDeleteFailed"));
    }
  };

  const tabItems = projectTabItems(shownTabs, figures, t);
  const approval = gate.requiresApproval;
  return (
    <>
      <Modal
        open
        onClose={onClose}
        size="2xl"
        className="max-h-[92vh] max-w-[80rem] rounded-lg"
        title={project.name}
        header={
          <ProjectDetailHeader
            project={project}
            statuses={data.projectStatuses}
            leadName={leadName}
            completion={figures.completion}
            hasTasks={figures.stats.taskCount > 0}
            canEditDetails={flags.details}
            busy={busy}
            onStatus={changeStatus}
            onPriority={changePriority}
          />
        }
        headerActions={
          flags.manage ? (
            <button
              type="button"
              className={cn(iconButton, "hover:text-destructive")}
              aria-label={approval ? gate.requestLabel : t("deleteProject")}
              title={approval ? gate.requestLabel : t("deleteProject")}
              disabled={deleting}
              onClick={() => setConfirming(true)}
            >
              <Trash2 aria-hidden="true" className="h-4 w-4" />
            </button>
          ) : null
        }
        headerBelow={<Tabs tabs={tabItems} activeTab={activeTab} onTabChange={(key) => setTab(key as ProjectTabKey)} className="px-5" />}
      >
        <ProjectTabBody
          tab={activeTab}
          project={project}
          tasks={data.tasks}
          tasksLoading={data.tasksLoading}
          figures={figures}
          leadName={leadName}
          flags={flags}
          onSwitchTab={setTab}
        />
      </Modal>
      <ConfirmDialog
        open={confirming}
        onClose={() => setConfirming(false)}
        onConfirm={confirmDelete}
        variant="danger"
        disabled={deleting}
        title={approval ? gate.requestLabel : t("deleteProject")}
        confirmLabel={approval ? gate.requestLabel : t("deleteProject")}
        description={approval ? t("deleteProjectApproval", { name: project.name }) : t("deleteProjectConfirm", { name: project.name })}
      />
    </>
  );
}
