// Cancel and Save of the edit dialogs; Save reads "Saving..." and is held
// while the write runs, and is held too while the entry cannot be saved.
import { useTranslation } from "react-i18next";

import { buttonPrimary, buttonSecondary } from "../../../../ui/design/recipes";

export type EditDialogFooterProps = { pending: boolean; blocked?: boolean; onCancel: () => void; onSave: () => void };

export function EditDialogFooter({ pending, blocked = false, onCancel, onSave }: EditDialogFooterProps) {
  const { t } = useTranslation("common");
  return (
    <>
      <button type="button" className={buttonSecondary} onClick={onCancel}>
        {t("cancel")}
      </button>
      <button type="button" className={buttonPrimary} disabled={pending || blocked} onClick={onSave}>
        {pending ? t("saving") : t("save")}
      </button>
    </>
  );
}
