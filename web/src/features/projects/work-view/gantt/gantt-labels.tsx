// The label column of the Gantt chart: one 44 px row per drawn row. A
// milestone row toggles its milestone wherever it is clicked; a task row
// has a chevron only when it has dated subtasks. A row is kept as drawn
// while only the chart's scale or scroll changes; its texts come from the
// column's one translation.
import { ChevronDown, ChevronRight } from "lucide-react";
import { memo } from "react";

import { lightIcon } from "../../../../ui/design/light-icon";
import { focusRing } from "../../../../ui/design/recipes";
import { PriorityChip } from "../../../../ui/status/priority-badge";
import type { ChipLabels } from "../../../../domains/projects/chip-labels";
import { StatusChip } from "../../../../domains/projects/status-badge";
import { cn } from "../../../../lib/cn";
import { ROW_HEIGHT } from "../../../../lib/timeline/timeline-geometry";
import { colorOf, type ColorMap } from "../work-model";
import { NO_COLOR, type GanttRow } from "./gantt-geometry";

const TASK_INDENT = 12;
const TASK_IN_MILESTONE_INDENT = 28;
const SUBTASK_INDENT = 44;

// Drawn in every row: the light form of each icon.
const ChevronDownIcon = lightIcon(ChevronDown);
const ChevronRightIcon = lightIcon(ChevronRight);

// The column's texts: its chips' and its chevrons'.
export type GanttLabelTexts = ChipLabels & { collapse: string; expand: string };

export type GanttLabelRowProps = {
  row: GanttRow;
  colors: ColorMap;
  toggleMilestone: (id: string) => void;
  toggleTask: (id: string) => void;
  texts: GanttLabelTexts;
};

function Chevron({ open }: { open: boolean }) {
  const Icon = open ? ChevronDownIcon : ChevronRightIcon;
  return <Icon aria-hidden="true" className="h-4 w-4 shrink-0 text-muted-foreground" />;
}

export const GanttLabelRow = memo(function GanttLabelRow({ row, colors, toggleMilestone, toggleTask, texts }: GanttLabelRowProps) {
  const title = row.item.title ?? "";
  const status = row.item.status_name ?? "";
  const color = colorOf(row.item, colors);
  const cell = "flex w-full items-center gap-1.5 border-b border-border/60 pr-2 text-left";

  if (row.kind === "milestone") {
    return (
      <button
        type="button"
        className={cn(cell, focusRing, "pl-2 hover:bg-muted/40")}
        style={{ height: ROW_HEIGHT }}
        aria-expanded={row.expanded}
        data-gantt-label={row.id}
        onClick={() => toggleMilestone(row.id)}
      >
        <Chevron open={row.expanded} />
        <span className="min-w-0 flex-1 truncate text-sm font-semibold" title={title}>
          {title}
        </span>
        {/* Grey is the chart's colour for "no status colour": the badge keeps its own then. */}
        {status ? <StatusChip status={status} label={texts.status(status)} color={color === NO_COLOR ? undefined : color} size="sm" className="shrink-0" /> : null}
      </button>
    );
  }

  // The title above its badges, so that neither crowds the other out of
  // the narrow column.
  const titled = (titleClass: string) => (
    <span className="flex min-w-0 flex-1 flex-col gap-0.5">
      <span className={cn("truncate", titleClass)} title={title}>
        {title}
      </span>
      <span className="flex min-w-0 items-center gap-1 overflow-hidden">
        {status ? <StatusChip status={status} label={texts.status(status, "taskStatus")} color={color} size="sm" category="taskStatus" className="shrink-0" /> : null}
        {row.item.priority ? <PriorityChip priority={row.item.priority} label={texts.priority(row.item.priority)} className="shrink-0" /> : null}
      </span>
    </span>
  );

  if (row.kind === "subtask") {
    return (
      <div className={cell} style={{ height: ROW_HEIGHT, paddingLeft: SUBTASK_INDENT }} data-gantt-label={row.id}>
        {titled("text-xs text-muted-foreground")}
      </div>
    );
  }

  return (
    <div className={cell} style={{ height: ROW_HEIGHT, paddingLeft: row.inMilestone ? TASK_IN_MILESTONE_INDENT : TASK_INDENT }} data-gantt-label={row.id}>
      {row.expandable ? (
        <button
          type="button"
          className={cn(focusRing, "-ml-1 rounded hover:bg-muted")}
          aria-expanded={row.expanded}
          aria-label={row.expanded ? texts.collapse : texts.expand}
          onClick={() => toggleTask(row.id)}
        >
          <Chevron open={row.expanded} />
        </button>
      ) : null}
      {titled("text-sm leading-tight")}
    </div>
  );
});
