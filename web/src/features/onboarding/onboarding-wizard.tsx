// `OnboardingWizard`: the full-window wizard the dashboard layout shows in
// place of its frame while the signed-in employee's onboarding is due. It
// picks the steps of the employee's variant, shows where the user is, lets
// them go back to an earlier step, skip what may be skipped, and press the
// step's primary button, which moves on, submits the step's form (the step
// moves on by itself when it saved) or completes onboarding. The position is
// not kept across a reload; what earlier steps created is. Render thread only.
import { Check, Minus } from "lucide-react";
import { useCallback, useState } from "react";
import { useTranslation } from "react-i18next";

import { listOf } from "../../api/resources/rest-resource";
import { useCompanySettings } from "../../api/resources/company/company-settings";
import { useDepartments, useTeams } from "../../api/resources/people/organisation";
import { LoadingState } from "../../ui/blocks/loading-state";
import { buttonPrimary, buttonSecondary, card, focusRing } from "../../ui/design/recipes";
import { cn } from "../../lib/cn";
import { useAuthStore } from "../../stores/auth-store";
import { useOnboardingStore } from "../../stores/onboarding/onboarding-store";
import { completeOnboarding } from "./complete-onboarding";
import { stepIcon } from "./step-icon";
import { STEP_VIEWS } from "./step-views";
import {
  canSkip,
  clampStep,
  createdCount,
  hasPrimaryButton,
  isMultiItemStep,
  stepAction,
  wizardSteps,
  wizardVariant,
  type StepId,
  type WizardStep,
  type WizardVariant,
  type WorkspaceFacts,
} from "./wizard-steps";
import { ProgressTrack } from "../../ui/blocks/progress-track";

// The workspace's lists that decide the owner's required steps; nobody else
// needs them.
function useWorkspaceFacts(enabled: boolean): WorkspaceFacts {
  const settings = useCompanySettings({ enabled });
  const departments = useDepartments(undefined, { enabled });
  const teams = useTeams(undefined, { enabled });
  return {
    hasCompanySettings: listOf(settings.data).length > 0,
    departments: listOf(departments.data),
    teams: listOf(teams.data),
  };
}

type StepListProps = {
  steps: readonly WizardStep[];
  index: number;
  skipped: ReadonlySet<StepId>;
  busy: boolean;
  onPick: (index: number) => void;
};

// An earlier step passed by "Skip Step" is marked as skipped, not as done:
// nothing was set up there.
function StepList({ steps, index, skipped, busy, onPick }: StepListProps) {
  const { t } = useTranslation("onboarding");
  return (
    <nav aria-label={t("wizard.stepsLabel")} className="hidden w-64 shrink-0 flex-col gap-1 overflow-y-auto border-r border-border p-4 md:flex">
      <ol className="flex flex-col gap-1">
        {steps.map((step, i) => {
          const passed = i < index;
          const wasSkipped = passed && skipped.has(step.id);
          const done = passed && !wasSkipped;
          const Icon = stepIcon(step.icon);
          return (
            <li key={step.id}>
              <button
                type="button"
                disabled={!passed || busy}
                aria-current={i === index ? "step" : undefined}
                onClick={() => onPick(i)}
                className={cn(
                  focusRing,
                  "flex w-full items-center gap-2 rounded-md px-2 py-1.5 text-left text-sm",
                  i === index ? "bg-primary/10 font-medium text-foreground" : done ? "text-foreground hover:bg-muted" : wasSkipped ? "text-muted-foreground hover:bg-muted" : "text-muted-foreground",
                  !passed && "cursor-default",
                )}
              >
                <span
                  className={cn(
                    "flex h-6 w-6 shrink-0 items-center justify-center rounded-full border text-xs",
                    done ? "border-primary bg-primary text-primary-foreground" : wasSkipped ? "border-dashed border-border" : "border-border",
                  )}
                >
                  {done ? <Check aria-hidden="true" className="h-3.5 w-3.5" /> : wasSkipped ? <Minus aria-hidden="true" className="h-3.5 w-3.5" /> : <Icon aria-hidden="true" className="h-3.5 w-3.5" />}
                </span>
                <span className="min-w-0 truncate">{t(step.title)}</span>
                {done ? <span className="sr-only">{t("wizard.done")}</span> : null}
                {wasSkipped ? <span className="sr-only">{t("wizard.skipped")}</span> : null}
              </button>
            </li>
          );
        })}
      </ol>
    </nav>
  );
}

type WizardBodyProps = { variant: WizardVariant };

