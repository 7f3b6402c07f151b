// One goal in the pace list: its gauge, period and tag (or type), title, how
// far it runs from an even pace, and its values.
import type { TFunction } from "i18next";
import { useTranslation } from "react-i18next";

import { goalPeriodLabel } from "../goal-helpers/goal-due";
import { GOAL_PACE_STYLES, type GoalPaceInfo } from "../goal-helpers/goal-pace";
import { goalTypeStyle } from "../goal-helpers/goal-styles";
import { ProgressCircle } from "../goal-helpers/progress-circle";
import type { GoalView } from "../goal-view";
import { compactGoalValues } from "./compact-values";
import { paceChip } from "./pace-figures";

export type GoalCardProps = {
  goal: GoalView;
  info: GoalPaceInfo;
  onClick: (goal: GoalView) => void;
};

const CHIP_DEFAULTS = {
  goalPaceComplete: "Complete",
  goalPacePpAhead: "{{n}}pp ahead",
  goalPacePpBehind: "{{n}}pp behind",
  goalPaceOnPace: "On pace",
} as const;

export function GoalCard(props: GoalCardProps) {
  const { t } = useTranslation("goals");
  return <GoalCardBody {...props} t={t} />;
}

// The card with the list's own `t`: a list of a thousand cards spares a
// translation hook (and its language listener) per card.
export function GoalCardBody({ goal, info, onClick, t }: GoalCardProps & { t: TFunction<"goals"> }) {
  const hex = GOAL_PACE_STYLES[info.pace].hex;
  const period = goalPeriodLabel(goal);
  const typeStyle = goalTypeStyle(goal.type);
  const second = goal.tags[0] ?? t(typeStyle.labelKey, { defaultValue: typeStyle.label });
  const chip = paceChip(info);
  const chipText = t(`paceList.${chip.key}`, { n: "n" in chip ? chip.n : undefined, defaultValue: CHIP_DEFAULTS[chip.key] });

  return (
    <button
      type="button"
      data-goal-card={goal.id}
      className="grid h-full w-full grid-cols-[64px_minmax(0,1fr)] items-center gap-3 rounded-md border border-border bg-card p-3 text-left transition-colors hover:bg-muted/40 focus-visible:ring-2 focus-visible:ring-ring focus-visible:outline-none"
      onClick={() => onClick(goal)}
    >
      <ProgressCircle pct={goal.progress_percentage || 0} color={hex} size={60} thickness={6} />
      <span className="flex min-w-0 flex-col gap-1">
        <span className="truncate text-[10.5px] font-medium tracking-wide text-muted-foreground uppercase">
          {period}
          {period && second ? " · " : null}
          {second}
        </span>
        <span className="truncate text-sm font-semibold text-foreground" title={goal.title}>
          {goal.title}
        </span>
        <span className="flex min-w-0 items-center gap-2">
          <span className="inline-flex shrink-0 items-center gap-1.5 rounded-full border border-border px-2 py-0.5 text-[11px] font-medium">
            <span aria-hidden="true" className="h-1.5 w-1.5 rounded-full" style={{ backgroundColor: hex }} />
            {chipText}
          </span>
          <span className="ml-auto truncate font-mono text-xs text-muted-foreground">{compactGoalValues(goal)}</span>
        </span>
      </span>
    </button>
  );
}
