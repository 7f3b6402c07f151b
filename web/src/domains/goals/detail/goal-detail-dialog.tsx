// A goal in full; a short placeholder with the update action until the
// detail lands.
import { useTranslation } from "react-i18next";

import { Modal } from "../../../ui/dialogs/modal";
import type { GoalView } from "../goal-view";

export type GoalDetailDialogProps = {
  goal: GoalView;
  onClose: () => void;
  onUpdateProgress: () => void;
  canEdit?: boolean;
};

export function GoalDetailDialog({ goal, onClose, onUpdateProgress, canEdit = true }: GoalDetailDialogProps) {
  const { t } = useTranslation("goals");
  const updatable = canEdit && goal.tracking_type === "manual" && !["completed", "cancelled", "failed"].includes(goal.status);
  return (
    <Modal open onClose={onClose} title={goal.title}>
      <p className="text-sm text-muted-foreground">{goal.description}</p>
      {updatable ? (
        <button type="button" onClick={onUpdateProgress} className="mt-4 rounded-md bg-primary px-3 py-2 text-sm text-primary-foreground">
          {t("progressDialog.updateProgress")}
        </button>
      ) : null}
    </Modal>
  );
}
