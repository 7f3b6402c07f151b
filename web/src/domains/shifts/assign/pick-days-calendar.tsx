// A month of day cells to pick several calendar days, Monday first, with the
// days of the neighbouring months that fill its weeks. Each cell shows what
// the caller finds on that day (holiday, shift, leave) as an outline, dots
// and a tooltip; holidays and weekends only inform, they never block.
import { addDays, addMonths, endOfMonth, format, isToday, startOfMonth } from "date-fns";
import { ChevronLeft, ChevronRight } from "lucide-react";
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { dateLocale } from "../../../lib/date-locale";
import { Tooltip } from "../../../ui/blocks/tooltip";
import { iconButton } from "../../../ui/design/recipes";
import { dayKey, isWeekendDay, mondayOf } from "../shift-time";

export type DayFacts = { holidayCategory?: string; hasShift: boolean; onLeave: boolean; tooltip: string[] };

export type PickDaysCalendarProps = {
  month: Date;
  onMonth: (month: Date) => void;
  titleFormat: "MMM yyyy" | "MMMM yyyy";
  chosen: ReadonlySet<string>;
  onToggle: (day: string) => void;
  factsOf: (day: string, date: Date, inMonth: boolean) => DayFacts;
  weekendDays: readonly number[];
  // A chosen day's fill; the primary colour without one.
  fill?: string;
};

const WEEKDAYS = ["dayMon", "dayTue", "dayWed", "dayThu", "dayFri", "daySat", "daySun"] as const;

export function monthCells(month: Date): Date[] {
  const first = mondayOf(startOfMonth(month));
  const last = endOfMonth(month);
  const lastSunday = addDays(mondayOf(last), 6);
  const out: Date[] = [];
  for (let d = first; dayKey(d) <= dayKey(lastSunday); d = addDays(d, 1)) out.push(d);
  return out;
}

export function PickDaysCalendar({ month, onMonth, titleFormat, chosen, onToggle, factsOf, weekendDays, fill }: PickDaysCalendarProps) {
  const { t } = useTranslation(["shifts", "common"]);
  const locale = dateLocale();
  return (
    <div data-testid="pick-days-calendar">
      <div className="mb-2 flex items-center justify-between">
        <button type="button" className={iconButton} aria-label={t("previousPeriod")} onClick={() => onMonth(addMonths(month, -1))}>
          <ChevronLeft aria-hidden="true" className="h-4 w-4" />
        </button>
        <span className="text-sm font-semibold capitalize text-foreground">{format(month, titleFormat, { locale })}</span>
        <button type="button" className={iconButton} aria-label={t("nextPeriod")} onClick={() => onMonth(addMonths(month, 1))}>
          <ChevronRight aria-hidden="true" className="h-4 w-4" />
        </button>
      </div>
      <div className="grid grid-cols-7 gap-1 text-center text-[11px] font-medium text-muted-foreground">
        {WEEKDAYS.map((key) => (
          <span key={key}>{t(`common:${key}`)}</span>
        ))}
      </div>
      <div className="mt-1 grid grid-cols-7 gap-1">
        {monthCells(month).map((date) => {
          const day = dayKey(date);
          const inMonth = date.getMonth() === month.getMonth();
          const facts = factsOf(day, date, inMonth);
          const picked = chosen.has(day);
          const holiday = facts.holidayCategory !== undefined;
          const dotTone = (tone: string) => (picked ? (fill ? "bg-white" : "bg-primary-foreground") : tone);
          return (
            <Tooltip key={day} content={<span className="whitespace-pre-line">{facts.tooltip.join("\n")}</span>} maxWidth={260} triggerClassName="flex">
              <button
                type="button"
                data-day={day}
                aria-pressed={picked}
                aria-label={format(date, "EEE, MMM d, yyyy", { locale })}
                onClick={() => onToggle(day)}
                style={picked && fill ? { backgroundColor: fill } : undefined}
                className={cn(
                  "relative flex h-9 w-full flex-col items-center justify-center rounded-md text-xs transition-colors",
                  picked ? (fill ? "text-white" : "bg-primary text-primary-foreground") : "hover:bg-muted",
                  !picked && holiday && "text-rose ring-1 ring-inset ring-rose",
                  !picked && !holiday && facts.hasShift && "ring-1 ring-inset ring-dusty",
                  !picked && !holiday && !facts.hasShift && facts.onLeave && "ring-1 ring-inset ring-sage",
                  !picked && !holiday && !facts.hasShift && !facts.onLeave && isWeekendDay(date, weekendDays) && "bg-muted/60",
                  !inMonth && "opacity-40",
                  isToday(date) && "border border-primary font-bold",
                )}
              >
                <span>{date.getDate()}</span>
                <span className="flex h-1 gap-0.5">
                  {holiday ? <span className={cn("h-1 w-1 rounded-full", dotTone(facts.holidayCategory === "publicHoliday" ? "bg-rose" : "bg-amber"))} /> : null}
                  {facts.hasShift ? <span className={cn("h-1 w-1 rounded-full", dotTone("bg-dusty"))} /> : null}
                  {facts.onLeave ? <span className={cn("h-1 w-1 rounded-full", dotTone("bg-sage"))} /> : null}
                </span>
              </button>
            </Tooltip>
          );
        })}
      </div>
      <div className="mt-2 flex flex-wrap gap-3 text-[11px] text-muted-foreground">
        {[["bg-rose", "calendarHoliday"], ["bg-dusty", "calendarHasShift"], ["bg-sage", "calendarOnLeave"], ["bg-muted", "calendarWeekend"]].map(([tone, key]) => (
          <span key={key} className="inline-flex items-center gap-1">
            <span className={cn("h-2 w-2 rounded-full", tone)} />
            {t(key!)}
          </span>
        ))}
      </div>
    </div>
  );
}
