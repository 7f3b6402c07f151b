// The rows of the team shift table: by department and team, per week of the
// month, or one row per employee over a week or a day.
import { format, isSameMonth, isToday } from "date-fns";
import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";

import type { RosterMember } from "../../../domains/shifts/page-records";
import { dayKey, findHolidayOnDate, formatHourLabel } from "../../../domains/shifts/shift-time";
import type { ShiftView } from "../../../domains/shifts/shift-views";
import { useShiftsPageContext } from "../../../domains/shifts/shifts-page-context";
import { cn } from "../../../lib/cn";
import { MountWhenNear } from "../../../ui/blocks/mount-when-near";
import { HolidayChip } from "../calendar/holidays";
import { NowColumnMarker } from "../calendar/now-markers";
import { monthGridWeeks, weekDates } from "../calendar/shift-geometry";
import { shiftNetHours } from "../shift-figures";
import { DayHead, DayRowCell, EmployeeCell, MonthCell, shiftsOfDay, WeekCell } from "./scope-cells";
import type { RowGroup } from "./scope-model";

export type ViewProps = {
  groups: RowGroup[];
  shifts: readonly ShiftView[];
  onEmployeeClick: (id: string) => void;
  onDayClick: (d: Date, id: string) => void;
  onShiftClick: (s: ShiftView) => void;
};

function GroupHeader({ letter, name, count, dot }: { letter?: string; name: string; count: number; dot?: boolean }) {
  const { t } = useTranslation("shifts");
  return (
    <div className="flex items-center gap-2 bg-muted/40 px-2 py-1.5 text-xs font-semibold">
      {dot ? <span className="h-2 w-2 rounded-full bg-primary" /> : <span className="flex h-5 w-5 items-center justify-center rounded bg-primary/15 text-[10px] text-primary">{letter}</span>}
      <span className="truncate">{name}</span>
      <span className="font-normal text-muted-foreground">{t("memberCount", { count })}</span>
    </div>
  );
}

const weekHoursOf = (shifts: readonly ShiftView[], id: string, days: readonly Date[]) =>
  days.reduce((sum, d) => sum + shiftsOfDay(shifts, id, dayKey(d)).filter((s) => !s._isContinuation).reduce((n, s) => n + shiftNetHours(s), 0), 0);

const ROW_HEIGHT = 50;
// A company's month is thousands of cells: each team's week is drawn in
// blocks of this many people as they near the screen, so a large team's
// week costs only its rows in view.
const ROW_BLOCK = 20;

function blocksOf<T>(items: readonly T[], size: number): T[][] {
  const out: T[][] = [];
  for (let at = 0; at < items.length; at += size) out.push(items.slice(at, at + size));
  return out;
}

type WeekProps = Pick<ViewProps, "shifts" | "onEmployeeClick" | "onDayClick"> & { week: Date[]; monthStart: Date };

function WeekHead({ week, monthStart }: { week: Date[]; monthStart: Date }) {
  return (
    <div className="grid grid-cols-[180px_repeat(7,minmax(0,1fr))] bg-muted/20">
      <div className="px-2 py-1 text-[11px] font-medium text-muted-foreground">{`${format(week[0] as Date, "MMM d")} – ${format(week[6] as Date, "MMM d")}`}</div>
      {week.map((d) => (
        <DayHead key={dayKey(d)} date={d} faded={!isSameMonth(d, monthStart)} />
      ))}
    </div>
  );
}

function WeekRows({ members, week, monthStart, shifts, onEmployeeClick, onDayClick }: WeekProps & { members: RosterMember[] }) {
  const { t } = useTranslation("shifts");
  return members.map((m) => (
    <div key={m.id} className="grid grid-cols-[180px_repeat(7,minmax(0,1fr))] border-t border-border/60">
      <EmployeeCell id={m.id} name={m.name} title={t("viewEmployeeStatistics", { name: m.name })} weekHours={weekHoursOf(shifts, m.id, week)} onClick={onEmployeeClick} />
      {week.map((d) => (
        <MonthCell key={dayKey(d)} date={d} employeeId={m.id} shifts={shifts} onDayClick={onDayClick} faded={!isSameMonth(d, monthStart)} />
      ))}
    </div>
  ));
}

