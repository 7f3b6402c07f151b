// The editable places of a work row, drawn here as plain displays: the
// priority chip, the description, the assignee, the hours and the dates.
// Each takes the item it shows and an optional handler; with the handler
// it becomes the control that opens its editor.
//
// The texts come from the row kit: the whole list follows the language once.
import { Calendar, Clock, Plus } from "lucide-react";

import type { Milestone, Subtask, Task } from "../../../api/records/work";
import { Tooltip } from "../../../ui/blocks/tooltip";
import { focusRing } from "../../../ui/design/recipes";
import { TrackedTime } from "../../../ui/frame/tracked-time-label";
import { leadingInitials } from "../../../ui/selects/initials";
import { PriorityChip } from "../../../ui/status/priority-badge";
import { cn } from "../../../lib/cn";
import { AssigneeHoverCard } from "./assignee/assignee-hover-card";
import type { DateBounds } from "./edits/date-edits";
import { PriorityMenu } from "./edits/priority-menu";
import { useRowEditors } from "./edits/work-edits-layer";
import { useRowTexts, type RowTexts } from "./row-kit";
import { barTone, percentOf, type BarTone, type WorkKind } from "./work-model";
import { ProgressTrack } from "../../../ui/blocks/progress-track";
import { lightIcon } from "../../../ui/design/light-icon";

// Drawn in every row: the light form of each icon.
const CalendarIcon = lightIcon(Calendar);
const ClockIcon = lightIcon(Clock);
const PlusIcon = lightIcon(Plus);

export type WorkItem = Task | Subtask | Milestone;

const TONE_CLASS: Record<BarTone, string> = {
  complete: "bg-productive",
  strong: "bg-primary",
  light: "bg-primary/50",
  empty: "bg-transparent",
};

export function HoursBar({ percent, className, twoTone = false }: { percent: number; className?: string; twoTone?: boolean }) {
  const tone = twoTone ? (percent >= 100 ? "complete" : "strong") : barTone(percent);
  return <ProgressTrack percent={percent} className={className} fillClassName={TONE_CLASS[tone]} />;
}

export type PrioritySlotProps = { kind: WorkKind; item: Task | Subtask; fallback?: string };

export function PrioritySlot({ kind, item, fallback }: PrioritySlotProps) {
  const editors = useRowEditors();
  const { priorityLabel } = useRowTexts();
  const priority = item.priority ?? fallback;
  if (editors && kind !== "milestone") return <PriorityMenu priority={priority} readOnly={editors.readOnly} onChoose={editors.choosePriority(kind, item)} />;
  return priority ? <PriorityChip priority={priority} label={priorityLabel(priority)} /> : null;
}

export type DescriptionSlotProps = { kind: WorkKind; item: Task | Subtask; limit: number; onMore?: () => void };

export function DescriptionSlot({ kind, item, limit, onMore: given }: DescriptionSlotProps) {
  const { texts } = useRowTexts();
  const editors = useRowEditors();
  const onMore = given ?? (editors && kind !== "milestone" ? editors.openDescription(kind, item) : undefined);
  const text = item.description ?? "";
  if (!text) return null;
  return (
    <div className="min-w-0 text-xs text-muted-foreground">
      <p className="line-clamp-2 break-words whitespace-pre-line">{text}</p>
      {onMore && text.length > limit ? (
        <button type="button" className={cn(focusRing, "text-primary hover:underline")} onClick={onMore}>
          {texts.more}
        </button>
      ) : null}
    </div>
  );
}

export type AssigneeSlotProps = { kind: WorkKind; item: Task | Subtask; onPick?: () => void };

export function AssigneeSlot({ kind, item, onPick: given }: AssigneeSlotProps) {
  const { texts } = useRowTexts();
  const editors = useRowEditors();
  const onPick = given ?? (editors && kind !== "milestone" ? editors.openAssignee(kind, item) : undefined);
  const name = item.assignee_name;
  if (name && editors) {
    // The hover card tells who it is; the hint stays the browser's own so the two do not cover each other.
    return (
      <AssigneeHoverCard assigneeId={item.assignee_id} assigneeName={name} resourceRole={item.resource_role} getEmployeeDetails={editors.getEmployeeDetails}>
        <button
          type="button"
          disabled={!onPick}
          aria-label={name}
          title={`${name}\nClick to reassign`}
          onClick={onPick}
          className={cn(focusRing, "inline-flex h-7 w-7 shrink-0 items-center justify-center rounded-full bg-primary/15 text-[11px] font-semibold text-primary")}
        >
          {leadingInitials(name)}
        </button>
      </AssigneeHoverCard>
    );
  }
  if (name) {
    return (
      <Tooltip content={<span className="whitespace-pre-line">{`${name}\nClick to reassign`}</span>}>
        <button
          type="button"
          disabled={!onPick}
          aria-label={name}
          onClick={onPick}
          className={cn(focusRing, "inline-flex h-7 w-7 shrink-0 items-center justify-center rounded-full bg-primary/15 text-[11px] font-semibold text-primary")}
        >
          {leadingInitials(name)}
        </button>
      </Tooltip>
    );
  }
  const assign = texts.assignSomeone;
  return (
    <button
      type="button"
      disabled={!onPick}
      aria-label={assign}
      title={assign}
      onClick={onPick}
      className={cn(focusRing, "inline-flex h-7 w-7 shrink-0 items-center justify-center rounded-full border border-dashed border-border text-muted-foreground enabled:hover:text-foreground")}
    >
      <PlusIcon aria-hidden="true" className="h-3.5 w-3.5" />
    </button>
  );
}

