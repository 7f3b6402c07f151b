// The first step: what is being created. Choosing a card moves on at once
// and keeps everything entered so far.
import { Briefcase, FileText, Home, type LucideIcon } from "lucide-react";
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import type { WizardProjectType, WizardState } from "./wizard-state";

export type WizardTypeStepProps = {
  state: Pick<WizardState, "project_type">;
  mayCreateProposal: boolean;
  onChoose: (type: WizardProjectType) => void;
};

type Card = { type: WizardProjectType; icon: LucideIcon; title: [string, string]; description: [string, string] };

const CARDS: readonly Card[] = [
  {
    type: "client",
    icon: Briefcase,
    title: ["wizardClientProject", "Client Project"],
    description: ["wizardClientProjectDesc", "Create a billable project for a client. Goes straight to production."],
  },
  {
    type: "internal",
    icon: Home,
    title: ["wizardInternalProject", "Internal Project"],
    description: ["wizardInternalProjectDesc", "Create an internal initiative. No budget or client billing."],
  },
  {
    type: "proposal",
    icon: FileText,
    title: ["wizardProposal", "Proposal"],
    description: ["wizardProposalDesc", "Draft a proposal for client review. Enters the approval pipeline."],
  },
];

export function WizardTypeStep({ state, mayCreateProposal, onChoose }: WizardTypeStepProps) {
  const { t } = useTranslation("projects");
  const cards = CARDS.filter((card) => card.type !== "proposal" || mayCreateProposal);
  return (
    <div className="flex flex-col gap-5 py-2">
      <div className="text-center">
        <h3 className="text-lg font-semibold text-foreground">{t("wizardWhatAreYouCreating", { defaultValue: "What are you creating?" })}</h3>
        <p className="mt-1 text-sm text-muted-foreground">{t("wizardChooseTypeToStart", { defaultValue: "Choose a project type to get started" })}</p>
      </div>
      <div className={cn("grid gap-3", cards.length === 3 ? "sm:grid-cols-3" : "sm:grid-cols-2")}>
        {cards.map(({ type, icon: Icon, title, description }) => {
          const chosen = state.project_type === type;
          return (
            <button
              key={type}
              type="button"
              aria-pressed={chosen}
              onClick={() => onChoose(type)}
              className={cn(
                "flex flex-col items-start gap-2 rounded-xl border p-4 text-left transition-colors hover:border-primary/60 hover:bg-muted/40",
                chosen ? "border-primary bg-primary/5 ring-1 ring-primary" : "border-border bg-card",
              )}
            >
              <span className="flex h-9 w-9 items-center justify-center rounded-lg bg-muted text-foreground">
                <Icon aria-hidden="true" className="h-5 w-5" />
              </span>
              <span className="font-semibold text-foreground">{t(title[0], { defaultValue: title[1] })}</span>
              <span className="text-sm text-muted-foreground">{t(description[0], { defaultValue: description[1] })}</span>
            </button>
          );
        })}
      </div>
    </div>
  );
}
