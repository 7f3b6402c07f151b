// The wizard's header (a back button after the first step, the title and
// what the step is about) and the stepper under it.
import { Check, ChevronLeft } from "lucide-react";
import { Fragment } from "react";
import { useTranslation } from "react-i18next";

import type { TemplateCategoryId } from "../../../domains/goals/catalogue/catalogue-data";
import { cn } from "../../../lib/cn";
import { iconButton } from "../../../ui/design/recipes";

export type WizardStep = 1 | 2 | 3;

export type WizardHeaderProps = {
  step: WizardStep;
  category: TemplateCategoryId | null;
  templateTitle: string;
  onBack: () => void;
};

export function WizardHeader({ step, category, templateTitle, onBack }: WizardHeaderProps) {
  const { t } = useTranslation(["goals", "common"]);
  const subtitle =
    step === 1 ? t("wizard.chooseCategory") : step === 2 && category ? t(`catalogue.templateCategories.${category}`) : t("wizard.basedOn", { title: templateTitle });
  return (
    <div className="flex items-center gap-3">
      {step > 1 ? (
        <button type="button" className={iconButton} aria-label={t("common:back")} onClick={onBack}>
          <ChevronLeft aria-hidden="true" className="h-4 w-4" />
        </button>
      ) : null}
      <div className="min-w-0">
        <h2 className="text-lg font-semibold text-foreground">{t("wizard.createNewGoal")}</h2>
        <p className="truncate text-sm text-muted-foreground">{subtitle}</p>
      </div>
    </div>
  );
}

const STEP_KEYS = ["wizard.stepCategory", "wizard.stepTemplate", "wizard.stepConfigure"] as const;

export function WizardStepper({ step }: { step: WizardStep }) {
  const { t } = useTranslation("goals");
  return (
    <ol className="flex items-center gap-2 px-5 pb-3 text-xs" aria-label={t("wizard.createNewGoal")}>
      {STEP_KEYS.map((key, i) => {
        const number = i + 1;
        const state = number === step ? "current" : number < step ? "done" : "later";
        return (
          <Fragment key={key}>
            {i > 0 ? <li aria-hidden="true" className={cn("h-px w-6 shrink-0", number <= step ? "bg-primary" : "bg-border")} /> : null}
            <li className="flex items-center gap-1.5" aria-current={state === "current" ? "step" : undefined} data-step-state={state}>
              <span
                className={cn(
                  "flex h-5 w-5 shrink-0 items-center justify-center rounded-full text-[10px] font-semibold",
                  state === "current" && "bg-primary text-primary-foreground",
                  state === "done" && "bg-primary/15 text-primary",
                  state === "later" && "bg-muted text-muted-foreground",
                )}
              >
                {state === "done" ? <Check aria-hidden="true" className="h-3 w-3" /> : number}
              </span>
              <span className={cn("font-medium", state === "later" ? "text-muted-foreground" : "text-foreground")}>{t(key)}</span>
            </li>
          </Fragment>
        );
      })}
    </ol>
  );
}
