// The small pieces every goal view shares: the owner's initials, the goal
// type's chip and the circular progress gauge.
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { leadingInitials } from "../../../ui/selects/initials";
import { goalTypeStyle } from "./goal-styles";

const AVATAR_SIZES = { sm: "h-6 w-6 text-[10px]", md: "h-8 w-8 text-xs", lg: "h-10 w-10 text-sm" } as const;

export type InitialsAvatarProps = { name: string; size?: keyof typeof AVATAR_SIZES };

export function InitialsAvatar({ name, size = "md" }: InitialsAvatarProps) {
  return (
    <span aria-hidden="true" className={cn("inline-flex shrink-0 items-center justify-center rounded-full border border-border bg-muted font-bold", AVATAR_SIZES[size])}>
      {leadingInitials(name)}
    </span>
  );
}

export type GoalTypeBadgeProps = { type: string };

export function GoalTypeBadge({ type }: GoalTypeBadgeProps) {
  const { t } = useTranslation("goals");
  const style = goalTypeStyle(type);
  const Icon = style.icon;
  return (
    <span className="inline-flex items-center gap-1 rounded-md border border-border bg-muted px-1.5 py-0.5 text-xs text-muted-foreground">
      <Icon aria-hidden="true" className="h-3 w-3" />
      {t(style.labelKey)}
    </span>
  );
}

export type ProgressCircleProps = { pct: number; color: string; size?: number; thickness?: number; showLabel?: boolean };

export function ProgressCircle({ pct, color, size = 60, thickness = 6, showLabel = true }: ProgressCircleProps) {
  const radius = (size - thickness) / 2;
  const circumference = 2 * Math.PI * radius;
  const shown = Math.min(100, Math.max(0, pct));
  return (
    <span className="relative inline-flex items-center justify-center" style={{ width: size, height: size }}>
      <svg width={size} height={size} className="-rotate-90" aria-hidden="true">
        <circle cx={size / 2} cy={size / 2} r={radius} fill="none" strokeWidth={thickness} className="stroke-muted" />
        <circle
          cx={size / 2}
          cy={size / 2}
          r={radius}
          fill="none"
          stroke={color}
          strokeWidth={thickness}
          strokeLinecap="round"
          strokeDasharray={circumference}
          strokeDashoffset={circumference * (1 - shown / 100)}
          style={{ transition: "stroke-dashoffset 500ms cubic-bezier(0.4, 0, 0.2, 1)" }}
        />
      </svg>
      {showLabel ? (
        <span className="absolute font-mono font-semibold" style={{ fontSize: size >= 80 ? 15 : 12 }}>
          {Math.round(pct)}%
        </span>
      ) : null}
    </span>
  );
}
