// `ProjectCreationWizard`: the dialog in which a client project, an internal
// project or a proposal is created, step by step, and sent as one request
// that creates the project with its budget, milestones and tasks. Each
// opening starts from a fresh state; nothing survives a closing.
import { Check, Loader2 } from "lucide-react";
import { useEffect, useState } from "react";
import { useTranslation } from "react-i18next";

import { useCreateProjectPreset, useInstantiateProjectPreset } from "../../../api/resources/work/project-presets";
import { buttonPrimary, buttonSecondary } from "../../../ui/design/recipes";
import { Modal } from "../../../ui/dialogs/modal";
import { cn } from "../../../lib/cn";
import { formatMoney, normalizeCurrency } from "../../../lib/money-format";
import { useSingleRun } from "../../../lib/use-single-run";
import { wizardBudgetTotal } from "../wizard-budget";
import { useStructureFollowUp } from "./structure/use-structure-follow-up";
import { useWizardData, useWizardRights } from "./use-wizard-data";
import { adoptsCompanyCurrency, FALLBACK_CURRENCY } from "./wizard-basics";
import { stepErrors, WizardStepBody } from "./wizard-step-body";
import { openedWizardState, type WizardErrors, type WizardProjectType, type WizardState, type WizardUpdate } from "./wizard-state";
import { WIZARD_STEP_LABELS, wizardSteps, type WizardStepKey } from "./wizard-steps";
import { useApplyWizardRepository } from "./use-apply-wizard-repository";
import { submitWizard } from "./wizard-submission";

export type ProjectCreationWizardProps = { open: boolean; onClose: () => void };

export function ProjectCreationWizard({ open, onClose }: ProjectCreationWizardProps) {
  if (!open) return null;
  return <OpenWizard onClose={onClose} />;
}

