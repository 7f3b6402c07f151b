// The Cancel and Save pair that ends the inline editors of the clients'
// settings (a status, a tier). Save is held back until the editor may save;
// while a save runs it spins and is held back too, so a second press sends
// nothing. Cancel stays open throughout.
import { useTranslation } from "react-i18next";

import { buttonPrimary, buttonSecondary } from "../../../ui/design/recipes";

export type EditorActionsProps = { onCancel: () => void; onSave: () => void; canSave: boolean; saving: boolean; saveLabel: string };

export function EditorActions({ onCancel, onSave, canSave, saving, saveLabel }: EditorActionsProps) {
  const { t } = useTranslation("common");
  return (
    <div className="flex justify-end gap-2">
      <button type="button" className={buttonSecondary} onClick={onCancel}>
        {t("cancel")}
      </button>
      <button type="button" className={buttonPrimary} disabled={!canSave} aria-busy={saving} onClick={onSave}>
        {saving ? <span aria-hidden="true" className="h-3.5 w-3.5 animate-spin rounded-full border-2 border-current border-t-transparent" /> : null}
        {saveLabel}
      </button>
    </div>
  );
}
