// The dialog whose body is one form: its footer's submit button belongs to
// the form by the form's id, so Enter in a field and the click take one
// path, and Cancel closes the dialog.
import type { FormEvent, ReactNode, Ref } from "react";

import { FormSubmitFooter } from "./form-submit-footer";
import { Modal, type ModalProps } from "./modal";

export type FormDialogProps = Omit<ModalProps, "footer" | "children"> & {
  formId: string;
  onSubmit: (event: FormEvent<HTMLFormElement>) => void;
  submitting: boolean;
  submitLabel: string;
  submittingLabel: string;
  submitDisabled?: boolean;
  noValidate?: boolean;
  formClassName?: string;
  // For a caller that scrolls to or reads a field of the form itself.
  formRef?: Ref<HTMLFormElement>;
  children: ReactNode;
};

export function FormDialog({ formId, onSubmit, submitting, submitLabel, submittingLabel, submitDisabled, noValidate, formClassName, formRef, children, ...modal }: FormDialogProps) {
  return (
    <Modal
      {...modal}
      footer={<FormSubmitFooter formId={formId} onCancel={modal.onClose} submitting={submitting} submittingLabel={submittingLabel} submitLabel={submitLabel} disabled={submitDisabled} />}
    >
      <form id={formId} ref={formRef} noValidate={noValidate} className={formClassName} onSubmit={onSubmit}>
        {children}
      </form>
    </Modal>
  );
}
