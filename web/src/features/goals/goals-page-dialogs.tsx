// The goals page's dialogs. The detail and the progress dialog are bound to
// a goal id, so they show the goal as last loaded and close when it is gone.
import { useTranslation } from "react-i18next";

import { GoalDetailDialog } from "../../domains/goals/detail/goal-detail-dialog";
import type { GoalView } from "../../domains/goals/goal-view";
import { ExportDialog } from "../../ui/export/export-dialog";
import { Modal } from "../../ui/dialogs/modal";
import type { GoalsExport } from "./goals-export";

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
  myId: string;
  exported: GoalsExport;
};

export function GoalsPageDialogs({ dialog, onDialogChange, goals, canManageGoals, myId, exported }: GoalsPageDialogsProps) {
  const { t } = useTranslation("goals");
  const close = () => onDialogChange(null);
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
      {dialog?.kind === "wizard" ? (
        <Modal open onClose={close} title={t("goalsPage.newGoal")}>
          <p className="text-sm text-muted-foreground">{t("goalsPage.wizardComing")}</p>
        </Modal>
      ) : null}
      <ExportDialog
        open={dialog?.kind === "export"}
        onClose={close}
        title={exported.title}
        description={exported.description}
        data={exported.data}
        sections={exported.sections}
        filename={exported.filename}
        pdfTitle={exported.pdfTitle}
      />
    </>
  );
}
