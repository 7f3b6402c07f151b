// Fields of the task and subtask dialogs: the priority, the estimate with
// what the dates and the role's budget say about it, and the detection
// keywords of a task.
import { useTranslation } from "react-i18next";

import { COLOR_PALETTE_BY_ID, type PaletteColorId } from "../../../../lib/palette";
import { field } from "../../../../ui/design/recipes";
import { SelectField } from "../../../../ui/selects/select-field";
import type { RoleWorkItem } from "../assigned-hours";
import { ErrorLine, FieldCaption, HintLine, WarningLine } from "./form-parts";
import {
  ESTIMATE_STEP,
  PRIORITIES,
  enteredEstimate,
  keywordWarnings,
  overRemaining,
  remainingHours,
  type EstimateProblem,
  type Priority,
  type RoleMode,
  type TaskFormValues,
} from "./task-form";

const PRIORITY_COLOR: Record<Priority, PaletteColorId> = { critical: "terracotta", high: "amber", medium: "dusty", low: "slate" };
const PRIORITY_TEXT: Record<Priority, [string, string]> = {
  critical: ["criticalOption", "Critical"],
  high: ["highOption", "High"],
  medium: ["mediumOption", "Medium"],
  low: ["lowOption", "Low"],
};

export function PriorityField({ id, value, onChange }: { id: string; value: Priority; onChange: (value: Priority) => void }) {
  const { t } = useTranslation("tasks");
  return (
    <SelectField
      id={id}
      label={t("priorityLabel", { defaultValue: "Priority:" })}
      value={value}
      onChange={(next) => onChange(next as Priority)}
      options={PRIORITIES.map((p) => ({
        value: p,
        label: t(PRIORITY_TEXT[p][0], { defaultValue: PRIORITY_TEXT[p][1] }),
        triangleColor: COLOR_PALETTE_BY_ID[PRIORITY_COLOR[p]].hex,
      }))}
    />
  );
}

export type EstimateFieldProps = {
  id: string;
  values: TaskFormValues;
  maxHours: number | null;
  businessDays: number | null;
  problem: EstimateProblem | null;
  mode: RoleMode | null;
  allTasks: readonly RoleWorkItem[];
  allSubtasks: readonly RoleWorkItem[];
  onChange: (text: string) => void;
};

export function EstimateField({ id, values, maxHours, businessDays, problem, mode, allTasks, allSubtasks, onChange }: EstimateFieldProps) {
  const { t } = useTranslation("tasks");
  const role = mode ? values.resource_role : "";
  const line = role ? mode?.lines.find((l) => l.role === role) : undefined;
  const over = line ? overRemaining(remainingHours(line, allTasks, allSubtasks), enteredEstimate(values.estimated_hours)) : null;
  return (
    <div className="flex flex-col gap-1.5">
      <FieldCaption htmlFor={id}>{t("estimatedHoursLabel", { defaultValue: "Estimated Hours" })}</FieldCaption>
      <input
        id={id}
        type="number"
        inputMode="decimal"
        min={0}
        step={ESTIMATE_STEP}
        max={maxHours ?? undefined}
        placeholder="0"
        aria-invalid={problem ? true : undefined}
        className={field}
        value={values.estimated_hours}
        onChange={(e) => onChange(e.target.value)}
      />
      {problem ? (
        <ErrorLine>
          {maxHours === null
            ? t("estimateRangeError", { defaultValue: "Enter 0 or more hours, in steps of 0.5" })
            : t("estimateRangeMaxError", { max: maxHours, defaultValue: "Enter 0 to {{max}} hours, in steps of 0.5" })}
        </ErrorLine>
      ) : null}
      {businessDays !== null ? (
        <HintLine>
          {t("suggestedBusinessDaysHint", { days: businessDays, defaultValue: "Suggested: {{days}} business days × 8h" })}
          {maxHours !== null ? ` ${t("maxHoursHint", { hours: maxHours, defaultValue: "(max {{hours}}h)" })}` : ""}
        </HintLine>
      ) : null}
      {over !== null ? (
        <WarningLine>{t("exceedsRemainingBudgetHint", { role, hours: over.toFixed(1), defaultValue: "Exceeds remaining budget for {{role}} by {{hours}}h" })}</WarningLine>
      ) : null}
    </div>
  );
}

// Product and tool names, the same in every language.
const KEYWORDS_EXAMPLE = "play console, minisign";

export function KeywordsField({ id, value, title, onChange }: { id: string; value: string; title: string; onChange: (value: string) => void }) {
  const { t } = useTranslation("tasks");
  const warnings = keywordWarnings(value, title);
  return (
    <div className="flex flex-col gap-1.5">
      <FieldCaption htmlFor={id}>{t("detectionKeywordsLabel", { defaultValue: "Detection keywords" })}</FieldCaption>
      <input id={id} className={field} placeholder={KEYWORDS_EXAMPLE} value={value} onChange={(e) => onChange(e.target.value)} />
      <HintLine>
        {t("detectionKeywordsHint", {
          defaultValue:
            "Words that mean someone is working on THIS task — separate them with commas. Unlike a project’s websites and apps, which only suggest, these can book the time outright, so keep them specific to this task.",
        })}
      </HintLine>
      {warnings.inert.length > 0 ? (
        <WarningLine>
          {t("detectionKeywordsInertHint", {
            words: warnings.inert.join(", "),
            defaultValue: "Ignored by the matcher: {{words}}. Every word must be at least 4 letters and not already in the title.",
          })}
        </WarningLine>
      ) : null}
      {warnings.overCap ? <WarningLine>{t("detectionKeywordsCapHint", { defaultValue: "Only the first 20 entries are saved." })}</WarningLine> : null}
    </div>
  );
}
