// `CreateGoalWizard`: a goal is made from one of the tenant's templates in
// three steps (category, template, then period and owner). The template
// fixes what the goal measures and earns; the user picks the period and,
// with the right to manage goals, whom it is for. A failed save keeps every
// choice on the last step.
import { useRef, useState } from "react";
import { useTranslation } from "react-i18next";

import { useCreateGoal, useGoalTemplates } from "../../../api/resources/people/goals";
import type { GoalTemplate } from "../../../api/records/people";
import type { TemplateCategoryId } from "../../../domains/goals/catalogue/catalogue-data";
import { currencySymbol } from "../../../lib/money-format";
import { useDisplayCurrency } from "../../../domains/company/display-currency-hooks";
import { useAuthStore } from "../../../stores/auth-store";
import { Modal } from "../../../ui/dialogs/modal";
import { toast } from "../../../ui/toast/toast-store";
import { GoalTemplateDialog } from "../templates/goal-template-dialog";
import { WizardCategoryStep, WizardTemplateStep } from "./wizard-choice-steps";
import { WizardConfigureFooter, WizardConfigureStep } from "./wizard-configure-step";
import { WizardHeader, WizardStepper, type WizardStep } from "./wizard-header";
import { chooseTemplate, goalOwner, newGoalBody, type ChosenTemplate } from "./wizard-plan";

export type CreateGoalWizardProps = {
  onClose: () => void;
  onCreated?: () => void;
  prefillUserId?: string | null;
  canEditGoals: boolean;
  canManageTemplates: boolean;
};

export function CreateGoalWizard({ onClose, onCreated, prefillUserId, canEditGoals, canManageTemplates }: CreateGoalWizardProps) {
  const { t } = useTranslation(["goals", "common"]);
  const me = useAuthStore((s) => s.employee);
  const myId = me?.id ?? "";
  const currency = useDisplayCurrency();
  const templates = useGoalTemplates();
  const create = useCreateGoal();
  const [step, setStep] = useState<WizardStep>(1);
  const [category, setCategory] = useState<TemplateCategoryId | null>(null);
  const [chosen, setChosen] = useState<ChosenTemplate | null>(null);
  const [assignee, setAssignee] = useState(prefillUserId || myId);
  const [templateDialog, setTemplateDialog] = useState(false);
  const sending = useRef(false);

  const pickCategory = (id: TemplateCategoryId) => {
    setCategory(id);
    setChosen(null);
    setStep(2);
  };
  const pickTemplate = (template: GoalTemplate) => {
    if (!category) return;
    setChosen(chooseTemplate(category, template, new Date()));
    setStep(3);
  };

  const submit = async () => {
    if (!category || !chosen || chosen.title.trim() === "" || sending.current) return;
    sending.current = true;
    const body = newGoalBody(category, chosen, goalOwner(canEditGoals, assignee, myId), currencySymbol(currency));
    try {
      await create.mutateAsync(body);
    } catch {
      toast.error(t("wizard.failedToCreateGoalToast"));
      return;
    } finally {
      sending.current = false;
    }
    toast.success(t("wizard.goalCreatedToast"));
    onCreated?.();
    onClose();
  };

  const list = templates.data ?? [];
  return (
    <>
      <Modal
        open
        onClose={onClose}
        size="lg"
        title={t("wizard.createNewGoal")}
        header={<WizardHeader step={step} category={category} templateTitle={chosen?.title ?? ""} onBack={() => setStep((s) => (s === 3 ? 2 : 1))} />}
        headerBelow={<WizardStepper step={step} />}
        footer={
          step === 3 && category && chosen ? (
            <WizardConfigureFooter category={category} chosen={chosen} creating={create.isPending} onCreate={() => void submit()} />
          ) : undefined
        }
      >
        {step === 1 ? <WizardCategoryStep templates={templates} onPick={pickCategory} /> : null}
        {step === 2 && category ? (
          <WizardTemplateStep
            category={category}
            templates={list.filter((tpl) => tpl.category === category)}
            canManageTemplates={canManageTemplates}
            onPick={pickTemplate}
            onNewTemplate={() => setTemplateDialog(true)}
          />
        ) : null}
        {step === 3 && category && chosen ? (
          <WizardConfigureStep
            category={category}
            chosen={chosen}
            currencySign={currencySymbol(currency)}
            canEditGoals={canEditGoals}
            assignee={assignee}
            onAssigneeChange={setAssignee}
            onPeriodChange={(start, end) => setChosen({ ...chosen, period: { start, end } })}
          />
        ) : null}
      </Modal>
      <GoalTemplateDialog open={templateDialog} onClose={() => setTemplateDialog(false)} defaultCategory={category ?? undefined} />
    </>
  );
}