export function MonthView({ monthStart, ...props }: ViewProps & { monthStart: Date }) {
  const weeks = monthGridWeeks(monthStart);
  const many = props.groups.length > 1;
  const rowProps = { shifts: props.shifts, onEmployeeClick: props.onEmployeeClick, onDayClick: props.onDayClick, monthStart };
  const teamCard = (team: { id: string; name: string; members: RosterMember[] }) => (
    <div key={team.id || "members"} data-sideways-scroller className="overflow-x-auto rounded-lg border border-border bg-card">
      {team.name ? <GroupHeader dot name={team.name} count={team.members.length} /> : null}
      <div className="min-w-[860px]">
        {weeks.map((week) => (
          <div key={dayKey(week[0] as Date)} className="border-t border-border first:border-t-0">
            {blocksOf(team.members, ROW_BLOCK).map((block, i) => (
              // About a row's height a person (and the week's head) until drawn.
              <MountWhenNear key={i} height={ROW_HEIGHT * (block.length + (i === 0 ? 1 : 0))}>
                {i === 0 ? <WeekHead week={week} monthStart={monthStart} /> : null}
                <WeekRows members={block} week={week} {...rowProps} />
              </MountWhenNear>
            ))}
          </div>
        ))}
      </div>
    </div>
  );
  return (
    <div className="space-y-4" data-testid="scope-month">
      {props.groups.map((g) => (
        <section key={g.department?.id ?? "members"} className="space-y-2">
          {many && g.department ? <GroupHeader letter={g.department.name.charAt(0)} name={g.department.name} count={g.teams.reduce((n, team) => n + team.members.length, 0)} /> : null}
          {g.teams.map(teamCard)}
        </section>
      ))}
    </div>
  );
}

type DayRowsProps = Omit<ViewProps, "groups"> & { members: RosterMember[]; zoom: "week" | "day"; days: Date[]; columns: string };

function DayRows({ members, zoom, days, columns, shifts, onEmployeeClick, onDayClick, onShiftClick }: DayRowsProps) {
  const { t } = useTranslation("shifts");
  return members.map((m) => (
    <div key={m.id} className={cn("grid border-t border-border/60", columns)}>
      <EmployeeCell id={m.id} name={m.name} title={t("viewEmployeeStatistics", { name: m.name })} onClick={onEmployeeClick} />
      {days.map((d) =>
        zoom === "week" ? (
          <WeekCell key={dayKey(d)} date={d} employeeId={m.id} shifts={shifts} onDayClick={onDayClick} />
        ) : (
          <DayRowCell key={dayKey(d)} date={d} employeeId={m.id} shifts={shifts} onShiftClick={onShiftClick} />
        ),
      )}
    </div>
  ));
}

// A week or day row is about this high; rows far below the screen wait as
// placeholders, so a large team's week is quick to open and to leave.
const DAY_ROW_HEIGHT = 49;

export function WeekDayView({ zoom, date, ...props }: ViewProps & { zoom: "week" | "day"; date: Date }) {
  const { t } = useTranslation("shifts");
  const { holidays } = useShiftsPageContext();
  const days = zoom === "week" ? weekDates(date) : [date];
  const columns = zoom === "week" ? "grid-cols-[180px_repeat(7,minmax(0,1fr))]" : "grid-cols-[180px_minmax(0,1fr)]";
  const rowProps = { zoom, days, columns, shifts: props.shifts, onEmployeeClick: props.onEmployeeClick, onDayClick: props.onDayClick, onShiftClick: props.onShiftClick };
  const departmentsWithMembers = props.groups.filter((g) => g.department).length;
  const rows: ReactNode[] = [];
  for (const g of props.groups) {
    if (g.department && departmentsWithMembers > 1) rows.push(<GroupHeader key={`d-${g.department.id}`} letter={g.department.name.charAt(0)} name={g.department.name} count={g.teams.reduce((n, team) => n + team.members.length, 0)} />);
    for (const team of g.teams) {
      const teamKey = `${g.department?.id ?? ""}-${team.id}`;
      if (g.department && g.teams.length > 1) rows.push(<GroupHeader key={`t-${teamKey}`} dot name={team.name} count={team.members.length} />);
      blocksOf(team.members, ROW_BLOCK).forEach((block, i) =>
        rows.push(
          <MountWhenNear key={`r-${teamKey}-${i}`} height={DAY_ROW_HEIGHT * block.length}>
            <DayRows members={block} {...rowProps} />
          </MountWhenNear>,
        ),
      );
    }
  }
  const holiday = findHolidayOnDate(dayKey(date), holidays);
  return (
    <div data-sideways-scroller className="overflow-x-auto rounded-lg border border-border bg-card">
      <div className="min-w-[860px]">
        <div className={cn("sticky top-0 z-10 grid bg-card", columns)}>
          <div className="px-2 py-2 text-xs font-semibold text-muted-foreground">{t("employeeColumnHeader")}</div>
          {zoom === "week" ? (
            days.map((d) => <DayHead key={dayKey(d)} date={d} />)
          ) : (
            <div className={cn("relative border-l border-l-border", holiday && "bg-rose/[0.12]")}>
              {holiday ? <div className="flex justify-center py-0.5"><HolidayChip holiday={holiday} /></div> : null}
              <div className="grid text-[10px] text-muted-foreground" style={{ gridTemplateColumns: "repeat(24, minmax(0, 1fr))" }}>
                {Array.from({ length: 24 }, (_, h) => (
                  <span key={h} className="border-l border-border/30 px-0.5 py-1">{h % 3 === 0 ? formatHourLabel(h) : ""}</span>
                ))}
              </div>
              {isToday(date) ? <NowColumnMarker /> : null}
            </div>
          )}
        </div>
        {rows}
      </div>
    </div>
  );
}

