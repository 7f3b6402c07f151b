// The goals page's dialogs. The detail and the progress dialog are bound to
// a goal id, so they show the goal as last loaded and close when it is gone.

import { GoalDetailDialog } from "../../domains/goals/detail/goal-detail-dialog";
import { UpdateProgressDialog } from "../../domains/goals/progress/update-progress-dialog";
import { GoalCelebration } from "../../ui/celebration/goal-celebration";
import type { GoalView } from "../../domains/goals/goal-view";
import { ExportDialog } from "../../ui/export/export-dialog";
import type { GoalsExport } from "./goals-export";
import { useSaveGoalProgress } from "./use-save-goal-progress";
import { CreateGoalWizard } from "./wizard/create-goal-wizard";

export type OpenDialog =
  | null
  | { kind: "detail"; goalId: string }
  | { kind: "progress"; goalId: string }
  | { kind: "wizard"; ownerId: string | null }
  | { kind: "export" };

export type GoalsPageDialogsProps = {
  dialog: OpenDialog;
  onDialogChange: (dialog: OpenDialog) => void;
  goals: readonly GoalView[];
  canManageGoals: boolean;
  canManageTemplates: boolean;
  myId: string;
  myName: string;
  exported: GoalsExport;
};

export function GoalsPageDialogs({ dialog, onDialogChange, goals, canManageGoals, canManageTemplates, myId, myName, exported }: GoalsPageDialogsProps) {
  const close = () => onDialogChange(null);
  const progress = useSaveGoalProgress({ id: myId, name: myName }, canManageGoals);
  const goal = dialog && (dialog.kind === "detail" || dialog.kind === "progress") ? goals.find((g) => g.id === dialog.goalId) : undefined;

  return (
    <>
      {dialog?.kind === "detail" && goal ? (
        <GoalDetailDialog
          goal={goal}
          onClose={close}
          canEdit={goal.owner_id === myId || canManageGoals}
          onUpdateProgress={() => onDialogChange({ kind: "progress", goalId: goal.id })}
        />
      ) : null}
      {dialog?.kind === "progress" && goal ? (
        <UpdateProgressDialog
          key={goal.id}
          goal={goal}
          saving={progress.saving}
          onClose={() => {
            if (!progress.saving) close();
          }}
          onSave={(value, note) => {
            void progress.save(goal, value, note).then((done) => {
              if (done) close();
            });
          }}
        />
      ) : null}
      {progress.celebration ? (
        <GoalCelebration
          goalTitle={progress.celebration.title}
          rewardPoints={progress.celebration.points}
          difficulty={progress.celebration.difficulty}
          onDismiss={progress.dismissCelebration}
        />
      ) : null}
      {dialog?.kind === "wizard" ? <CreateGoalWizard onClose={close} prefillUserId={dialog.ownerId} canEditGoals={canManageGoals} canManageTemplates={canManageTemplates} /> : null}
      <ExportDialog open={dialog?.kind === "export"} onClose={close} {...exported} />
    </>
  );
}
