// `GoalTemplateDialog`: creates a goal template, or edits the one given.
// A failed save leaves the dialog open with what was typed.
import { zodResolver } from "@hookform/resolvers/zod";
import { useRef } from "react";
import { useForm } from "react-hook-form";
import { useTranslation } from "react-i18next";

import type { RawGoalTemplate } from "../../../api/records/people";
import { useCreateGoalTemplate, useUpdateGoalTemplate } from "../../../api/resources/people/goals";
import { FormDialog } from "../../../ui/dialogs/form-dialog";
import { toast } from "../../../ui/toast/toast-store";
import { TemplateFormFields } from "./template-form-fields";
import { templateFormSchema } from "./template-form-schema";
import { templateBody, templateFormValues, templateIdOf, type TemplateFormValues } from "./template-plan";

export type GoalTemplateDialogProps = {
  open: boolean;
  onClose: () => void;
  template?: RawGoalTemplate;
  defaultCategory?: string;
};

export const GOAL_TEMPLATE_FORM_ID = "goal-template-form";

export function GoalTemplateDialog({ open, onClose, template, defaultCategory }: GoalTemplateDialogProps) {
  if (!open) return null;
  return <OpenTemplateDialog key={template ? templateIdOf(template) : "new"} onClose={onClose} template={template} defaultCategory={defaultCategory} />;
}

function OpenTemplateDialog({ onClose, template, defaultCategory }: Omit<GoalTemplateDialogProps, "open">) {
  const { t } = useTranslation(["goals", "common"]);
  const create = useCreateGoalTemplate();
  const update = useUpdateGoalTemplate();
  const id = template ? templateIdOf(template) : "";
  const editing = id !== "";
  const form = useForm<TemplateFormValues>({ resolver: zodResolver(templateFormSchema), defaultValues: templateFormValues(template, defaultCategory) });
  const saving = form.formState.isSubmitting;
  // Enter in a field submits too: one save at a time, whatever the button shows.
  const busy = useRef(false);

  const onSubmit = form.handleSubmit(async (values) => {
    if (busy.current) return;
    busy.current = true;
    const body = templateBody(values, template);
    try {
      if (editing) await update.mutateAsync({ id, data: body });
      else await create.mutateAsync(body);
    } catch {
      busy.current = false;
      toast.error(editing ? t("goalTemplates.failedToUpdateTemplateToast") : t("goalTemplates.failedToCreateTemplateToast"));
      return;
    }
    toast.success(editing ? t("goalTemplates.templateUpdatedToast") : t("goalTemplates.templateCreatedToast"));
    onClose();
  });

  return (
    <FormDialog
      open
      onClose={onClose}
      size="lg"
      title={editing ? t("goalTemplates.editTemplateTitle") : t("goalTemplates.createTemplateTitle")}
      description={editing ? t("goalTemplates.editTemplateDesc") : t("goalTemplates.createTemplateDesc")}
      formId={GOAL_TEMPLATE_FORM_ID}
      onSubmit={(e) => void onSubmit(e)}
      noValidate
      formClassName="flex flex-col gap-4"
      submitting={saving}
      submitLabel={t("goalTemplates.saveTemplateBtn")}
      submittingLabel={editing ? t("goalTemplates.savingTemplateBtn") : t("goalTemplates.creatingTemplateBtn")}
    >
      <TemplateFormFields form={form} />
    </FormDialog>
  );
}
