// The second step of adding a template to a project: the dated milestones
// and tasks, each editable and removable, with each milestone's hours held
// against what its dates allow.
import { Clock, X } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { field, iconButton } from "../../../ui/design/recipes";
import { DatePicker } from "../../../ui/pickers/date-picker";
import { cn } from "../../../lib/cn";
import { formatDuration } from "../../../lib/format-duration";
import { milestoneCapacity } from "../presets";
import { overCapacityCount, reviewCounts, type ReviewMilestone, type ReviewRows, type ReviewTask } from "./apply-template";

export type ApplyTemplateReviewProps = { rows: ReviewRows; onRows: (rows: ReviewRows) => void };

const PICKER = "w-[122px] shrink-0";
// The narrow pickers have room for the day and month only, without a clear button.
const PICKER_FORMAT = "MMM d";

export function ApplyTemplateReview({ rows, onRows }: ApplyTemplateReviewProps) {
  const { t } = useTranslation("projects");
  const counts = reviewCounts(rows);
  const over = overCapacityCount(rows);

  const setMilestone = (id: string, change: Partial<ReviewMilestone>) =>
    onRows({ ...rows, milestones: rows.milestones.map((m) => (m.id === id ? { ...m, ...change } : m)) });
  const dropMilestone = (id: string) => {
    const { [id]: _dropped, ...tasksByMilestone } = rows.tasksByMilestone;
    onRows({ milestones: rows.milestones.filter((m) => m.id !== id), tasksByMilestone });
  };
  const setTasks = (id: string, tasks: ReviewTask[]) => onRows({ ...rows, tasksByMilestone: { ...rows.tasksByMilestone, [id]: tasks } });

  return (
    <div className="flex flex-col gap-3">
      <p className="text-sm text-muted-foreground">
        {`${t("applyTemplateReviewHint")} ${t("presetStructureLine", { milestones: counts.milestones, tasks: counts.tasks })}`}
      </p>
      {over > 0 ? <p className="rounded-md bg-destructive/10 px-3 py-2 text-sm text-destructive">{t("applyTemplateOverCapacity", { count: over })}</p> : null}
      {counts.milestones === 0 && counts.tasks === 0 ? (
        <p className="py-6 text-center text-sm text-muted-foreground">{t("applyTemplateEmpty")}</p>
      ) : (
        <div className="flex max-h-[46vh] flex-col gap-3 overflow-y-auto pr-1">
          {rows.milestones.map((milestone) => {
            const tasks = rows.tasksByMilestone[milestone.id] ?? [];
            const capacity = milestoneCapacity(milestone, tasks);
            const setTask = (id: string, change: Partial<ReviewTask>) => setTasks(milestone.id, tasks.map((task) => (task.id === id ? { ...task, ...change } : task)));
            return (
              <section key={milestone.id} className="flex flex-col gap-2 rounded-md border border-border p-3" aria-label={milestone.title}>
                <div className="flex items-center gap-2">
                  <input
                    className={cn(field, "min-w-0 flex-1 font-medium")}
                    aria-label={t("applyTemplateMilestoneTitle")}
                    value={milestone.title}
                    onChange={(e) => setMilestone(milestone.id, { title: e.target.value })}
                  />
                  <DatePicker className={PICKER} displayFormat={PICKER_FORMAT} clearable={false} value={milestone.start_date} onChange={(start_date) => setMilestone(milestone.id, { start_date })} />
                  <DatePicker
                    className={PICKER}
                    displayFormat={PICKER_FORMAT} clearable={false}
                    value={milestone.due_date}
                    min={milestone.start_date || undefined}
                    onChange={(due_date) => setMilestone(milestone.id, { due_date })}
                  />
                  <RemoveButton label={t("common:remove")} onClick={() => dropMilestone(milestone.id)} />
                </div>
                {capacity.capacity !== null ? (
                  <p className={cn("flex items-center gap-1.5 text-xs", capacity.over ? "text-destructive" : "text-muted-foreground")}>
                    <Clock aria-hidden="true" className="h-3.5 w-3.5" />
                    {`${formatDuration(capacity.hours)} / ${formatDuration(capacity.capacity)}`}
                  </p>
                ) : null}
                {tasks.map((task) => (
                  <div key={task.id} className="flex items-center gap-2 pl-4">
                    <input
                      className={cn(field, "min-w-0 flex-1")}
                      aria-label={t("applyTemplateTaskTitle")}
                      value={task.title}
                      onChange={(e) => setTask(task.id, { title: e.target.value })}
                    />
                    <HoursInput label={t("estimatedHours")} value={task.estimated_hours} onChange={(estimated_hours) => setTask(task.id, { estimated_hours })} />
                    <DatePicker className={PICKER} displayFormat={PICKER_FORMAT} clearable={false} value={task.start_date} onChange={(start_date) => setTask(task.id, { start_date })} />
                    <DatePicker
                      className={PICKER}
                      displayFormat={PICKER_FORMAT} clearable={false}
                      value={task.due_date}
                      min={task.start_date || undefined}
                      onChange={(due_date) => setTask(task.id, { due_date })}
                    />
                    <RemoveButton label={t("common:remove")} onClick={() => setTasks(milestone.id, tasks.filter((other) => other.id !== task.id))} />
                  </div>
                ))}
              </section>
            );
          })}
        </div>
      )}
    </div>
  );
}

// Keeps the text as typed (a half-typed "1." included) and reports hours,
// anything that is not a number of at least 0 counting 0.
function HoursInput({ label, value, onChange }: { label: string; value: number; onChange: (hours: number) => void }) {
  const [text, setText] = useState(value === 0 ? "" : String(value));
  return (
    <input
      type="number"
      min={0}
      className={cn(field, "w-[60px] px-2")}
      aria-label={label}
      title={label}
      value={text}
      onChange={(e) => {
        setText(e.target.value);
        const hours = Number(e.target.value);
        onChange(e.target.value.trim() !== "" && Number.isFinite(hours) && hours >= 0 ? hours : 0);
      }}
    />
  );
}

function RemoveButton({ label, onClick }: { label: string; onClick: () => void }) {
  return (
    <button type="button" className={cn(iconButton, "border-transparent bg-transparent")} aria-label={label} title={label} onClick={onClick}>
      <X aria-hidden="true" className="h-4 w-4" />
    </button>
  );
}