function OpenWizard({ onClose }: { onClose: () => void }) {
  const { t } = useTranslation("projects");
  const data = useWizardData();
  const rights = useWizardRights();
  const applyRepository = useApplyWizardRepository();
  const [state, setState] = useState<WizardState>(() => openedWizardState(data.companyCurrency ?? FALLBACK_CURRENCY));
  const [index, setIndex] = useState(0);
  const [errors, setErrors] = useState<WizardErrors>({});
  const { running: submitting, run } = useSingleRun();
  const instantiate = useInstantiateProjectPreset();
  const createPreset = useCreateProjectPreset();

  useStructureFollowUp(state, setState);
  const clearError = (field: string) =>
    setErrors((current) => {
      if (!(field in current)) return current;
      const rest = { ...current };
      delete rest[field];
      return rest;
    });
  const update: WizardUpdate = (field, value) => {
    setState((current) => ({ ...current, [field]: value }));
    clearError(field);
  };
  const patch = (fields: Partial<WizardState>) => {
    setState((current) => ({ ...current, ...fields }));
    Object.keys(fields).forEach(clearError);
  };

  const company = data.companyCurrency;
  useEffect(() => {
    if (company === null) return;
    setState((current) => (adoptsCompanyCurrency(current, company) ? { ...current, currency: company } : current));
  }, [company]);

  const steps = wizardSteps(state.project_type, rights);
  const at = Math.min(index, steps.length - 1);
  const step = steps[at] as WizardStepKey;
  const last = at === steps.length - 1;
  const label = (key: WizardStepKey) => t(WIZARD_STEP_LABELS[key].key, { defaultValue: WIZARD_STEP_LABELS[key].defaultValue });

  const chooseType = (type: WizardProjectType) => {
    setState((current) => ({ ...current, project_type: type, ai_allowed: null }));
    setIndex(1);
  };
  const next = () => {
    const found = stepErrors(step, state, rights, t);
    setErrors(found);
    if (Object.keys(found).length > 0) return;
    setIndex(Math.min(at + 1, steps.length - 1));
  };
  const goTo = (target: number) => {
    setErrors({});
    setIndex(target);
  };

  const submit = async () => {
    await run(async () => {
      const done = await submitWizard({ state, data, rights, t, instantiate: instantiate.mutateAsync, createPreset: createPreset.mutateAsync, applyRepository });
      if (done) onClose();
    });
  };

  const showTotal = (step === "budgetConfig" || step === "review") && state.project_type !== "internal" && state.budget_type !== null;
  const isProposal = state.project_type === "proposal";
  const footer = (
    <div className="flex w-full items-center gap-3">
      {at > 0 ? (
        <button type="button" className={buttonSecondary} onClick={() => goTo(at - 1)}>
          {t("wizardBack", { defaultValue: "Back" })}
        </button>
      ) : null}
      <div className="ml-auto flex items-center gap-3">
        {showTotal ? (
          <span className="text-sm text-muted-foreground">
            {t("wizardTotal", { defaultValue: "Total" })}:{" "}
            <span className="font-semibold text-foreground tabular-nums">{formatMoney(wizardBudgetTotal(state), normalizeCurrency(state.currency.toUpperCase()))}</span>
          </span>
        ) : null}
        {at === 0 || step === "budgetType" ? null : last ? (
          <button type="button" className={buttonPrimary} disabled={submitting} onClick={() => void submit()}>
            {submitting ? <Loader2 aria-hidden="true" className="h-4 w-4 animate-spin" /> : null}
            {isProposal ? t("wizardSubmitProposal", { defaultValue: "Submit Proposal" }) : t("wizardCreateProject", { defaultValue: "Create Project" })}
          </button>
        ) : (
          <button type="button" className={buttonPrimary} onClick={next}>
            {t("wizardNext", { defaultValue: "Next" })}
          </button>
        )}
      </div>
    </div>
  );

  return (
    <Modal
      open
      onClose={onClose}
      size="xl"
      title={isProposal ? t("wizardNewProposal", { defaultValue: "New Proposal" }) : t("wizardNewProject", { defaultValue: "New Project" })}
      description={
        state.project_type
          ? t("wizardStepOf", { defaultValue: "Step {{current}} of {{total}} — {{name}}", current: at + 1, total: steps.length, name: label(step) })
          : undefined
      }
      headerBelow={state.project_type ? <StepIndicator steps={steps} at={at} label={label} onBack={goTo} /> : undefined}
      footer={footer}
    >
      <WizardStepBody
        step={step}
        state={state}
        update={update}
        patch={patch}
        setState={setState}
        errors={errors}
        data={data}
        rights={rights}
        onChooseType={chooseType}
        onMoveOn={() => setIndex(Math.min(at + 1, steps.length - 1))}
      />
    </Modal>
  );
}

type StepIndicatorProps = { steps: WizardStepKey[]; at: number; label: (key: WizardStepKey) => string; onBack: (index: number) => void };

// A passed step can be clicked to go back to it; the current and later ones
// cannot.
function StepIndicator({ steps, at, label, onBack }: StepIndicatorProps) {
  return (
    <ol className="flex items-center gap-1.5 px-5 pb-3">
      {steps.map((key, i) => {
        const passed = i < at;
        return (
          <li key={key} className="flex items-center gap-1.5">
            {i > 0 ? <span aria-hidden="true" className={cn("h-px w-5", passed || i === at ? "bg-primary" : "bg-border")} /> : null}
            <button
              type="button"
              disabled={!passed}
              aria-current={i === at ? "step" : undefined}
              aria-label={label(key)}
              title={label(key)}
              onClick={() => onBack(i)}
              className={cn(
                "flex h-6 w-6 items-center justify-center rounded-full border text-xs font-semibold transition-colors",
                passed && "cursor-pointer border-primary bg-primary text-primary-foreground hover:bg-primary/90",
                i === at && "border-primary text-primary",
                i > at && "border-border text-muted-foreground",
              )}
            >
              {passed ? <Check aria-hidden="true" className="h-3.5 w-3.5" /> : i + 1}
            </button>
          </li>
        );
      })}
    </ol>
  );
}

