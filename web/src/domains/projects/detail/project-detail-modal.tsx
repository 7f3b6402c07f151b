// `ProjectDetailModal`: one project over whatever page opened it. This
// frame decides which tabs exist and who may edit what, works out the
// figures the tabs are handed, changes the status and priority, deletes the
// project through the approval gate, and names the project in the window
// title while it is open. The tab contents come from `ProjectTabViewsContext`.
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { entityId } from "../../../api/records/identity";
import type { Project } from "../../../api/records/work";
import { useUpdateProject } from "../../../api/resources/work/projects";
import { archivedClientLockMessage } from "../../people/approval-gate/archived-client-lock";
import { toast } from "../../../ui/toast/toast-store";
import { ConfirmDialog } from "../../../ui/dialogs/confirm-dialog";
import { Modal } from "../../../ui/dialogs/modal";
import { Tabs } from "../../../ui/frame/tabs";
import { ProjectHeader, projectHeaderFacts } from "./project-header";
import type { ProjectTabKey } from "./project-tab-views";
import { PROJECT_TABS, ProjectTabBody, projectTabItems } from "./project-tabs";
import { useProjectDetailData, useProjectFigures } from "./use-project-detail-data";
import { activeTabOf, DeleteProjectButton, useProjectDeletion, useProjectFrame } from "./use-project-frame";

export type ProjectDetailModalProps = {
  open: boolean;
  onClose: () => void;
  project: Project | null | undefined;
};

export function ProjectDetailModal({ open, onClose, project: given }: ProjectDetailModalProps) {
  const { t } = useTranslation("projects");
  const data = useProjectDetailData(open, given);
  const { project, id } = data;
  const { tab, setTab, flags, leadName: lead } = useProjectFrame(data, open);
  const [confirming, setConfirming] = useState(false);
  const update = useUpdateProject();
  const deletion = useProjectDeletion(id, project, onClose, { deleted: t("projectDeleted"), failed: t("projectDeleteFailed") });
  const figures = useProjectFigures(data);

  if (!open || !project || !flags) return null;

  const leadName = lead ?? "--";
  const shownTabs = PROJECT_TABS.map(([key]) => key).filter((key) => key !== "budget" || flags.showBudget);
  const activeTab = activeTabOf(tab, shownTabs);
  const busy = update.isPending;
  const { deleting, approval } = deletion;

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

  const deleteLabel = approval ? deletion.requestLabel : t("deleteProject");
  return (
    <>
      <Modal
        open
        onClose={onClose}
        size="2xl"
        className="max-h-[92vh] max-w-[80rem] rounded-lg"
        title={project.name}
        header={
          <ProjectHeader
            frame="dialog"
            {...projectHeaderFacts(project, data.projectStatuses, leadName, figures, flags)}
            busy={busy}
            onStatus={(status) => changeStatus(entityId(status))}
            onPriority={changePriority}
          />
        }
        headerActions={flags.manage ? <DeleteProjectButton label={deleteLabel} disabled={deleting} onClick={() => setConfirming(true)} /> : null}
        headerBelow={
          <Tabs tabs={projectTabItems(shownTabs, figures, t)} activeTab={activeTab} onTabChange={(key) => setTab(key as ProjectTabKey)} className="px-5" />
        }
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
        onConfirm={deletion.confirmDelete}
        variant="danger"
        disabled={deleting}
        title={deleteLabel}
        confirmLabel={deleteLabel}
        description={approval ? t("deleteProjectApproval", { name: project.name }) : t("deleteProjectConfirm", { name: project.name })}
      />
    </>
  );
}
