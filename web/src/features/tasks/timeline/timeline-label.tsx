// One row of the timeline's label column: a task with its expand chevron,
// title and chips, or a subtask with its completion box, title and chips.
// Kept as drawn while only the chart's scale or scroll changes; its chips'
// texts come from the column's one translation.
import { ChevronDown, ChevronRight } from "lucide-react";
import { memo } from "react";

import { lightIcon } from "../../../ui/design/light-icon";
import { PriorityChip } from "../../../ui/status/priority-badge";
import type { ChipLabels } from "../../../domains/projects/chip-labels";
import { StatusChip } from "../../../domains/projects/status-badge";
import { cn } from "../../../lib/cn";
import { ROW_HEIGHT } from "../../../lib/timeline/timeline-geometry";
import type { SubtaskItem, TaskRow } from "../task-rows";
import type { TimelineRow } from "./timeline-geometry";

// Drawn in every row: the light form of each icon.
const ChevronDownIcon = lightIcon(ChevronDown);
const ChevronRightIcon = lightIcon(ChevronRight);

export type TimelineLabelProps = {
  line: TimelineRow;
  expanded: boolean;
  colorMap: Readonly<Record<string, string>>;
  onToggle: (id: string) => void;
  openTask: (row: TaskRow) => void;
  openSubtask: (row: TaskRow, subtask: SubtaskItem) => void;
  labels: ChipLabels;
};

export const TimelineLabel = memo(function TimelineLabel({ line, expanded, colorMap, onToggle, openTask, openSubtask, labels }: TimelineLabelProps) {
  if (line.kind === "task") {
    return (
      <div data-timeline-label="" className="flex items-center gap-1.5 border-b border-border px-2" style={{ height: ROW_HEIGHT }}>
        {line.expandable ? (
          <button type="button" aria-expanded={expanded} aria-label={line.row.title} className="text-muted-foreground" onClick={() => onToggle(line.row.id)}>
            {expanded ? <ChevronDownIcon aria-hidden="true" className="h-4 w-4" /> : <ChevronRightIcon aria-hidden="true" className="h-4 w-4" />}
          </button>
        ) : (
          <span className="w-4" />
        )}
        {/* Two lines, so the title gets the column's width and the chips their whole texts. */}
        <span className="flex min-w-0 flex-1 flex-col gap-0.5">
          <button type="button" title={line.row.title} className="truncate text-left text-sm leading-tight font-medium hover:underline" onClick={() => openTask(line.row)}>
            {line.row.title}
          </button>
          <span className="flex min-w-0 items-center gap-1">
            <StatusChip status={line.row.status_name} label={labels.status(line.row.status_name, "taskStatus")} color={colorMap[line.row.status_id] ?? colorMap[line.row.status_name.toLowerCase()]} category="taskStatus" size="sm" className="min-w-0 px-1.5 py-0 text-[10px]" />
            <PriorityChip priority={line.row.priority} label={labels.priority(line.row.priority)} className="shrink-0 px-1.5 py-0 text-[10px]" />
          </span>
        </span>
      </div>
    );
  }
  return (
    <div data-timeline-label="" className="flex items-center gap-1.5 border-b border-border bg-muted/20 pr-2 pl-8 text-xs" style={{ height: ROW_HEIGHT }}>
      <input type="checkbox" readOnly checked={line.subtask.is_completed} aria-label={line.subtask.title} className="pointer-events-none" />
      <span className="flex min-w-0 flex-1 flex-col gap-0.5">
        <button type="button" title={line.subtask.title} className={cn("truncate text-left leading-tight hover:underline", line.subtask.is_completed && "text-muted-foreground line-through")} onClick={() => openSubtask(line.row, line.subtask)}>
          {line.subtask.title}
        </button>
        <span className="flex min-w-0 items-center gap-1">
          <StatusChip status={line.subtask.status_name ?? ""} label={labels.status(line.subtask.status_name ?? "", "taskStatus")} color={colorMap[String(line.subtask.status_id ?? "")] ?? colorMap[(line.subtask.status_name ?? "").toLowerCase()]} category="taskStatus" size="sm" className="min-w-0 px-1.5 py-0 text-[10px]" />
          <PriorityChip priority={line.subtask.priority} label={labels.priority(line.subtask.priority)} className="shrink-0 px-1.5 py-0 text-[10px]" />
        </span>
      </span>
    </div>
  );
});
