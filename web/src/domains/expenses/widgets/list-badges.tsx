// The list badges of the expense screens: a chip in a theme colour with a
// system label, the same chip with its explanation on hover, and the badge
// of a record's state towards the client's invoice.
import { useTranslation } from "react-i18next";

import { translateSystemLabel, type SystemLabelGroup } from "../../../api/records/system-labels";
import { cn } from "../../../lib/cn";
import { Tooltip } from "../../../ui/blocks/tooltip";
import { chip, chipText } from "../../../ui/design/recipes";
import { BadgeDot } from "../../../ui/status/badge-dot";
import { billingStatusOption, categoryLabelKey, colorVar, expenseCategoryColor, type ListColor } from "../vocabulary";

export type ListBadgeProps = { label: string; color: ListColor; size?: "sm" | "md"; className?: string };

export function ListBadge({ label, color, size = "sm", className }: ListBadgeProps) {
  return (
    <span className={cn(chip[size], className)} title={label}>
      <BadgeDot color={colorVar(color)} size={size} />
      <span className={chipText}>{label}</span>
    </span>
  );
}

// A stored value (a category, a status) through the system labels; a value
// the table lacks shows as stored.
export function SystemBadge({ value, color, group = "status" }: { value: string; color: ListColor; group?: SystemLabelGroup }) {
  useTranslation("systemLabels");
  return <ListBadge label={translateSystemLabel(value, group) || value} color={color} />;
}

export type HelpStatusBadgeProps = { status: string; color: ListColor; size?: "sm" | "md"; tooltip?: string };

export function HelpStatusBadge({ status, color, size = "sm", tooltip }: HelpStatusBadgeProps) {
  const badge = <ListBadge label={status} color={color} size={size} />;
  if (!tooltip) return badge;
  return (
    <Tooltip content={tooltip} maxWidth={230}>
      {badge}
    </Tooltip>
  );
}

export function BillingStatusBadge({ raw }: { raw: unknown }) {
  const { t } = useTranslation("expenses");
  const option = billingStatusOption(raw);
  return <HelpStatusBadge status={t(option.labelKey)} color={option.color} {...(option.helpKey ? { tooltip: t(option.helpKey) } : {})} />;
}

// A bill's or expense's category in the interface language where the
// category tables name it, else as stored.
export function CategoryBadge({ value }: { value: string }) {
  const { t } = useTranslation("expenses");
  const key = categoryLabelKey(value);
  return <ListBadge label={key ? t(key) : value} color={expenseCategoryColor(value)} />;
}
