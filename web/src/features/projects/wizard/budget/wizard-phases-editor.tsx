// The phases of a phased budget, one card each: name and cost in the header,
// and, unfolded, the phase's dates (kept in sequence and inside the
// project), its day counts, and its fixed price or its own resource rows.
import { ChevronDown, ChevronRight, Plus } from "lucide-react";
import { useTranslation } from "react-i18next";

import { buttonSecondary, card, field, iconButton, segmentedActive, segmentedOption, segmentedTrack } from "../../../../ui/design/recipes";
import { DatePicker } from "../../../../ui/pickers/date-picker";
import { cn } from "../../../../lib/cn";
import { formatMoney } from "../../../../lib/money-format";
import {
  addResourceRow,
  countBusinessDays,
  countCalendarDays,
  emptyPhase,
  inputNumber,
  phaseCost,
  removePhase,
  removeResourceRow,
  resourceHourLimits,
  sequenceDateBounds,
  updateResourceRow,
  type PhaseBudgetType,
  type RoleRate,
  type WizardPhase,
} from "../../wizard-budget";
import { newWizardRowId } from "../wizard-state";
import { NumberField } from "./number-field";
import { ResourceRowsEditor } from "./resource-rows-editor";
import { RemoveButton } from "./remove-button";

export type WizardPhasesEditorProps = {
  phases: readonly WizardPhase[];
  onChange: (phases: WizardPhase[]) => void;
  projectStart: string;
  projectEnd: string;
  currency: string;
  ratesByRole: readonly RoleRate[];
  roleOptions: readonly string[];
  rolesLoading: boolean;
};

const PHASE_TYPES: ReadonlyArray<[PhaseBudgetType, string]> = [
  ["resource", "wizardResourceBased"],
  ["fixed", "wizardFixedPrice"],
];

export function WizardPhasesEditor({ phases, onChange, projectStart, projectEnd, currency, ratesByRole, roleOptions, rolesLoading }: WizardPhasesEditorProps) {
  const { t } = useTranslation("projects");
  const code = currency.toUpperCase();
  const change = (index: number, patch: Partial<WizardPhase>) =>
    onChange(phases.map((phase, at) => (at === index ? { ...phase, ...patch } : phase)));

  return (
    <div className="flex flex-col gap-3">
      {phases.map((phase, index) => {
        const bounds = sequenceDateBounds(phases, index, (p) => p.start_date, (p) => p.end_date, projectStart, projectEnd);
        const limits = resourceHourLimits(phase.start_date, phase.end_date);
        const Fold = phase.expanded ? ChevronDown : ChevronRight;
        return (
          <div key={phase.id} className={cn(card, "flex flex-col gap-3 p-3")}>
            <div className="flex items-center gap-2">
              <button
                type="button"
                className={iconButton}
                aria-expanded={phase.expanded}
                aria-label={t("wizardTogglePhase")}
                title={t("wizardTogglePhase")}
                onClick={() => change(index, { expanded: !phase.expanded })}
              >
                <Fold aria-hidden="true" className="h-4 w-4" />
              </button>
              <input
                type="text"
                value={phase.name}
                placeholder={t("wizardPhaseNamePlaceholder", { index: index + 1 })}
                aria-label={t("wizardPhaseNamePlaceholder", { index: index + 1 })}
                className={cn(field, "flex-1")}
                onChange={(event) => change(index, { name: event.target.value })}
              />
              <span className="shrink-0 text-sm font-semibold tabular-nums">{formatMoney(phaseCost(phase), code)}</span>
              <RemoveButton label={t("wizardRemovePhase")} disabled={phases.length <= 1} onClick={() => onChange(removePhase(phases, index))} />
            </div>
            {phase.expanded ? (
              <div className="flex flex-col gap-3 pl-10">
                <div className="grid grid-cols-2 gap-3">
                  <label htmlFor={`${phase.id}-start`} className="flex flex-col gap-1.5 text-sm font-medium text-foreground">
                    {t("startDateLabel")}
                    <DatePicker id={`${phase.id}-start`} value={phase.start_date} min={bounds.start.min} max={bounds.start.max} onChange={(value) => change(index, { start_date: value })} />
                  </label>
                  <label htmlFor={`${phase.id}-end`} className="flex flex-col gap-1.5 text-sm font-medium text-foreground">
                    {t("endDateLabel")}
                    <DatePicker id={`${phase.id}-end`} value={phase.end_date} min={bounds.end.min} max={bounds.end.max} onChange={(value) => change(index, { end_date: value })} />
                  </label>
                </div>
                {phase.start_date && phase.end_date ? (
                  <p className="text-xs text-muted-foreground">
                    {t("wizardBusinessDays", {
                      business: countBusinessDays(phase.start_date, phase.end_date),
                      calendar: countCalendarDays(phase.start_date, phase.end_date),
                    })}
                  </p>
                ) : null}
                <div className="flex flex-col gap-1.5">
                  <span className="text-sm font-medium text-foreground">{t("phaseBudgetTypeLabel")}</span>
                  <div className={cn(segmentedTrack, "self-start")} role="group" aria-label={t("phaseBudgetTypeLabel")}>
                    {PHASE_TYPES.map(([value, label]) => (
                      <button
                        key={value}
                        type="button"
                        aria-pressed={phase.budget_type === value}
                        className={cn(segmentedOption, phase.budget_type === value && segmentedActive)}
                        onClick={() => change(index, { budget_type: value })}
                      >
                        {t(label)}
                      </button>
                    ))}
                  </div>
                </div>
                {phase.budget_type === "fixed" ? (
                  <label className="flex max-w-xs flex-col gap-1.5 text-sm font-medium text-foreground">
                    {t("wizardFixedCost", { currency: code })}
                    <NumberField value={phase.fixed_cost} placeholder="0" onChange={(typed) => change(index, { fixed_cost: Math.max(0, inputNumber(typed)) })} />
                  </label>
                ) : (
                  <ResourceRowsEditor
                    resources={phase.resources}
                    currency={currency}
                    hourLimits={limits}
                    roleOptions={roleOptions}
                    rolesLoading={rolesLoading}
                    onUpdate={(row, fieldName, value) =>
                      change(index, { resources: updateResourceRow(phase.resources, row, fieldName, value, ratesByRole, limits) })
                    }
                    onAdd={() => change(index, { resources: addResourceRow(phase.resources, newWizardRowId) })}
                    onRemove={(row) => change(index, { resources: removeResourceRow(phase.resources, row) })}
                  />
                )}
              </div>
            ) : null}
          </div>
        );
      })}
      <button type="button" className={cn(buttonSecondary, "self-start")} onClick={() => onChange([...phases, emptyPhase(newWizardRowId)])}>
        <Plus aria-hidden="true" className="h-4 w-4" />
        {t("wizardAddPhase")}
      </button>
    </div>
  );
}
