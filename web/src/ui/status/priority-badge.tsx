// A priority chip opened by a small right-pointing triangle in its colour.
import { useTranslation } from "react-i18next";

import { cn } from "../../lib/cn";
import { chip, chipText } from "../design/recipes";
import { priorityStyleOf } from "./status-styles";

export type PriorityBadgeProps = {
  priority: string | null | undefined;
  className?: string;
};

export function PriorityBadge({ priority, className }: PriorityBadgeProps) {
  const { t } = useTranslation("common");
  return <PriorityChip priority={priority} label={t(priorityStyleOf(priority).labelKey, { defaultValue: priority ?? "" })} className={className} />;
}

// The chip with its label already translated, for a list whose rows share one translation.
export function PriorityChip({ priority, label, className }: PriorityBadgeProps & { label: string }) {
  const style = priorityStyleOf(priority);
  return (
    <span className={cn(chip.sm, style.className, className)} title={label} data-priority={priority ?? ""}>
      <Triangle color={style.triangle} />
      <span className={chipText}>{label}</span>
    </span>
  );
}

// 5 px wide, 8 px high, pointing right; shared with the select markers.
export function Triangle({ color, className }: { color: string; className?: string }) {
  return (
    <span
      aria-hidden="true"
      className={cn("inline-block h-0 w-0 shrink-0", className)}
      style={{ borderTop: "4px solid transparent", borderBottom: "4px solid transparent", borderLeft: `5px solid ${color}` }}
    />
  );
}
