// How an employee's productive and overtime time of a day or period was
// booked: one row per block of time on a task, subtask, project, incident or
// change, and the time booked to nothing. A block can move to another task
// or subtask or come off its entity; unassigned time can be booked to a task
// through the allocation dialog.
import { CheckSquare, CircleDotDashed, FolderKanban, GitPullRequestArrow, ListChecks, TriangleAlert, type LucideIcon } from "lucide-react";
import { useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import { useUpdateSubtask } from "../../../../api/resources/work/subtasks";
import { useUpdateTask } from "../../../../api/resources/work/tasks";
import { cn } from "../../../../lib/cn";
import { dateLocale } from "../../../../lib/date-locale";
import { dateRangeText, periodRange, type Period } from "../../../../lib/period-range";
import { mergeDayHours, taskTimeBlocks, type EntityKind } from "../../../../timer/time-allocation";
import { buttonSecondary, card } from "../../../../ui/design/recipes";
import { TaskPickDialog } from "./task-pick-dialog";
import { formatMinutesAmount, TaskTimeAllocationDialog } from "../../task-time-allocation-dialog";
import { useDayEntries, useNameBook, usePeriodBreakdown } from "./task-time-reads";
import { blockHoursText, blockName, pickEntries, periodBlocks, projectNameOf, recordById, type PanelBlock, type PickEntry } from "./task-time-view";
import { useTaskTimeActions } from "./use-task-time-actions";

export type TaskTimePanelProps = { date: string; userId: string; period?: Period; className?: string };

const KIND_ICON: Record<EntityKind, LucideIcon> = {
  task: CheckSquare,
  subtask: ListChecks,
  project: FolderKanban,
  incident: TriangleAlert,
  change: GitPullRequestArrow,
};

const DELETED_KEY: Record<EntityKind, string> = {
  task: "taskTime.deletedTask",
  subtask: "taskTime.deletedSubtask",
  project: "taskTime.deletedProject",
  incident: "taskTime.deletedIncident",
  change: "taskTime.deletedChange",
};

const LEVEL_KEY: Record<Exclude<EntityKind, "task">, string> = {
  subtask: "taskTime.subtaskLevel",
  project: "taskTime.projectLevel",
  incident: "taskTime.incidentLevel",
  change: "taskTime.changeLevel",
};

const wholeMinutes = (seconds: number) => Math.floor(seconds / 60);

type Picking = { mode: "reassign"; block: PanelBlock } | { mode: "assign" } | null;

export function TaskTimePanel({ date, userId, period = "day", className }: TaskTimePanelProps) {
  const { t } = useTranslation("performance");
  const range = useMemo(() => periodRange(date, period), [date, period]);
  const isDay = period === "day";
  const day = useDayEntries(userId, range.from, isDay);
  const breakdown = usePeriodBreakdown(userId, range.from, range.to, period);
  const book = useNameBook(userId);
  const { busy, move } = useTaskTimeActions(userId, range, day.data);
  const updateTask = useUpdateTask();
  const updateSubtask = useUpdateSubtask();
  const [picking, setPicking] = useState<Picking>(null);
  const [allocating, setAllocating] = useState<PickEntry | null>(null);

  const { blocks, unassignedSeconds } = useMemo((): { blocks: PanelBlock[]; unassignedSeconds: number } => {
    if (isDay) return day.data ? taskTimeBlocks(mergeDayHours(day.data)) : { blocks: [], unassignedSeconds: 0 };
    return periodBlocks(breakdown.data);
  }, [isDay, day.data, breakdown.data]);

  const locale = dateLocale();
  const rangeText = dateRangeText(range.from, range.to, locale);
  const entries = pickEntries(userId, book, picking?.mode === "reassign" ? picking.block : null);
  const showUnassigned = wholeMinutes(unassignedSeconds) >= 1;
  if (blocks.length === 0 && !showUnassigned) return null;

  const secondLine = (block: PanelBlock) => {
    const level =
      block.kind === "task" ? projectNameOf(recordById(book.tasks, block.id), book.projects) : t(LEVEL_KEY[block.kind]);
    const when =
      block.startHour !== undefined && block.endHour !== undefined
        ? blockHoursText({ startHour: block.startHour, endHour: block.endHour })
        : dateRangeText(block.firstDate ?? range.from, block.lastDate ?? range.to, locale);
    return [level, when].filter(Boolean).join(" · ");
  };

  const pick = (entry: PickEntry) => {
    const current = picking;
    setPicking(null);
    if (current?.mode === "reassign") void move(current.block, { kind: entry.kind, id: entry.id });
    else setAllocating(entry);
  };

  const afterAllocation = async () => {
    if (!allocating || !(allocating.actualHours > 0)) return;
    const update = allocating.kind === "task" ? updateTask : updateSubtask;
    await update.mutateAsync({ id: allocating.id, data: { actual_hours: 0 } });
  };

  return (
    <section aria-label={t("taskTime.title")} className={cn(card, "flex flex-col", className)}>
      <header className="border-b border-border px-4 py-3">
        <h2 className="text-base font-semibold text-foreground">{t("taskTime.title")}</h2>
        <p className="text-xs text-muted-foreground">{isDay ? rangeText : t("taskTime.periodScopeHint", { range: rangeText })}</p>
      </header>
      <ul className="flex flex-col divide-y divide-border">
        {blocks.map((block) => {
          const Icon = KIND_ICON[block.kind];
          const name = blockName(block, book);
          const key = `${block.kind}:${block.id}:${block.startHour ?? block.firstDate ?? ""}`;
          return (
            <li key={key} className="flex items-center gap-3 px-4 py-2.5">
              <Icon aria-hidden="true" className="h-4 w-4 shrink-0 text-muted-foreground" />
              <div className="min-w-0 flex-1">
                <p className={cn("truncate text-sm", name === null ? "text-muted-foreground italic" : "text-foreground")}>
                  {name === undefined ? "…" : (name ?? t(DELETED_KEY[block.kind]))}
                </p>
                <p className="truncate text-xs text-muted-foreground tabular-nums">{secondLine(block)}</p>
              </div>
              <span className="shrink-0 text-sm font-medium text-foreground tabular-nums">{formatMinutesAmount(wholeMinutes(block.seconds))}</span>
              <button type="button" className={cn(buttonSecondary, "h-8 px-3")} disabled={busy} onClick={() => setPicking({ mode: "reassign", block })}>
                {t("taskTime.reassign")}
              </button>
              <button type="button" className={cn(buttonSecondary, "h-8 px-3")} disabled={busy} onClick={() => void move(block, null)}>
                {t("taskTime.unassign")}
              </button>
            </li>
          );
        })}
        {showUnassigned ? (
          <li className="flex items-center gap-3 px-4 py-2.5">
            <CircleDotDashed aria-hidden="true" className="h-4 w-4 shrink-0 text-muted-foreground" />
            <div className="min-w-0 flex-1">
              <p className="truncate text-sm text-foreground">{t("taskTime.unassigned")}</p>
              <p className="truncate text-xs text-muted-foreground">{t("taskTime.unassignedHint")}</p>
            </div>
            <span className="shrink-0 text-sm font-medium text-foreground tabular-nums">{formatMinutesAmount(wholeMinutes(unassignedSeconds))}</span>
            <button type="button" className={cn(buttonSecondary, "h-8 px-3")} disabled={busy} onClick={() => setPicking({ mode: "assign" })}>
              {t("taskTime.assign")}
            </button>
          </li>
        ) : null}
      </ul>
      <TaskPickDialog open={picking !== null} mode={picking?.mode ?? "assign"} entries={entries} onPick={pick} onClose={() => setPicking(null)} />
      <TaskTimeAllocationDialog
        open={allocating !== null}
        onClose={() => setAllocating(null)}
        userId={userId}
        dateFrom={range.from}
        dateTo={range.to}
        target={allocating ? { kind: allocating.kind, id: allocating.id, title: allocating.title } : null}
        windowLabel={rangeText}
        onAllocated={afterAllocation}
      />
    </section>
  );
}
