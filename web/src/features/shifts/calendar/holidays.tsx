// Holidays: the chip on a day, and the strip that counts the holidays of the
// shown period beside the legend of the grids' shading. Inline, the strip
// stays on one line and falls back to swatches when its entries do not fit.
import { format } from "date-fns";
import { CalendarDays } from "lucide-react";
import { useLayoutEffect, useRef, useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";

import type { CalendarHoliday } from "../../../domains/shifts/shift-time";
import { parseDay } from "../../../domains/shifts/shift-time";
import { useShiftsPageContext } from "../../../domains/shifts/shifts-page-context";
import { cn } from "../../../lib/cn";
import { dateLocale } from "../../../lib/date-locale";
import { Tooltip } from "../../../ui/blocks/tooltip";
import { holidayBuckets } from "./shift-geometry";

const CHIP_TONE: Record<string, string> = {
  religiousHoliday: "bg-dusty/15 text-dusty",
  companyHoliday: "bg-amber/15 text-amber",
  observance: "bg-slate/15 text-slate",
};

export function HolidayChip({ holiday, size = "md" }: { holiday: CalendarHoliday; size?: "md" | "sm" }) {
  return (
    <Tooltip content={holiday.name} delay={150} triggerClassName="min-w-0 max-w-full">
      <span
        data-holiday={holiday.category}
        className={cn("block truncate rounded font-medium", CHIP_TONE[holiday.category] ?? "bg-rose/15 text-rose", size === "sm" ? "px-1 text-[9px]" : "px-1.5 py-0.5 text-[10px]")}
      >
        {holiday.name}
      </span>
    </Tooltip>
  );
}

type Entry = { key: string; swatch: string; label: string; holidays?: CalendarHoliday[] };

export function HolidayStrip({ rangeStart, rangeEnd, inline = false }: { rangeStart: Date; rangeEnd: Date; inline?: boolean }) {
  const { t, i18n } = useTranslation("shifts");
  const { holidays } = useShiftsPageContext();
  const buckets = holidayBuckets(holidays, rangeStart, rangeEnd, new Date());
  const tense = buckets.tense === "current" ? "ThisPeriod" : buckets.tense === "past" ? "Past" : "Upcoming";
  const entries: Entry[] = [
    { key: "today", swatch: "bg-primary/40", label: t("legendToday") },
    { key: "weekend", swatch: "bg-muted", label: t("legendWeekend") },
    { key: "public", swatch: "bg-rose/50", label: t("legendPublicHoliday"), holidays: buckets.public },
    ...(buckets.religious.length ? [{ key: "religious", swatch: "bg-dusty/50", label: t("legendReligiousHoliday"), holidays: buckets.religious }] : []),
    { key: "company", swatch: "bg-amber/50", label: t("legendCompanyHoliday"), holidays: buckets.company },
  ];
  const countText = (n: number) => t(`holidayLabel${tense}`, { count: n, noun: n === 1 ? t("holidaySingular") : t("holidayPlural") });
  const list = (entry: Entry, heading: string) => (
    <div className="space-y-1 text-xs">
      <p className="font-semibold">{heading}</p>
      {entry.holidays?.map((h) => (
        <p key={h.id}>
          {h.name} · {format(parseDay(h.date) as Date, "EEE, MMM d", { locale: dateLocale() })}
        </p>
      ))}
    </div>
  );

  const stripRef = useRef<HTMLDivElement | null>(null);
  const copyRef = useRef<HTMLDivElement | null>(null);
  const [compact, setCompact] = useState(false);
  const signature = `${holidays.length}:${i18n.language}:${entries.length}`;
  useLayoutEffect(() => {
    if (!inline) return;
    let frame = 0;
    const measure = () => {
      cancelAnimationFrame(frame);
      frame = requestAnimationFrame(() => {
        const strip = stripRef.current;
        const copy = copyRef.current;
        if (strip && copy) setCompact(copy.scrollWidth > strip.clientWidth - 24 + 2);
      });
    };
    measure();
    const observer = typeof ResizeObserver === "undefined" ? null : new ResizeObserver(measure);
    if (stripRef.current) observer?.observe(stripRef.current);
    if (copyRef.current) observer?.observe(copyRef.current);
    return () => {
      cancelAnimationFrame(frame);
      observer?.disconnect();
    };
  }, [inline, signature]);

  const full = (entry: Entry): ReactNode => (
    <span key={entry.key} className="inline-flex shrink-0 items-center gap-1.5 whitespace-nowrap">
      <span className={cn("h-2.5 w-2.5 rounded-sm", entry.swatch)} />
      <span>{entry.label}</span>
      {entry.holidays?.length ? (
        <Tooltip content={list(entry, t(`holidayHeader${tense}`))} maxWidth={300}>
          <span data-holiday-count={entry.key} className="inline-flex items-center gap-1 rounded-full border border-border px-1.5 py-0.5 text-[10px]">
            <CalendarDays aria-hidden="true" className="h-3 w-3" />
            {countText(entry.holidays.length)}
          </span>
        </Tooltip>
      ) : null}
    </span>
  );
  const small = (entry: Entry): ReactNode =>
    entry.holidays?.length ? (
      <Tooltip key={entry.key} content={list(entry, entry.label)} maxWidth={300}>
        <span data-holiday-count={entry.key} className="inline-flex items-center gap-1 rounded-full border border-border px-1.5 py-0.5 text-[10px]">
          <span className={cn("h-2 w-2 rounded-sm", entry.swatch)} />
          <CalendarDays aria-hidden="true" className="h-3 w-3" />
          {entry.holidays.length}
        </span>
      </Tooltip>
    ) : (
      <Tooltip key={entry.key} content={entry.label}>
        <span aria-label={entry.label} className={cn("inline-block h-2.5 w-2.5 rounded-sm", entry.swatch)} />
      </Tooltip>
    );

  if (!inline) return <div className="flex flex-wrap items-center gap-x-4 gap-y-1 text-xs text-muted-foreground">{entries.map(full)}</div>;
  return (
    <div ref={stripRef} data-testid="holiday-strip" className="relative min-w-0 flex-1 overflow-hidden text-xs text-muted-foreground">
      <div ref={copyRef} aria-hidden="true" className="invisible absolute left-0 top-0 flex w-max gap-4">
        {entries.map(full)}
      </div>
      <div className="flex items-center gap-4 whitespace-nowrap">{compact ? entries.map(small) : entries.map(full)}</div>
    </div>
  );
}
