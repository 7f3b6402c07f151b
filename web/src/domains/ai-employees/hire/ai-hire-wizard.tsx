// `AiHireWizard`: the one dialog in which a manager hires an AI employee, in
// six steps over one form, ending in one hire request. Who may open it is
// decided by the screen that offers it; each opening starts afresh.
import { Check, Loader2 } from "lucide-react";
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { buttonPrimary, buttonSecondary } from "../../../ui/design/recipes";
import { Modal } from "../../../ui/dialogs/modal";
import { AiBetaChip } from "../../../ui/status/ai-chips";
import { AI_TIERS, formatEuroCents } from "../tiers";
import { AiHireReview } from "./ai-hire-review";
import { AI_HIRE_STEP_LABEL_KEYS, AI_HIRE_STEPS } from "./hire-form";
import { HireIdentityStep } from "./hire-identity-step";
import { HirePlacementStep } from "./hire-placement-step";
import { HireTemplateStep } from "./hire-template-step";
import { HireShiftStep, HireTierStep } from "./hire-tier-shift-steps";
import { useAiHireWizard, type AiHireWizardProps, type AiHireWizardState } from "./use-ai-hire-wizard";

export type { AiHireWizardProps } from "./use-ai-hire-wizard";

export function AiHireWizard(props: AiHireWizardProps) {
  if (!props.open) return null;
  const opening = [props.teamId, props.departmentId, props.headsDepartmentId, props.newDepartment?.name, props.newDepartment?.color_code].join("|");
  return <OpenWizard key={opening} {...props} />;
}

const STEP_VIEWS = [HireTemplateStep, HireIdentityStep, HirePlacementStep, HireTierStep, HireShiftStep, AiHireReview] as const;

function OpenWizard(props: AiHireWizardProps) {
  const { t } = useTranslation("team");
  const wizard = useAiHireWizard(props);
  const { step } = wizard;
  const last = step === AI_HIRE_STEPS.length - 1;
  const StepView = STEP_VIEWS[step] ?? HireTemplateStep;
  const stepName = t(AI_HIRE_STEP_LABEL_KEYS[AI_HIRE_STEPS[step] ?? "template"]);

  return (
    <Modal
      open
      onClose={props.onClose}
      size="xl"
      closeOnEscape
      className="z-[60]"
      header={
        <div className="flex flex-col gap-0.5">
          <h2 className="flex items-center gap-2 text-lg font-semibold text-foreground">
            {t("aiHireTitle")}
            <AiBetaChip />
          </h2>
          <p className="text-sm text-muted-foreground">{t("aiHireStepOf", { current: step + 1, total: AI_HIRE_STEPS.length, name: stepName })}</p>
        </div>
      }
      headerBelow={<StepRow wizard={wizard} />}
      footer={
        <>
          {step > 0 ? (
            <button type="button" className={buttonSecondary} onClick={wizard.back} disabled={wizard.sending}>
              {t("aiHireBack")}
            </button>
          ) : null}
          <span className="mr-auto ml-2 text-sm text-muted-foreground">{t("aiTierPerMonth", { price: formatEuroCents(AI_TIERS[wizard.values.tier].monthly_cents) })}</span>
          {last ? (
            <button type="button" className={buttonPrimary} onClick={() => void wizard.submit()} disabled={wizard.sending}>
              {wizard.sending ? <Loader2 aria-hidden="true" className="h-4 w-4 animate-spin" /> : null}
              {wizard.sending ? t("aiHireSubmitting") : t("aiHireSubmit")}
            </button>
          ) : (
            <button type="button" className={buttonPrimary} onClick={wizard.next}>
              {t("aiHireNext")}
            </button>
          )}
        </>
      }
    >
      {wizard.banner ? (
        <div role="alert" className="mb-4 rounded-md border border-destructive/40 bg-destructive/10 px-3 py-2 text-sm text-destructive">
          {wizard.banner}
        </div>
      ) : null}
      <StepView wizard={wizard} />
    </Modal>
  );
}

function StepRow({ wizard }: { wizard: AiHireWizardState }) {
  const { t } = useTranslation("team");
  return (
    <ol aria-label={t("aiHireStepsLabel")} className="flex flex-wrap gap-1 px-5 pb-3">
      {AI_HIRE_STEPS.map((key, index) => {
        const done = index < wizard.step;
        const current = index === wizard.step;
        return (
          <li key={key}>
            <button
              type="button"
              disabled={!done}
              aria-current={current ? "step" : undefined}
              onClick={() => wizard.setStep(index)}
              className={cn(
                "flex items-center gap-1.5 rounded-full border border-border px-2.5 py-1 text-xs disabled:cursor-default",
                current && "border-primary bg-primary/10 font-medium text-foreground",
                done && "text-foreground hover:bg-muted",
                !done && !current && "text-muted-foreground",
              )}
            >
              <span className="flex h-4 w-4 items-center justify-center rounded-full bg-muted text-[10px]">
                {done ? <Check aria-hidden="true" className="h-3 w-3" /> : index + 1}
              </span>
              {t(AI_HIRE_STEP_LABEL_KEYS[key])}
            </button>
          </li>
        );
      })}
    </ol>
  );
}