function WizardBody({ variant }: WizardBodyProps) {
  const { t } = useTranslation("onboarding");
  const steps = wizardSteps(variant);
  const total = steps.length;
  const index = clampStep(useOnboardingStore((s) => s.currentWizardStep), total);
  const setWizardStep = useOnboardingStore((s) => s.setWizardStep);
  const wizardData = useOnboardingStore((s) => s.wizardData);
  const setWizardData = useOnboardingStore((s) => s.setWizardData);
  const workspace = useWorkspaceFacts(variant === "owner");
  const [busy, setBusy] = useState(false);
  const [canAdvanceBy, setCanAdvanceBy] = useState<Partial<Record<StepId, boolean>>>({});
  const [skipped, setSkipped] = useState<ReadonlySet<StepId>>(() => new Set());

  const step = steps[index] as WizardStep;
  const action = stepAction(step.id, variant);
  const canAdvance = canAdvanceBy[step.id] ?? true;
  const created = createdCount(step.id, wizardData);
  const skippable = canSkip(steps, index, wizardData, workspace, variant);
  const moreOffered = isMultiItemStep(step.id) && created > 0 && action.kind === "submit";
  const Icon = stepIcon(step.icon);
  const StepView = STEP_VIEWS[step.id];

  const goTo = (next: number) => {
    setBusy(false);
    setWizardStep(clampStep(next, total));
  };
  // Moving on by the step's own form or button clears a skip made there before.
  const passStep = (wasSkipped: boolean) => {
    setSkipped((known) => {
      if (known.has(step.id) === wasSkipped) return known;
      const next = new Set(known);
      if (wasSkipped) next.add(step.id);
      else next.delete(step.id);
      return next;
    });
    goTo(index + 1);
  };
  const onNext = () => passStep(false);
  const onBack = () => goTo(index - 1);
  const complete = async () => {
    setBusy(true);
    try {
      await completeOnboarding();
    } finally {
      setBusy(false);
    }
  };
  const stepId = step.id;
  const setCanAdvance = useCallback(
    (can: boolean) => setCanAdvanceBy((known) => (known[stepId] === can ? known : { ...known, [stepId]: can })),
    [stepId],
  );

  const primary = () => {
    if (action.kind === "complete" || (index === total - 1 && action.kind === "next")) return void complete();
    if (action.kind === "next") onNext();
  };

  return (
    <div className="flex min-h-0 flex-1">
      <StepList steps={steps} index={index} skipped={skipped} busy={busy} onPick={goTo} />
      <section aria-labelledby="wizard-step-title" className="flex min-w-0 flex-1 flex-col">
        <div className="border-b border-border px-8 pt-6 pb-4">
          <div className="flex items-center justify-between gap-3 text-xs text-muted-foreground">
            <span>{t("wizard.stepOf", { current: index + 1, total })}</span>
            {step.required ? <span className="rounded-md border border-amber-500/40 bg-amber-500/10 px-2 py-0.5 font-medium text-amber-600 dark:text-amber-400">{t("wizard.required")}</span> : null}
          </div>
          <ProgressTrack
            percent={((index + 1) / total) * 100}
            valueNow={index + 1}
            valueMax={total}
            label={t("wizard.progress")}
            className="mt-2"
            fillClassName="bg-primary transition-[width]"
          />
          <div className="mt-4 flex items-start gap-3">
            <span className="flex h-10 w-10 shrink-0 items-center justify-center rounded-lg bg-primary/10 text-primary">
              <Icon aria-hidden="true" className="h-5 w-5" />
            </span>
            <div className="min-w-0">
              <h1 id="wizard-step-title" className="text-xl font-semibold text-foreground">{t(step.title)}</h1>
              <p className="mt-0.5 text-sm text-muted-foreground">{t(step.description)}</p>
            </div>
          </div>
        </div>
        <div className="min-h-0 flex-1 overflow-y-auto px-8 py-6">
          <div className="mx-auto max-w-2xl">
            <StepView
              key={step.id}
              onNext={onNext}
              onBack={onBack}
              wizardData={wizardData}
              setWizardData={setWizardData}
              setBusy={setBusy}
              setCanAdvance={setCanAdvance}
              variant={variant}
            />
          </div>
        </div>
        <footer className="flex items-center justify-between gap-3 border-t border-border px-8 py-4">
          <button type="button" className={buttonSecondary} disabled={index === 0 || busy} onClick={onBack}>
            {t("wizard.back")}
          </button>
          <div className="flex items-center gap-2">
            {skippable ? (
              <button type="button" className={cn(focusRing, "rounded-md px-3 py-2 text-sm text-muted-foreground hover:text-foreground")} disabled={busy} onClick={() => passStep(true)}>
                {t("wizard.skip")}
              </button>
            ) : null}
            {hasPrimaryButton(step.id) && action.kind === "submit" ? (
              <button type="submit" form={action.formId} className={moreOffered ? buttonSecondary : buttonPrimary} disabled={busy || !canAdvance}>
                {busy ? t("wizard.pleaseWait") : t(action.label)}
              </button>
            ) : null}
            {moreOffered ? (
              <button type="button" className={buttonPrimary} disabled={busy} onClick={onNext}>
                {t("wizard.next")}
              </button>
            ) : null}
            {hasPrimaryButton(step.id) && action.kind !== "submit" ? (
              <button type="button" className={buttonPrimary} disabled={busy || !canAdvance} onClick={primary}>
                {busy ? t("wizard.pleaseWait") : t(action.label)}
              </button>
            ) : null}
          </div>
        </footer>
      </section>
    </div>
  );
}

export function OnboardingWizard() {
  const { t } = useTranslation("onboarding");
  const accessLevel = useAuthStore((s) => (s.employee ? s.employee.access_level : undefined));
  const signedIn = useAuthStore((s) => s.employee !== null);
  if (!signedIn) return <LoadingState message={t("wizard.loadingWorkspace")} className="flex-1" />;
  return (
    <div className={cn(card, "m-0 flex min-h-0 flex-1 rounded-none border-0")}>
      <WizardBody variant={wizardVariant(accessLevel)} />
    </div>
  );
}