export type HoursSlotProps = {
  kind: WorkKind;
  item: Task | Subtask;
  minutes: number;
  estimate: number;
  // Whether this row offers logging hours by hand at all.
  canLog: boolean;
  onLogHours?: () => void;
};

export function HoursSlot({ kind, item, minutes, estimate, canLog, onLogHours: given }: HoursSlotProps) {
  const { texts, duration } = useRowTexts();
  const editors = useRowEditors();
  const onLogHours = given ?? (editors && kind !== "milestone" ? editors.openHours(kind, item, { estimate }) : undefined);
  const tips = { auto: texts.trackedAuto, over: texts.trackedOver };
  if (!(estimate > 0)) return <TrackedTime minutes={minutes} tips={tips} />;
  const hours = minutes / 60;
  const percent = percentOf(hours, estimate);
  const tip = () => `Progress: ${percent}% — ${duration(hours)} tracked of ${duration(estimate)} estimated`;
  const logTitle = texts.logTrackedHours;
  return (
    <div className="flex w-44 shrink-0 items-center gap-2">
      <Tooltip content={tip} triggerClassName="flex min-w-0 flex-1 flex-col gap-0.5">
        <HoursBar percent={percent} />
        <span className="flex items-center gap-2 text-[11px] text-muted-foreground tabular-nums">
          <span data-hours="">{`${duration(hours)} / ${duration(estimate)}`}</span>
          <TrackedTime minutes={minutes} estimatedHours={estimate} tips={tips} />
        </span>
      </Tooltip>
      {canLog && onLogHours ? (
        <button type="button" aria-label={logTitle} title={logTitle} onClick={onLogHours} className={cn(focusRing, "rounded p-1 text-muted-foreground hover:text-foreground")}>
          <ClockIcon aria-hidden="true" className="h-3.5 w-3.5" />
        </button>
      ) : null}
    </div>
  );
}

export type DatesSlotProps = {
  kind: WorkKind;
  item: WorkItem;
  pastDue: boolean;
  // The range the dates editor keeps the item in; none for an item without parent.
  bounds: DateBounds;
  onEdit?: () => void;
};

function rowDatesTip(item: WorkItem, pastDue: boolean, { texts, day }: RowTexts): string {
  const dayOf = (value: string | undefined) => (value ? day(value, "MMM d, yyyy") : texts.notSet);
  const lines = `${texts.start}: ${dayOf(item.start_date)} — ${texts.due}: ${dayOf(item.due_date)}`;
  const past = pastDue ? `${texts.pastDue} — ` : "";
  return `${lines}\n${past}${texts.clickToEdit}`;
}

export function DatesSlot({ kind, item, pastDue, bounds, onEdit: given }: DatesSlotProps) {
  const kit = useRowTexts();
  const { texts } = kit;
  const editors = useRowEditors();
  const onEdit = given ?? editors?.openDates(kind, item, bounds);
  const label = kit.dateRange(item.start_date, item.due_date);
  const setDates = texts.setDates;
  const Trigger = onEdit ? "button" : "span";
  if (!label) {
    return (
      <Trigger
        {...(onEdit ? { type: "button" as const, onClick: onEdit } : {})}
        aria-label={setDates}
        title={setDates}
        className={cn(
          focusRing,
          "inline-flex shrink-0 items-center gap-1 rounded-md border border-dashed border-border px-1.5 py-0.5 text-[11px] text-muted-foreground",
        )}
      >
        <CalendarIcon aria-hidden="true" className="h-3 w-3" />
        {kind === "milestone" ? setDates : null}
      </Trigger>
    );
  }
  // The row's hint is written when it shows.
  const tip = () => (
    <span className="whitespace-pre-line">{kind === "milestone" ? (pastDue ? texts.pastDue : texts.clickToEditDates) : rowDatesTip(item, pastDue, kit)}</span>
  );
  return (
    <Tooltip content={tip}>
      <Trigger
        {...(onEdit ? { type: "button" as const, onClick: onEdit } : {})}
        data-past-due={pastDue || undefined}
        className={cn(
          focusRing,
          "inline-flex shrink-0 items-center gap-1 rounded-md border px-1.5 py-0.5 text-[11px] whitespace-nowrap tabular-nums",
          pastDue ? "border-terracotta/40 bg-terracotta/10 text-terracotta" : "border-border text-muted-foreground",
        )}
      >
        <CalendarIcon aria-hidden="true" className="h-3 w-3" />
        {label}
      </Trigger>
    </Tooltip>
  );
}

export type LogHoursSlotProps = {
  kind: WorkKind;
  item: Task | Subtask;
  actual: number;
  estimate: number;
  title: string;
  onLogHours?: () => void;
};

// The clock button of a board card or its subtask, shown once there is a
// log-hours editor to open.
export function LogHoursSlot({ kind, item, actual, estimate, title, onLogHours: given }: LogHoursSlotProps) {
  const editors = useRowEditors();
  const onLogHours = given ?? (editors && kind !== "milestone" ? editors.openHours(kind, item, { actual, estimate }) : undefined);
  if (!onLogHours) return null;
  return (
    <button type="button" aria-label={title} title={title} onClick={onLogHours} className={cn(focusRing, "rounded p-1 text-muted-foreground hover:text-foreground")}>
      <ClockIcon aria-hidden="true" className="h-3.5 w-3.5" />
    </button>
  );
}
