// The footer of a dialog whose body is one form: Cancel, and the button that
// submits that form by its id (so Enter in a field and the click take one
// path), turned off and relabelled while the form is being saved.
import { useTranslation } from "react-i18next";

import { buttonPrimary, buttonSecondary } from "../design/recipes";

export type FormSubmitFooterProps = {
  formId: string;
  onCancel: () => void;
  submitting: boolean;
  submitLabel: string;
  // Left out where the submit label already says that it is saving.
  submittingLabel?: string;
  // Held back for a reason of the form's own, besides saving.
  disabled?: boolean;
};

export function FormSubmitFooter({ formId, onCancel, submitting, submitLabel, submittingLabel, disabled = false }: FormSubmitFooterProps) {
  const { t } = useTranslation("common");
  return (
    <>
      <button type="button" className={buttonSecondary} onClick={onCancel}>
        {t("cancel")}
      </button>
      <button type="submit" form={formId} className={buttonPrimary} disabled={submitting || disabled}>
        {submitting && submittingLabel !== undefined ? submittingLabel : submitLabel}
      </button>
    </>
  );
}
