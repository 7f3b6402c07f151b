// Where a person is right now: the activity chip of their timer state, or,
// for an AI employee being set up, paused or failing, its state chip instead.
import { useTranslation } from "react-i18next";

import { cn } from "../../lib/cn";
import { chip, chipText } from "../design/recipes";
import { AiStateBadge } from "./ai-state-badge";
import { BadgeDot } from "./badge-dot";
import { activityBadgeOf, isAiMaintenanceState, normalizeAiActivity } from "./status-styles";

export type PresenceEmployee = { kind?: string | null; ai?: { state?: string | null } | null };

export type PresenceBadgeProps = {
  status: string | null | undefined;
  size?: "sm" | "md";
  employee?: PresenceEmployee | null;
  className?: string;
};

export function PresenceBadge(props: PresenceBadgeProps) {
  const { t } = useTranslation("common");
  return <PresenceChip {...props} t={t} />;
}

// The badge without a translation of its own, for a list that reads the
// texts once for all its rows.
export function PresenceChip({ status, size = "sm", employee, className, t }: PresenceBadgeProps & { t: (key: string) => string }) {
  const isAi = employee?.kind === "ai";
  const aiState = employee?.ai?.state;
  if (isAi && isAiMaintenanceState(aiState)) {
    return <AiStateBadge state={aiState} size={size} className={className} />;
  }
  const badge = activityBadgeOf(isAi ? normalizeAiActivity(status) : status);
  const label = t(`common:${badge.labelKey}`);
  return (
    <span className={cn(chip[size], className)} title={label}>
      <BadgeDot color={badge.color} size={size} pulse={badge.pulse} />
      <span className={chipText}>{label}</span>
    </span>
  );
}
