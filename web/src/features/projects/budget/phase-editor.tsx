// `PhaseEditor`: a phase of the phases card being added or changed, priced
// as a fixed cost or as role lines. The draft is the editor's own; the card
// checks and saves it.
import { Plus, Trash2 } from "lucide-react";
import { useId } from "react";
import { useTranslation } from "react-i18next";

import { buttonSecondary, field, iconButton } from "../../../ui/design/recipes";
import { DatePicker } from "../../../ui/pickers/date-picker";
import { CancelConfirmActions } from "../../../ui/dialogs/cancel-confirm-actions";
import { formatHours } from "../../../lib/format-duration";
import { calendarDaysInclusive } from "../../../lib/calendar-days";
import { HOURS_PER_CALENDAR_DAY } from "../../../domains/projects/budget/phase-hours";
import type { PhaseBudgetKind } from "./budget-record";
import { clampHours, readNumber, readSeats } from "./budget-figures";
import { numberField } from "./budget-card";
import { RateInput } from "./rate-input";
import { emptyPhaseResource, resourcesCost, resourcesHours, type PhaseDraft, type PhaseResourceDraft } from "./phase-drafts";

export type PhaseEditorProps = {
  draft: PhaseDraft;
  onChange: (draft: PhaseDraft) => void;
  symbol: string;
  money: (amount: number) => string;
  saving: boolean;
  onCancel: () => void;
  onSave: () => void;
};

const label = "flex flex-col gap-1 text-xs font-medium text-muted-foreground";

export function PhaseEditor({ draft, onChange, symbol, money, saving, onCancel, onSave }: PhaseEditorProps) {
  const { t } = useTranslation("projects");
  const ids = useId();
  const change = (next: Partial<PhaseDraft>) => onChange({ ...draft, ...next });

  return (
    <li className="flex flex-col gap-3 rounded-md border border-primary/40 bg-muted/30 p-3" aria-label={draft.phase_name || t("addPhaseBtn")}>
      <div className="grid grid-cols-1 gap-3 @min-[640px]/page:grid-cols-2">
        <label className={label}>
          {t("phaseNameLabel")}
          <input autoFocus className={field} value={draft.phase_name} placeholder={t("phaseNamePlaceholder")} onChange={(e) => change({ phase_name: e.target.value })} />
        </label>
        <label className={label}>
          {t("phaseTypeLabel")}
          <select className={field} value={draft.budget_type} onChange={(e) => change({ budget_type: e.target.value as PhaseBudgetKind })}>
            <option value="fixed">{t("phaseTypeFixed")}</option>
            <option value="resource">{t("phaseTypeResource")}</option>
          </select>
        </label>
        <div className={label}>
          <label htmlFor={`${ids}-start`}>{t("startDateLabel")}</label>
          <DatePicker id={`${ids}-start`} value={draft.start_date} max={draft.end_date || undefined} clearable onChange={(value) => change({ start_date: value })} />
        </div>
        <div className={label}>
          <label htmlFor={`${ids}-end`}>{t("endDateLabel")}</label>
          <DatePicker id={`${ids}-end`} value={draft.end_date} min={draft.start_date || undefined} clearable onChange={(value) => change({ end_date: value })} />
        </div>
      </div>
      {draft.budget_type === "fixed" ? (
        <label className={`${label} max-w-xs`}>
          {t("fixedCostLabel")}
          <span className="flex items-center gap-2">
            <span className="text-sm text-foreground">{symbol}</span>
            <input
              type="number"
              min={0}
              step={1}
              aria-label={t("fixedCostLabel")}
              className={numberField}
              value={draft.fixed_cost}
              onChange={(e) => change({ fixed_cost: Math.max(0, readNumber(e.target.value)) })}
            />
          </span>
        </label>
      ) : (
        <PhaseResourcesEditor draft={draft} onChange={(resources) => change({ resources })} symbol={symbol} money={money} />
      )}
      <CancelConfirmActions onCancel={onCancel} cancelDisabled={saving} confirmLabel={t("common:save")} confirmDisabled={saving} onConfirm={onSave} />
    </li>
  );
}

type ResourcesProps = { draft: PhaseDraft; onChange: (resources: PhaseResourceDraft[]) => void; symbol: string; money: (amount: number) => string };

function PhaseResourcesEditor({ draft, onChange, symbol, money }: ResourcesProps) {
  const { t } = useTranslation("projects");
  const days = calendarDaysInclusive(draft.start_date, draft.end_date);
  const limit = days * HOURS_PER_CALENDAR_DAY;
  const lines = draft.resources;
  const set = (index: number, next: Partial<PhaseResourceDraft>) => onChange(lines.map((line, i) => (i === index ? { ...line, ...next } : line)));

  return (
    <div className="flex flex-col gap-2">
      <div className="flex flex-wrap items-center justify-between gap-2 text-xs">
        <span className="font-semibold text-foreground">
          {t("phaseResourcesLabel")}
          {limit > 0 ? <span className="ml-2 font-normal text-muted-foreground">{t("hoursPerSeatMaxHint", { max: limit, days })}</span> : null}
        </span>
        <span className="tabular-nums text-muted-foreground">
          {formatHours(resourcesHours(lines))} · {money(resourcesCost(lines))}
        </span>
      </div>
      {lines.length === 0 ? <p className="text-xs text-muted-foreground">{t("phaseNoResourcesYet")}</p> : null}
      {lines.map((line, index) => (
        <div key={index} className="flex flex-wrap items-end gap-2">
          <label className={`${label} min-w-[140px] flex-1`}>
            {t("colRole")}
            <input aria-label={t("colRole")} className={numberField} value={line.role} placeholder={t("rolePlaceholder")} onChange={(e) => set(index, { role: e.target.value })} />
          </label>
          <label className={`${label} w-20`}>
            {t("seatsLabel")}
            <input type="number" min={1} step={1} aria-label={t("seatsLabel")} className={numberField} value={line.quantity} onChange={(e) => set(index, { quantity: readSeats(e.target.value) })} />
          </label>
          <label className={`${label} w-28`}>
            {t("colRate")}
            <RateInput symbol={symbol} value={line.rate} onChange={(typed) => set(index, { rate: Math.max(0, readNumber(typed)) })} />
          </label>
          <label className={`${label} w-24`}>
            {t("hoursPerSeatLabel")}
            <input
              type="number"
              min={0}
              max={limit > 0 ? limit : undefined}
              step={1}
              aria-label={t("hoursPerSeatLabel")}
              className={numberField}
              value={line.hours}
              onChange={(e) => set(index, { hours: clampHours(readNumber(e.target.value), limit) })}
            />
          </label>
          <span className="pb-2 text-xs tabular-nums text-foreground">{money(line.rate * line.hours * line.quantity)}</span>
          <button type="button" className={iconButton} aria-label={t("removeResourceBtn")} onClick={() => onChange(lines.filter((_l, i) => i !== index))}>
            <Trash2 className="h-3.5 w-3.5" aria-hidden />
          </button>
        </div>
      ))}
      <div>
        <button type="button" className={buttonSecondary} onClick={() => onChange([...lines, emptyPhaseResource()])}>
          <Plus className="h-3.5 w-3.5" aria-hidden />
          {t("addResourceBtn")}
        </button>
      </div>
    </div>
  );
}
