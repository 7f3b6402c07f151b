// The small pieces every projects view draws the same way: budget type chip,
// milestone dots, where a proposal stands in the pipeline (dots or strip),
// the progress bar and tag chips.
import { Columns3, DollarSign, Layers, Users } from "lucide-react";
import { Fragment } from "react";
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { budgetTypeAccent, budgetTypeName, type BudgetAccent } from "../badge-texts";
import { PROPOSAL_PIPELINE } from "../../../domains/projects/proposal-pipeline";
import { lightIcon } from "../../../ui/design/light-icon";

// Literal class names, so the style build sees every colour: a 14 % tint,
// the colour itself for text and a 30 % border.
const ACCENT_CLASSES: Readonly<Record<BudgetAccent, string>> = {
  rose: "bg-rose/14 text-rose border-rose/30",
  teal: "bg-teal/14 text-teal border-teal/30",
  plum: "bg-plum/14 text-plum border-plum/30",
  sage: "bg-sage/14 text-sage border-sage/30",
  muted: "bg-muted-foreground/14 text-muted-foreground border-muted-foreground/30",
};

// Drawn in every row and card: the light form of each icon.
const BUDGET_ICONS: Readonly<Record<string, ReturnType<typeof lightIcon>>> = { resource: lightIcon(Users), phased: lightIcon(Columns3), detailed: lightIcon(Layers) };
const MONEY_ICON = lightIcon(DollarSign);

export function BudgetTypeBadge({ type }: { type: string | null | undefined }) {
  const { t } = useTranslation("projects");
  return <BudgetTypeChip type={type} label={budgetTypeName(type, t)} />;
}

// The chip with its label already translated, for a list whose rows share one translation.
export function BudgetTypeChip({ type, label }: { type: string | null | undefined; label: string }) {
  const Icon = (type && Object.prototype.hasOwnProperty.call(BUDGET_ICONS, type) ? BUDGET_ICONS[type] : undefined) ?? MONEY_ICON;
  return (
    <span
      title={label}
      className={cn("inline-flex items-center gap-1 rounded-full border px-2 py-0.5 text-[11px] font-medium", ACCENT_CLASSES[budgetTypeAccent(type)])}
    >
      <Icon aria-hidden="true" className="h-3 w-3" />
      {label}
    </span>
  );
}

export type MilestoneDot = { id?: string; name?: string; status_name?: string; due_date?: string; completed_date?: string | null };

function milestoneDotClass(milestone: MilestoneDot): string {
  if (milestone.completed_date) return "bg-productive";
  if (milestone.status_name === "In Progress") return "bg-primary";
  if (milestone.status_name === "At Risk") return "bg-destructive";
  return "bg-muted-foreground/30";
}

export function MilestoneDots({ milestones }: { milestones: readonly MilestoneDot[] | null | undefined }) {
  const list = milestones ?? [];
  if (list.length === 0) return null;
  const done = list.filter((m) => m.completed_date).length;
  return (
    <span className="inline-flex items-center gap-1">
      {list.map((m, index) => (
        <span key={m.id ?? index} title={m.name} data-testid="milestone-dot" className={cn("h-2 w-2 rounded-full", milestoneDotClass(m))} />
      ))}
      <span className="ml-1 text-[11px] text-muted-foreground tabular-nums">
        {done}/{list.length}
      </span>
    </span>
  );
}

// Index of a status on the main line, -1 for a branch or an unknown status.
const stageIndex = (status: string) => PROPOSAL_PIPELINE.indexOf(status);

export function ProposalStageDots({ currentStatus }: { currentStatus: string | null | undefined }) {
  if (!currentStatus) return null;
  const current = stageIndex(currentStatus);
  return (
    <span className="inline-flex items-center" aria-label={currentStatus}>
      {PROPOSAL_PIPELINE.map((stage, index) => {
        const past = current >= 0 && index < current;
        const now = index === current;
        return (
          <Fragment key={stage}>
            {index > 0 ? <span className={cn("h-px w-2", current >= 0 && index <= current ? "bg-productive" : "bg-muted-foreground/25")} /> : null}
            <span
              title={stage}
              data-stage={past ? "past" : now ? "current" : "later"}
              className={cn(
                "h-2 w-2 rounded-full",
                past ? "bg-productive" : now ? "bg-primary ring-2 ring-primary/30" : "bg-muted-foreground/25",
              )}
            />
          </Fragment>
        );
      })}
    </span>
  );
}

const STAGE_ABBREVIATIONS = ["Sub", "Rev", "Str", "StrOK", "Bdg", "App"];

export function ProposalStageStrip({ currentStatus }: { currentStatus: string | null | undefined }) {
  if (!currentStatus) return null;
  const current = stageIndex(currentStatus);
  if (current < 0) {
    return <span className="inline-flex rounded-full border border-amber/30 bg-amber/14 px-2 py-0.5 text-[11px] font-medium text-amber">{currentStatus}</span>;
  }
  return (
    <span className="grid w-full grid-cols-6 gap-0.5">
      {PROPOSAL_PIPELINE.map((stage, index) => {
        const past = index < current;
        const now = index === current;
        return (
          <span
            key={stage}
            title={stage}
            data-stage={past ? "past" : now ? "current" : "later"}
            className={cn(
              "h-4 truncate rounded-sm text-center text-[9px] leading-4 font-medium",
              past ? "bg-productive/20 text-productive" : now ? "bg-primary/20 text-primary ring-1 ring-primary" : "bg-muted",
            )}
          >
            {past || now ? STAGE_ABBREVIATIONS[index] : ""}
          </span>
        );
      })}
    </span>
  );
}

export function progressValue(percentage: unknown): number {
  const n = typeof percentage === "number" && Number.isFinite(percentage) ? percentage : 0;
  return Math.min(100, Math.max(0, n));
}

function progressFill(value: number): string {
  if (value >= 100) return "bg-productive";
  if (value >= 60) return "bg-primary";
  if (value >= 30) return "bg-idle";
  return "bg-muted-foreground/40";
}

export function ProjectProgressBar({ percentage, className }: { percentage: unknown; className?: string }) {
  const value = progressValue(percentage);
  return (
    <span className={cn("inline-flex w-full items-center gap-2", className)}>
      <span className="h-1.5 flex-1 overflow-hidden rounded-full bg-muted">
        <span className={cn("block h-full rounded-full", progressFill(value))} style={{ width: `${value}%` }} />
      </span>
      <span className="text-[11px] text-muted-foreground tabular-nums">{Math.round(value)}%</span>
    </span>
  );
}

export function TagChip({ label }: { label: string }) {
  return <span className="inline-flex max-w-[8rem] truncate rounded bg-muted px-1.5 py-0.5 text-[11px] text-muted-foreground">{label}</span>;
}

// Lists show two tags and how many more there are.
export function TagChips({ tags }: { tags: readonly string[] | null | undefined }) {
  const list = tags ?? [];
  if (list.length === 0) return null;
  return (
    <span className="inline-flex flex-wrap gap-1">
      {list.slice(0, 2).map((tag) => (
        <TagChip key={tag} label={tag} />
      ))}
      {list.length > 2 ? <TagChip label={`+${list.length - 2}`} /> : null}
    </span>
  );
}
