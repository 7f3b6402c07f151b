// The tasks of one milestone (or of none) on the Structure step: a fold
// button with their count and hours against what the milestone's dates can
// hold, and, unfolded, one row per task.
import type { TFunction } from "i18next";
import { ChevronDown, ChevronRight, Plus } from "lucide-react";

import { field, focusRing } from "../../../../ui/design/recipes";
import { Select } from "../../../../ui/selects/select";
import { COLOR_PALETTE_BY_ID } from "../../../../lib/palette";
import { cn } from "../../../../lib/cn";
import { formatDuration, formatHours } from "../../../../lib/format-duration";
import type { WizardTask } from "../../presets";
import { NumberField } from "../budget/number-field";
import type { TaskField } from "./structure-plan";
import { RemoveButton } from "../budget/remove-button";

export type StructureTaskListProps = {
  tasks: readonly WizardTask[];
  open: boolean;
  onToggle: () => void;
  onAdd: () => void;
  onUpdate: (taskId: string, field: TaskField, value: string) => void;
  onRemove: (taskId: string) => void;
  t: TFunction;
  capacity: number | null;
};

export const PRIORITY_OPTIONS: ReadonlyArray<{ value: WizardTask["priority"]; key: string; color: string }> = [
  { value: "critical", key: "projects:criticalOption", color: COLOR_PALETTE_BY_ID.terracotta.hex },
  { value: "high", key: "projects:highOption", color: COLOR_PALETTE_BY_ID.amber.hex },
  { value: "medium", key: "projects:mediumOption", color: COLOR_PALETTE_BY_ID.dusty.hex },
  { value: "low", key: "projects:lowOption", color: COLOR_PALETTE_BY_ID.slate.hex },
];

export function StructureTaskList({ tasks, open, onToggle, onAdd, onUpdate, onRemove, t, capacity }: StructureTaskListProps) {
  const hours = tasks.reduce((sum, task) => sum + (Number.isFinite(task.estimated_hours) ? task.estimated_hours : 0), 0);
  const over = capacity !== null && hours > capacity;
  const Fold = open ? ChevronDown : ChevronRight;
  const priorities = PRIORITY_OPTIONS.map((option) => ({ value: option.value, label: t(option.key), triangleColor: option.color }));

  return (
    <div className="flex flex-col gap-2">
      <button
        type="button"
        aria-expanded={open}
        onClick={onToggle}
        className={cn(focusRing, "flex items-center gap-1.5 self-start rounded-md text-xs font-medium text-muted-foreground hover:text-foreground")}
      >
        <Fold aria-hidden="true" className="h-3.5 w-3.5" />
        <span>{tasks.length === 0 ? t("projects:presetNoTasks") : t("projects:presetTaskCount", { count: tasks.length })}</span>
        {hours > 0 ? (
          <span className={cn(over && "font-bold text-destructive")}>
            {"· "}
            {formatDuration(hours)}
            {capacity !== null ? ` / ${formatDuration(capacity)}` : null}
          </span>
        ) : null}
      </button>
      {over ? (
        <p className="text-xs text-destructive">{t("projects:wizardMilestoneOverCapacityShort", { capacity: formatHours(capacity) })}</p>
      ) : null}
      {open ? (
        <div className="flex flex-col gap-2">
          {tasks.map((task) => (
            <div key={task.id} className="grid grid-cols-[minmax(0,1fr)_8.5rem_5.5rem_2rem] items-center gap-2">
              <input
                type="text"
                value={task.title}
                placeholder={t("projects:presetTaskPlaceholder")}
                aria-label={t("projects:presetTaskPlaceholder")}
                className={field}
                onChange={(event) => onUpdate(task.id, "title", event.target.value)}
              />
              <Select
                value={task.priority}
                options={priorities}
                aria-label={t("projects:wizardTaskPriority")}
                onChange={(value) => onUpdate(task.id, "priority", value)}
              />
              <NumberField
                value={task.estimated_hours}
                step={0.5}
                placeholder={t("projects:presetTaskHours")}
                aria-label={t("projects:wizardTaskHoursLabel")}
                onChange={(typed) => onUpdate(task.id, "estimated_hours", typed)}
              />
              <RemoveButton label={t("projects:wizardRemoveTask")} onClick={() => onRemove(task.id)} />
            </div>
          ))}
        </div>
      ) : null}
      <button type="button" onClick={onAdd} className={cn(focusRing, "flex items-center gap-1.5 self-start rounded-md text-xs font-medium text-primary hover:underline")}>
        <Plus aria-hidden="true" className="h-3.5 w-3.5" />
        {t("projects:presetAddTask")}
      </button>
    </div>
  );
}
