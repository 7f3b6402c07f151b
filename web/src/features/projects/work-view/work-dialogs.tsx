// The work view's two questions: deleting a milestone, task or subtask, and
// what to do with a milestone's open work when it is completed.
import { useTranslation } from "react-i18next";

import { ConfirmDialog } from "../../../ui/dialogs/confirm-dialog";
import { Modal } from "../../../ui/dialogs/modal";
import { useDeleteMilestone } from "../../../api/resources/work/milestones";
import { useDeleteSubtask } from "../../../api/resources/work/subtasks";
import { useDeleteTask } from "../../../api/resources/work/tasks";
import { toast } from "../../../ui/toast/toast-store";
import { CancelConfirmActions } from "../../../ui/dialogs/cancel-confirm-actions";
import { openWorkSentence, type PendingDecision } from "./status-cascade";
import type { WorkKind } from "./work-model";

export type DeleteTarget = { type: WorkKind; id: string };

type DeleteTexts = { title: string; question: string; done: string; failed: string };

// Keys and English texts of each kind's confirmation and outcome.
const DELETE_TEXTS: Record<WorkKind, Record<keyof DeleteTexts, [string, string]>> = {
  task: {
    title: ["dialogDeleteTaskTitle", "Delete task"],
    question: ["dialogAreYouSureYouWantToDeleteThisTaskThisActionC", "Are you sure you want to delete this task? This action cannot be undone."],
    done: ["taskDeletedSuccessfullyToast", "Task deleted successfully"],
    failed: ["failedToDeleteTaskToast", "Failed to delete task"],
  },
  milestone: {
    title: ["dialogDeleteMilestoneTitle", "Delete milestone"],
    question: ["dialogAreYouSureYouWantToDeleteThisMilestoneThisAc", "Are you sure you want to delete this milestone? This action cannot be undone."],
    done: ["milestoneDeletedSuccessfullyToast", "Milestone deleted successfully"],
    failed: ["failedToDeleteMilestoneToast", "Failed to delete milestone"],
  },
  subtask: {
    title: ["dialogDeleteSubtaskTitle", "Delete subtask"],
    question: ["dialogAreYouSureYouWantToDeleteThisSubtaskThisActi", "Are you sure you want to delete this subtask? This action cannot be undone."],
    done: ["subtaskDeletedSuccessfullyToast", "Subtask deleted successfully"],
    failed: ["failedToDeleteSubtaskToast", "Failed to delete subtask"],
  },
};

export function WorkDeleteConfirm({ target, onClose }: { target: DeleteTarget | null; onClose: () => void }) {
  const { t } = useTranslation("projects");
  const deleteTask = useDeleteTask();
  const deleteSubtask = useDeleteSubtask();
  const deleteMilestone = useDeleteMilestone();
  if (!target) return null;
  const texts = DELETE_TEXTS[target.type];
  const text = (name: keyof DeleteTexts) => t(texts[name][0], { defaultValue: texts[name][1] });
  const remove = target.type === "task" ? deleteTask : target.type === "subtask" ? deleteSubtask : deleteMilestone;
  return (
    <ConfirmDialog
      open
      onClose={onClose}
      variant="danger"
      title={text("title")}
      description={text("question")}
      confirmLabel={t("common:delete", { defaultValue: "Delete" })}
      onConfirm={() =>
        remove.mutateAsync(target.id).then(
          () => toast.success(text("done")),
          () => toast.error(text("failed")),
        )
      }
    />
  );
}

export type CompleteAllDialogProps = {
  decision: PendingDecision | null;
  onDecide: (completeAll: boolean) => void;
  onClose: () => void;
};

export function CompleteAllDialog({ decision, onDecide, onClose }: CompleteAllDialogProps) {
  const { t } = useTranslation("projects");
  if (!decision) return null;
  return (
    <Modal
      open
      onClose={onClose}
      size="sm"
      title={t("completeAllTasksHeading", { defaultValue: "Complete all tasks?" })}
      footer={
        <CancelConfirmActions
          cancelLabel={t("keepAsIsBtn", { defaultValue: "Keep as-is" })}
          onCancel={() => onDecide(false)}
          confirmLabel={t("completeAllBtn", { defaultValue: "Complete All" })}
          onConfirm={() => onDecide(true)}
        />
      }
    >
      <p className="text-sm text-foreground">
        {`${openWorkSentence(decision)} ${t("completeAllTasksMsg", { defaultValue: "that are not yet completed. Would you like to mark them all as completed?" })}`}
      </p>
    </Modal>
  );
}
