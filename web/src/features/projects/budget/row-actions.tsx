// The edit and delete buttons at the end of a budget row (a phase or a
// role), named after the row so each can be told apart by its label.
import { Pencil, Trash2 } from "lucide-react";
import { useTranslation } from "react-i18next";

import { iconButton } from "../../../ui/design/recipes";

export type RowActionsProps = { name: string; onEdit: () => void; onRemove: () => void };

export function RowActions({ name, onEdit, onRemove }: RowActionsProps) {
  const { t } = useTranslation("projects");
  return (
    <span className="inline-flex gap-1">
      <button type="button" className={iconButton} aria-label={`${t("common:edit")} ${name}`} onClick={onEdit}>
        <Pencil className="h-3.5 w-3.5" aria-hidden />
      </button>
      <button type="button" className={iconButton} aria-label={`${t("common:delete")} ${name}`} onClick={onRemove}>
        <Trash2 className="h-3.5 w-3.5" aria-hidden />
      </button>
    </span>
  );
}
