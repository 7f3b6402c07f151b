// Pieces every calendar grid shares: avatars, the current-time line, shift
// bands, the pop-over of a day's items, the legend, the view switch and the
// period navigator.
import { format } from "date-fns";
import { Briefcase, ChevronLeft, ChevronRight } from "lucide-react";
import { useEffect, useRef, useState, type CSSProperties } from "react";
import { useTranslation } from "react-i18next";

import { buttonSecondary, iconButton } from "../../../ui/design/recipes";
import { OverflowToolbar } from "../../../ui/frame/overflow-toolbar";
import { useDismissLayer } from "../../../ui/layers/use-popup-layer";
import { DayPicker } from "../../../ui/pickers/day-picker";
import { MonthPicker } from "../../../ui/pickers/month-picker";
import { Popover } from "../../../ui/pickers/popover";
import { WeekPicker } from "../../../ui/pickers/week-picker";
import { cn } from "../../../lib/cn";
import { dateLocale } from "../../../lib/date-locale";
import type { ScheduleEntry, ShiftBand } from "../entries";
import { formatHourLabel, formatPeriodLabel, formatTimeRange, initialsOf, type ScheduleView } from "../time-format";
import { bandColor, EVENT_KINDS, eventKindStyle, tint } from "./event-kinds";
import { dayPopoverPosition, dayPopoverSize, type AnchorRect } from "./grid-geometry";

const AVATAR_PX = { sm: 24, md: 32, lg: 40 } as const;

export function PersonAvatar({ name, size = "md" }: { name: string; size?: keyof typeof AVATAR_PX }) {
  const px = AVATAR_PX[size];
  return (
    <span
      aria-hidden="true"
      className="inline-flex shrink-0 items-center justify-center rounded-full bg-primary/15 font-medium text-primary"
      style={{ width: px, height: px, fontSize: px * 0.4 }}
    >
      {initialsOf(name)}
    </span>
  );
}

export function useEntryTitle() {
  const { t } = useTranslation("schedule");
  return (entry: Pick<ScheduleEntry, "title" | "pending">) => (entry.pending ? `${entry.title} (${t("pendingSuffix")})` : entry.title);
}

function nowHours(): number {
  const now = new Date();
  return now.getHours() + now.getMinutes() / 60;
}

export function NowLine({ gridHourStart, gridHourEnd }: { gridHourStart: number; gridHourEnd: number }) {
  const [hours, setHours] = useState(nowHours);
  useEffect(() => {
    const timer = window.setInterval(() => setHours(nowHours()), 60_000);
    return () => window.clearInterval(timer);
  }, []);
  if (hours < gridHourStart || hours > gridHourEnd + 1) return null;
  const top = (hours - gridHourStart) / (gridHourEnd - gridHourStart + 1);
  return (
    <div aria-hidden="true" className="pointer-events-none absolute inset-x-0 z-40" style={{ top: `${top * 100}%` }}>
      <div className="relative h-0.5 bg-red-500">
        <span className="absolute -top-1 -left-1 h-2.5 w-2.5 rounded-full bg-red-500" />
      </div>
    </div>
  );
}

export function ShiftBandOverlay({ shift, hourStart, totalRows, variant }: { shift: ShiftBand; hourStart: number; totalRows: number; variant: "week" | "day" }) {
  const start = shift.startHour + shift.startMinute / 60;
  const end = shift.endHour + shift.endMinute / 60;
  const top = Math.max(0, start - hourStart);
  const bottom = Math.min(totalRows, end - hourStart);
  if (bottom <= top) return null;
  const color = bandColor(shift.color);
  const tag = variant === "week" ? 14 : 16;
  return (
    <div
      aria-hidden="true"
      className="pointer-events-none absolute inset-x-0 z-0"
      style={{ top: `${(top / totalRows) * 100}%`, height: `${((bottom - top) / totalRows) * 100}%` }}
    >
      <div className="flex items-center gap-1 truncate px-1 text-[10px] font-medium" style={{ height: tag, marginTop: -tag, color, backgroundColor: tint(color, 0.1) }}>
        <Briefcase className="h-2.5 w-2.5 shrink-0" />
        <span className="truncate">
          {shift.name} {formatHourLabel(shift.startHour)}–{formatHourLabel(shift.endHour)}
        </span>
      </div>
      <div
        className="h-full border-y border-dashed"
        style={{ backgroundColor: tint(color, 0.05), borderColor: tint(color, 0.2), borderLeft: `3px solid ${color}` }}
      />
    </div>
  );
}

