// The hourly rate of a budget role as the editors take it: the currency
// symbol before a number field that steps by half units and never goes
// below zero. The editor decides what the typed text becomes.
import { useTranslation } from "react-i18next";

import { numberField } from "./budget-card";

export type RateInputProps = { symbol: string; value: number | string; onChange: (typed: string) => void };

export function RateInput({ symbol, value, onChange }: RateInputProps) {
  const { t } = useTranslation("projects");
  return (
    <span className="flex items-center gap-1">
      <span className="text-foreground">{symbol}</span>
      <input type="number" min={0} step={0.5} aria-label={t("colRate")} className={numberField} value={value} onChange={(e) => onChange(e.target.value)} />
    </span>
  );
}
