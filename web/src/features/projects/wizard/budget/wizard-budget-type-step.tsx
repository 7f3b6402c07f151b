// Budget Type: one card per budget structure. Choosing one hands it to the
// wizard, which records it (`budgetTypeChoice`) and moves on at once.
import { Check, Layers, Users, Wallet, type LucideIcon } from "lucide-react";
import { useTranslation } from "react-i18next";

import { card, focusRing } from "../../../../ui/design/recipes";
import { cn } from "../../../../lib/cn";
import { BUDGET_TYPES, type BudgetType } from "../../wizard-budget";
import type { WizardState } from "../wizard-state";

export type WizardBudgetTypeStepProps = {
  state: Pick<WizardState, "project_type" | "budget_type">;
  onSelect: (type: BudgetType) => void;
};

const CARDS: Record<BudgetType, { icon: LucideIcon; title: string; description: string }> = {
  simple: { icon: Wallet, title: "wizardFixedBudget", description: "wizardFixedBudgetDesc" },
  resource: { icon: Users, title: "wizardTeamAllocation", description: "wizardTeamAllocationDesc" },
  phased: { icon: Layers, title: "wizardProjectPhases", description: "wizardProjectPhasesDesc" },
};

export function WizardBudgetTypeStep({ state, onSelect }: WizardBudgetTypeStepProps) {
  const { t } = useTranslation("projects");
  const kind = t(state.project_type === "proposal" ? "wizardProposal" : "wizardNewProject").toLowerCase();

  return (
    <div className="flex flex-col gap-4">
      <div>
        <h3 className="text-base font-semibold text-foreground">{t("wizardBudgetStructure")}</h3>
        <p className="text-sm text-muted-foreground">{t("wizardBudgetStructureDesc", { type: kind })}</p>
      </div>
      <div className="flex flex-col gap-3">
        {BUDGET_TYPES.map((type) => {
          const { icon: Icon, title, description } = CARDS[type];
          const chosen = state.budget_type === type;
          return (
            <button
              key={type}
              type="button"
              aria-pressed={chosen}
              onClick={() => onSelect(type)}
              className={cn(
                card,
                focusRing,
                "flex items-start gap-3 p-4 text-left transition-colors hover:bg-muted/50",
                chosen && "border-primary bg-primary/5 ring-1 ring-primary",
              )}
            >
              <span className="flex h-9 w-9 shrink-0 items-center justify-center rounded-md bg-muted text-muted-foreground">
                <Icon aria-hidden="true" className="h-4 w-4" />
              </span>
              <span className="flex min-w-0 flex-1 flex-col gap-0.5">
                <span className="text-sm font-semibold text-foreground">{t(title)}</span>
                <span className="text-xs text-muted-foreground">{t(description)}</span>
              </span>
              {chosen ? <Check aria-hidden="true" className="h-4 w-4 shrink-0 text-primary" /> : null}
            </button>
          );
        })}
      </div>
    </div>
  );
}
