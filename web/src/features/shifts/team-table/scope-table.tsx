// `ShiftScopeTable`: many employees' shifts side by side, one row per
// employee and a column per day, by day, week or month. It keeps its own
// period and reports it, so the page's cards and export follow what it shows.
import { startOfDay, startOfMonth } from "date-fns";
import { memo, useEffect, useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import type { Period } from "../../../domains/shifts/page-records";
import { mondayOf } from "../../../domains/shifts/shift-time";
import type { ShiftView } from "../../../domains/shifts/shift-views";
import { useShiftsPageContext } from "../../../domains/shifts/shifts-page-context";
import { cn } from "../../../lib/cn";
import { ShiftDateNavigator } from "../calendar/date-navigator";
import { HolidayStrip } from "../calendar/holidays";
import { ShiftScopePicker } from "./scope-picker";
import { pickedDate, stepped, tableGroups, zoomPeriod, type Scope, type Zoom } from "./scope-model";
import { MonthView, WeekDayView } from "./scope-views";

export type ShiftScopeTableProps = {
  allShifts: readonly ShiftView[];
  scope: Scope;
  onShiftClick: (s: ShiftView) => void;
  onEmployeeClick: (id: string) => void;
  onDayClick: (d: Date, employeeId: string) => void;
  onPeriodChange: (period: Period & { zoom: Zoom }) => void;
};

// Memoised: the page redraws for every period the table reports.
export const ShiftScopeTable = memo(function ShiftScopeTable({ allShifts, scope, onShiftClick, onEmployeeClick, onDayClick, onPeriodChange }: ShiftScopeTableProps) {
  const { t } = useTranslation("shifts");
  const ctx = useShiftsPageContext();
  const [filter, setFilter] = useState("all");
  const [zoom, setZoom] = useState<Zoom>("week");
  const [dates, setDates] = useState(() => ({ day: startOfDay(new Date()), week: mondayOf(new Date()), month: startOfMonth(new Date()) }));
  const current = dates[zoom];
  const period = zoomPeriod(zoom, dates.day, dates.week, dates.month);
  const startMs = period.start.getTime();
  const endMs = period.end.getTime();
  useEffect(() => {
    onPeriodChange({ start: new Date(startMs), end: new Date(endMs), zoom });
  }, [startMs, endMs, zoom, onPeriodChange]);

  const { members, groups } = useMemo(() => tableGroups(scope, filter, ctx), [scope, filter, ctx]);
  const allLabel = ctx.departments.length > 1 ? t("allDepartmentsAndTeams") : t("tabAllTeams");
  const setCurrent = (date: Date) => setDates((d) => ({ ...d, [zoom]: date }));
  const empty = members.length === 0 || groups.length === 0;
  const views = { groups, shifts: allShifts, onEmployeeClick, onDayClick, onShiftClick };

  return (
    <div className="space-y-3" data-tour={scope === "my-team" ? "shifts-team-table" : "shifts-all-table"} data-testid={`scope-table-${scope}`}>
      <div data-tour="shifts-team-filters" className="sticky top-0 z-30 flex flex-wrap items-center gap-2 rounded-lg border border-border bg-card px-3 py-2">
        <HolidayStrip inline rangeStart={period.start} rangeEnd={period.end} />
        <ShiftDateNavigator
          data-tour="shifts-team-date-nav"
          mode={zoom}
          currentDate={current}
          onNavigate={(dir) => setCurrent(stepped(zoom, current, dir === "next" ? 1 : -1))}
          onDateChange={(date) => setCurrent(pickedDate(zoom, date))}
        />
        {scope === "all-departments" ? <ShiftScopePicker departments={ctx.departments} value={filter} allLabel={allLabel} onChange={setFilter} /> : null}
        <ZoomSwitch zoom={zoom} onChange={setZoom} />
      </div>
      {empty ? (
        <p className="rounded-lg border border-dashed border-border p-8 text-center text-sm text-muted-foreground">{t("noTeamMembersToDisplay")}</p>
      ) : zoom === "month" ? (
        <MonthView monthStart={dates.month} {...views} />
      ) : (
        <WeekDayView zoom={zoom} date={zoom === "week" ? dates.week : dates.day} {...views} />
      )}
    </div>
  );
});

export function ZoomSwitch<Z extends string>({ zoom, onChange, options = ["day", "week", "month"] as unknown as Z[], tour = "shifts-team-zoom-toggle" }: { zoom: Z; onChange: (z: Z) => void; options?: Z[]; tour?: string }) {
  const { t } = useTranslation("shifts");
  const label: Record<string, string> = { day: t("viewDay"), week: t("viewWeek"), month: t("viewMonth") };
  return (
    <div data-tour={tour} role="group" className="inline-flex shrink-0 rounded-md border border-border p-0.5">
      {options.map((z) => (
        <button key={z} type="button" aria-pressed={zoom === z} className={cn("rounded px-2.5 py-1 text-xs font-medium", zoom === z ? "bg-primary text-primary-foreground" : "text-muted-foreground hover:bg-hover")} onClick={() => onChange(z)}>
          {label[z]}
        </button>
      ))}
    </div>
  );
}
