// The chip of an AI employee's own state (setting up, working, paused ...).
import { useTranslation } from "react-i18next";

import { cn } from "../../lib/cn";
import { chip, chipText } from "../design/recipes";
import { BadgeDot } from "./badge-dot";
import { aiStateStyle } from "./status-styles";

export type AiStateBadgeProps = {
  state: string | null | undefined;
  size?: "sm" | "md";
  className?: string;
};

export function AiStateBadge({ state, size = "sm", className }: AiStateBadgeProps) {
  const { t } = useTranslation("common");
  const style = aiStateStyle(state);
  const label = t(style.labelKey);
  return (
    <span className={cn(chip[size], className)} title={label}>
      <BadgeDot color={style.color} size={size} />
      <span className={chipText}>{label}</span>
    </span>
  );
}