export function DayEventsPopover({
  events,
  employeeName,
  dateLabel,
  anchorRect,
  onEventClick,
  onClose,
}: {
  events: readonly ScheduleEntry[];
  employeeName: string;
  dateLabel: string;
  anchorRect: AnchorRect;
  onEventClick: (entry: ScheduleEntry) => void;
  onClose: () => void;
}) {
  const { t } = useTranslation("schedule");
  const title = useEntryTitle();
  const ref = useRef<HTMLDivElement | null>(null);
  useDismissLayer(true, [ref], onClose);
  const { width, height } = dayPopoverSize(events.length);
  const place = dayPopoverPosition(anchorRect, events.length, { width: window.innerWidth, height: window.innerHeight });
  return (
    <div
      ref={ref}
      role="dialog"
      aria-label={`${employeeName} ${dateLabel}`}
      className="fixed z-50 flex flex-col overflow-hidden rounded-md border border-border bg-card shadow-lg"
      style={{ left: place.left, top: place.top, width, maxHeight: height }}
    >
      <div className="border-b border-border px-3 py-2">
        <p className="text-sm font-medium text-foreground">{employeeName}</p>
        <p className="text-xs text-muted-foreground">{dateLabel}</p>
      </div>
      <ul className="max-h-[260px] overflow-y-auto py-1">
        {events.map((e) => {
          const kind = eventKindStyle(e.type);
          return (
            <li key={e.id}>
              <button
                type="button"
                className="flex w-full items-start gap-2 px-3 py-1.5 text-left hover:bg-muted"
                onClick={() => {
                  onEventClick(e);
                  onClose();
                }}
              >
                <span className="mt-0.5 h-8 w-1 shrink-0 rounded" style={{ backgroundColor: e.pending ? tint(kind.color, 0.4) : kind.color }} />
                <span className="min-w-0">
                  <span className="block truncate text-sm text-foreground">{title(e)}</span>
                  <span className="block truncate text-xs text-muted-foreground">
                    {e.type === "time-off" ? t(kind.labelKey) : `${formatTimeRange(e.startHour, e.startMinute, e.endHour, e.endMinute)} · ${t(kind.labelKey)}`}
                  </span>
                </span>
              </button>
            </li>
          );
        })}
      </ul>
    </div>
  );
}

export function ScheduleLegend() {
  const { t } = useTranslation("schedule");
  const swatch = (key: string, label: string, style: CSSProperties) => ({
    key,
    node: (
      <span className="flex items-center gap-1.5 text-xs whitespace-nowrap text-muted-foreground">
        <span className="h-2.5 w-2.5 rounded-sm border" style={style} />
        {label}
      </span>
    ),
  });
  const items = [
    ...EVENT_KINDS.map((k) => swatch(k.key, t(k.pluralKey), { backgroundColor: k.color, borderColor: k.color })),
    swatch("today", t("todayLegend"), { backgroundColor: "color-mix(in srgb, var(--color-primary) 10%, transparent)" }),
    swatch("weekend", t("weekendLegend"), { backgroundColor: "color-mix(in srgb, var(--color-muted) 50%, transparent)" }),
  ];
  return <OverflowToolbar items={items} />;
}

export function ScheduleViewToggle({ view, onViewChange }: { view: ScheduleView; onViewChange: (view: ScheduleView) => void }) {
  const { t } = useTranslation("schedule");
  const views: Array<[ScheduleView, string]> = [
    ["day", t("viewDay")],
    ["week", t("viewWeek")],
    ["month", t("viewMonth")],
  ];
  return (
    <div role="radiogroup" aria-label={t("viewLabel")} data-tour="schedule-view-toggle" className="inline-flex rounded-md border border-border bg-muted p-0.5">
      {views.map(([id, label]) => (
        <button
          key={id}
          type="button"
          role="radio"
          aria-checked={view === id}
          className={cn("rounded px-3 py-1 text-sm", view === id ? "bg-card text-foreground shadow-sm" : "text-muted-foreground hover:text-foreground")}
          onClick={() => onViewChange(id)}
        >
          {label}
        </button>
      ))}
    </div>
  );
}

export function PeriodNavigator({
  date,
  view,
  onNavigate,
  onDateChange,
}: {
  date: Date;
  view: ScheduleView;
  onNavigate: (direction: "prev" | "next") => void;
  onDateChange: (date: Date) => void;
}) {
  const { t } = useTranslation("schedule");
  const [open, setOpen] = useState(false);
  const anchorRef = useRef<HTMLButtonElement | null>(null);
  const Picker = view === "day" ? DayPicker : view === "week" ? WeekPicker : MonthPicker;
  return (
    <div className="flex items-center gap-1" data-tour="schedule-date-nav">
      <button type="button" className={iconButton} aria-label={t("previousPeriod")} onClick={() => onNavigate("prev")}>
        <ChevronLeft className="h-4 w-4" />
      </button>
      <button ref={anchorRef} type="button" className={cn(buttonSecondary, "min-w-[200px] justify-center")} onClick={() => setOpen((v) => !v)} aria-expanded={open}>
        {formatPeriodLabel(date, view)}
      </button>
      <button type="button" className={iconButton} aria-label={t("nextPeriod")} onClick={() => onNavigate("next")}>
        <ChevronRight className="h-4 w-4" />
      </button>
      <Popover open={open} onClose={() => setOpen(false)} anchorRef={anchorRef}>
        <Picker value={date} mode="any" onChange={onDateChange} onClose={() => setOpen(false)} />
      </Popover>
    </div>
  );
}

export const shortDay = (date: Date) => format(date, "EEE", { locale: dateLocale() });
export const popoverDateLabel = (date: Date) => format(date, "EEEE, MMM d", { locale: dateLocale() });
