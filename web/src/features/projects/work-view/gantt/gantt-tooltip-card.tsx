// The hover card of a Gantt bar: title, status and priority, the dates,
// the assignee, actual over estimated hours and the hint that a click edits.
// Dates are written in English, like the month names of the chart.
import { format } from "date-fns";
import { useTranslation } from "react-i18next";

import { translateSystemLabel } from "../../../../api/records/system-labels";
import { formatDuration } from "../../../../lib/format-duration";
import { readDay } from "../../../../lib/timeline/timeline-geometry";

export type GanttTooltipCardProps = {
  title: string;
  statusName?: string;
  priority?: string;
  startDate?: string;
  dueDate?: string;
  assigneeName?: string;
  actualHours?: number;
  estimatedHours?: number;
};

// "MMM d, yyyy" of the calendar day a date text names; "?" without one.
export function tooltipDate(value: string | undefined): string {
  const day = readDay(value);
  if (day === null) return "?";
  const utc = new Date(day * 86_400_000);
  return format(new Date(utc.getUTCFullYear(), utc.getUTCMonth(), utc.getUTCDate()), "MMM d, yyyy");
}

const capitalised = (text: string) => text.charAt(0).toUpperCase() + text.slice(1);
const given = (hours: number | undefined): hours is number => typeof hours === "number" && Number.isFinite(hours);

export function GanttTooltipCard({ title, statusName, priority, startDate, dueDate, assigneeName, actualHours, estimatedHours }: GanttTooltipCardProps) {
  const { t } = useTranslation("common");
  const statusLine = [
    statusName ? `${t("status", { defaultValue: "Status" })}: ${translateSystemLabel(statusName, "taskStatus")}` : "",
    // Written like the priority chips, capitalised where no text is known.
    priority ? t(`priority${capitalised(priority.toLowerCase())}`, { defaultValue: capitalised(priority) }) : "",
  ]
    .filter(Boolean)
    .join(" · ");
  const hasDates = readDay(startDate) !== null || readDay(dueDate) !== null;
  const hours = given(actualHours) || given(estimatedHours) ? `${formatDuration(actualHours ?? 0)} / ${formatDuration(estimatedHours ?? 0)}` : "";
  return (
    <div className="max-w-[260px] min-w-[180px] space-y-0.5 rounded-md border border-border bg-card px-3 py-2 text-xs text-card-foreground shadow-floating">
      <p className="font-semibold break-words">{title}</p>
      {statusLine ? <p className="text-muted-foreground">{statusLine}</p> : null}
      {hasDates ? <p>{`${tooltipDate(startDate)} → ${tooltipDate(dueDate)}`}</p> : null}
      {assigneeName ? <p>{`${t("timelineAssignee", { defaultValue: "Assignee" })}: ${assigneeName}`}</p> : null}
      {hours ? <p className="tabular-nums">{hours}</p> : null}
      <p className="text-[10px] text-muted-foreground italic">{t("clickToEdit", { defaultValue: "Click to edit" })}</p>
    </div>
  );
}
