// A status chip: a dot in the status colour and the translated status text,
// which is also the tooltip. Follows the interface language.
import { useTranslation } from "react-i18next";

import { translateSystemLabel, type SystemLabelGroup } from "../../api/records/system-labels";
import { cn } from "../../lib/cn";
import { chip, chipText } from "../../ui/design/recipes";
import { BadgeDot } from "../../ui/status/badge-dot";
import { statusColorOf } from "../../ui/status/status-styles";

export type StatusBadgeProps = {
  status: string;
  color?: string | null;
  size?: "sm" | "md";
  category?: SystemLabelGroup;
  className?: string;
  // The status text already translated, by a list that translates each
  // status once for all its rows.
  label?: string;
};

export function StatusBadge({ status, color, size = "md", category = "status", className }: StatusBadgeProps) {
  // Subscribing re-renders the chip when the interface language changes.
  useTranslation("systemLabels");
  return <StatusChip status={status} color={color} size={size} category={category} className={className} />;
}

// The chip alone, for a list that follows the language once for all its rows.
export function StatusChip({ status, color, size = "md", category = "status", className, label: given }: StatusBadgeProps) {
  const label = given ?? translateSystemLabel(status, category);
  return (
    <span className={cn(chip[size], className)} title={label}>
      <BadgeDot color={statusColorOf(status, color)} size={size} />
      <span className={chipText}>{label}</span>
    </span>
  );
}
