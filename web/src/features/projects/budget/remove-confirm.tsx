// The danger confirmation before a budget row (a phase or a role) is
// removed: once confirmed it closes first, then hands over the rows that
// remain so the card saves them.
import { useTranslation } from "react-i18next";

import { ConfirmDialog } from "../../../ui/dialogs/confirm-dialog";

export type RemoveConfirmProps<T> = {
  rows: readonly T[];
  index: number | undefined;
  title: string;
  description: string;
  onClose: () => void;
  onRemove: (remaining: T[]) => void;
};

export function RemoveConfirm<T>({ rows, index, title, description, onClose, onRemove }: RemoveConfirmProps<T>) {
  const { t } = useTranslation("projects");
  const open = index !== undefined && rows[index] !== undefined;
  return (
    <ConfirmDialog
      open={open}
      onClose={onClose}
      onConfirm={() => {
        if (index === undefined) return;
        onClose();
        onRemove(rows.filter((_row, i) => i !== index));
      }}
      title={title}
      description={description}
      confirmLabel={t("common:delete")}
      variant="danger"
    />
  );
}
