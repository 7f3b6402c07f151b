// `ResourceRowEditor`: one role line of the resource table being edited in
// place, or the new line at its end. Values are kept as typed and read on
// save: empty or invalid seats become 1, an empty rate 0.
import { Check, X } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { iconButton } from "../../../ui/design/recipes";
import { cn } from "../../../lib/cn";
import { formatHours } from "../../../lib/format-duration";
import type { ResourceDraft } from "./budget-writes";
import { clampHours, readNumber, readSeats } from "./budget-figures";
import { numberField } from "./budget-card";
import { RateInput } from "./rate-input";

export type ResourceRowEditorProps = {
  columns: number;
  initial: ResourceDraft;
  isNew?: boolean;
  symbol: string;
  maxPerSeat: number;
  calendarDays: number;
  saving: boolean;
  onCancel: () => void;
  onSave: (draft: ResourceDraft) => void;
};

type Typed = { role: string; quantity: string; rate: string; hours: string };

export function ResourceRowEditor({ columns, initial, isNew = false, symbol, maxPerSeat, calendarDays, saving, onCancel, onSave }: ResourceRowEditorProps) {
  const { t, i18n } = useTranslation("projects");
  const [typed, setTyped] = useState<Typed>({
    role: initial.role,
    quantity: String(initial.quantity),
    rate: String(initial.rate),
    hours: String(initial.hours),
  });
  const draft: ResourceDraft = {
    role: typed.role,
    quantity: readSeats(typed.quantity),
    rate: Math.max(0, readNumber(typed.rate)),
    hours: clampHours(readNumber(typed.hours), maxPerSeat),
  };
  const totalHours = draft.hours * draft.quantity;
  const atMax = maxPerSeat > 0 && draft.hours >= maxPerSeat;
  const amount = new Intl.NumberFormat(i18n.language).format(totalHours * draft.rate);

  return (
    <tr className="border-b border-border bg-muted/30">
      <td colSpan={columns} className="p-2">
        <div className="flex flex-wrap items-end gap-2">
          <label className="flex min-w-[160px] flex-1 flex-col gap-1 text-xs text-muted-foreground">
            {t("colRole")}
            <input
              autoFocus
              aria-label={t("colRole")}
              className={numberField}
              value={typed.role}
              placeholder={isNew ? t("rolePlaceholder") : undefined}
              onChange={(e) => setTyped({ ...typed, role: e.target.value })}
            />
          </label>
          <label className="flex w-20 flex-col gap-1 text-xs text-muted-foreground">
            {t("seatsLabel")}
            <input type="number" min={1} step={1} aria-label={t("seatsLabel")} className={numberField} value={typed.quantity} onChange={(e) => setTyped({ ...typed, quantity: e.target.value })} />
          </label>
          <label className="flex w-28 flex-col gap-1 text-xs text-muted-foreground">
            {t("colRate")}
            <RateInput symbol={symbol} value={typed.rate} onChange={(rate) => setTyped({ ...typed, rate })} />
          </label>
          <label className="flex w-28 flex-col gap-1 text-xs text-muted-foreground">
            {t("hoursPerSeatLabel")}
            <span className="flex items-center gap-1">
              <input
                type="number"
                min={0}
                max={maxPerSeat > 0 ? maxPerSeat : undefined}
                step={1}
                aria-label={t("hoursPerSeatLabel")}
                className={numberField}
                value={typed.hours}
                onChange={(e) => setTyped({ ...typed, hours: e.target.value === "" ? "" : String(clampHours(readNumber(e.target.value), maxPerSeat)) })}
              />
              <span className="text-foreground">{t("common:hoursAbbrev")}</span>
            </span>
          </label>
          <div className="flex flex-col gap-1 text-xs text-muted-foreground">
            <span className="tabular-nums text-foreground">
              {formatHours(totalHours)} · {symbol}
              {amount}
            </span>
            {maxPerSeat > 0 ? (
              <span className={cn(atMax && "text-amber-600")}>{t("hoursPerSeatMaxHint", { max: maxPerSeat, days: calendarDays })}</span>
            ) : null}
          </div>
          <span className="ml-auto inline-flex gap-1">
            <button type="button" className={iconButton} aria-label={t("common:cancel")} onClick={onCancel} disabled={saving}>
              <X className="h-3.5 w-3.5" aria-hidden />
            </button>
            <button type="button" className={iconButton} aria-label={t("common:save")} onClick={() => onSave(draft)} disabled={saving}>
              <Check className="h-3.5 w-3.5" aria-hidden />
            </button>
          </span>
        </div>
      </td>
    </tr>
  );
}
