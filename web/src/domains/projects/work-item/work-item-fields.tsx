// The dialog's local copy of the item's editable fields, the estimate's
// ceiling from the dates, and the date field that saves on picking.
import { useState } from "react";

import type { Milestone, Subtask, Task } from "../../../api/records/work";
import { calendarDaysInclusive } from "../../../lib/calendar-days";
import { finiteOrZero } from "../../../lib/finite-number";
import { DatePicker } from "../../../ui/pickers/date-picker";
import type { WorkItemType } from "./work-item-figures";

export type LocalCopy = {
  title: string;
  description: string;
  statusId: string;
  statusName: string;
  startDate: string;
  dueDate: string;
  priority: string;
  assigneeId: string;
  assigneeName: string;
  resourceRole: string;
  estimatedHours: number;
  actualHours: number;
};

const text = (value: unknown) => (value == null ? "" : String(value));

// Dates are kept as their calendar day, the form the date picker edits.
const day = (value: unknown) => text(value).slice(0, 10);

export function localCopyOf(type: WorkItemType, item: Task | Subtask | Milestone): LocalCopy {
  const work = type === "milestone" ? null : (item as Task | Subtask);
  return {
    title: text(item.title),
    description: text(item.description),
    statusId: text(item.status_id),
    statusName: text(item.status_name ?? (item as Task).status_details?.name),
    startDate: day(item.start_date),
    dueDate: day(item.due_date),
    priority: work ? text((work as Task).priority ?? "medium") : "",
    assigneeId: work ? text(work.assignee_id) : "",
    assigneeName: work ? text(work.assignee_name) : "",
    resourceRole: work ? text(work.resource_role) : "",
    estimatedHours: work ? finiteOrZero(work.estimated_hours) : 0,
    actualHours: work ? finiteOrZero(work.actual_hours) : 0,
  };
}

// Every hour of every day from the start to the due date, both included;
// none without both dates or when the start comes after the due date.
export function estimateCeiling(startDate: string, dueDate: string): number | null {
  const days = calendarDaysInclusive(startDate, dueDate);
  return days > 0 ? days * 24 : null;
}

export type DateFieldProps = {
  value: string;
  label: string;
  min?: string;
  max?: string;
  readOnly: boolean;
  onSave: (value: string) => Promise<unknown>;
};

export function DateField({ value, label, min, max, readOnly, onSave }: DateFieldProps) {
  const [saving, setSaving] = useState(false);
  return (
    <div aria-label={label} role="group">
      <DatePicker
        value={value}
        min={min ? min.slice(0, 10) : undefined}
        max={max ? max.slice(0, 10) : undefined}
        disabled={readOnly || saving}
        clearable={false}
        onChange={(next) => {
          if (saving || next === value) return;
          setSaving(true);
          void onSave(next).finally(() => setSaving(false));
        }}
      />
    </div>
  );
}
