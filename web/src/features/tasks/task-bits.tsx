// Small pieces the list, the board and the timeline draw alike: status
// labels, due dates, progress bars, assignee chips and cut descriptions.
import { format } from "date-fns";
import type { TFunction } from "i18next";
import { useTranslation } from "react-i18next";

import { Tooltip } from "../../ui/blocks/tooltip";
import { AssigneeDetails, useHoverPlacement } from "../../domains/projects/work-item/work-item-assignee";
import { initialsOf } from "../../domains/projects/work-item/work-item-figures";
import { cn } from "../../lib/cn";
import { dateLocale } from "../../lib/date-locale";
import { calendarDay } from "./task-dates";
import { useTasksContext } from "./tasks-context";
import { statusLabelKey, type ProgressTone } from "./task-view-rules";
import { ProgressTrack } from "../../ui/blocks/progress-track";

export function statusLabel(name: string, t: TFunction): string {
  const key = statusLabelKey(name);
  return key ? t(`common:${key}`) : name;
}

// A service date as its calendar day in the given pattern, or null.
export function formatDay(value: string | null | undefined, pattern: string): string | null {
  const day = calendarDay(value);
  if (!day) return null;
  const [y, m, d] = day.split("-").map(Number) as [number, number, number];
  return format(new Date(y, m - 1, d), pattern, { locale: dateLocale() });
}

const TONE_CLASS: Record<ProgressTone, string> = {
  completed: "bg-productive",
  strong: "bg-primary",
  middle: "bg-amber-500",
  low: "bg-muted-foreground/50",
};

export function ProgressBar({ percent, tone, className }: { percent: number; tone: ProgressTone; className?: string }) {
  return <ProgressTrack percent={percent} className={className} fillClassName={TONE_CLASS[tone]} />;
}

export function DueDate({ due, start, overdue, pattern }: { due: string; start?: string; overdue: boolean; pattern: string }) {
  const { t } = useTranslation("tasks");
  const shown = formatDay(due, pattern);
  if (!shown) return <span className="text-muted-foreground">--</span>;
  const started = formatDay(start, "MMM d, yyyy");
  const content = (
    <div className="space-y-0.5 text-xs">
      <div>{formatDay(due, "MMM d, yyyy")}</div>
      {overdue ? <div className="text-destructive">{t("overdueHint")}</div> : null}
      {started ? <div>{t("startedOn", { date: started })}</div> : null}
    </div>
  );
  return (
    <Tooltip content={content}>
      <span className={cn("whitespace-nowrap tabular-nums", overdue ? "font-medium text-destructive" : "text-foreground")}>{shown}</span>
    </Tooltip>
  );
}

export function AssigneeChip({ id, name, compact = false }: { id: string; name: string; compact?: boolean }) {
  const { employeeDetails } = useTasksContext();
  const hover = useHoverPlacement();
  if (!name) return <span className="text-xs text-muted-foreground">—</span>;
  const details = employeeDetails(id);
  return (
    <Tooltip variant="rich" placement={hover.placement} content={<AssigneeDetails details={{ name, ...details }} />}>
      <span ref={hover.ref} onMouseEnter={hover.measure} className="inline-flex min-w-0 items-center gap-1.5">
        <span className="flex h-6 w-6 shrink-0 items-center justify-center rounded-full bg-primary/15 text-[10px] font-semibold text-primary">
          {initialsOf(name, "")}
        </span>
        {compact ? null : <span className="truncate text-xs text-foreground">{name}</span>}
      </span>
    </Tooltip>
  );
}

export function cutText(text: string, limit: number): { shown: string; cut: boolean } {
  return text.length > limit ? { shown: `${text.slice(0, limit)}...`, cut: true } : { shown: text, cut: false };
}

export function DescriptionPreview({ title, text, limit }: { title: string; text: string; limit: number }) {
  const { t } = useTranslation("tasks");
  const { openDescription } = useTasksContext();
  if (!text) return null;
  const { shown, cut } = cutText(text, limit);
  return (
    <p className="truncate text-xs text-muted-foreground">
      {shown}
      {cut ? (
        <button
          type="button"
          className="ml-1 font-medium text-primary hover:underline"
          onClick={(e) => {
            e.stopPropagation();
            openDescription(title, text);
          }}
          onPointerDown={(e) => e.stopPropagation()}
        >
          {t("more")}
        </button>
      ) : null}
    </p>
  );
}
