// A team's calendar: one row per member, so a lead sees who works which
// shift, who is away and who is in which meeting; by week, month or day.
import { endOfWeek, format, isSameDay, isSameMonth } from "date-fns";
import { Palmtree } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { entityId } from "../../../api/records/identity";
import { scrollIntoViewOnce } from "../../../ui/frame/scroll-into-view-once";
import { cn } from "../../../lib/cn";
import { dateLocale } from "../../../lib/date-locale";
import type { ScheduleEntry, ShiftBand, TeamWithMembers } from "../entries";
import { layoutLanes } from "../layout";
import { formatHourLabel, isWeekend, monthGridDays, weekDays, type ScheduleView } from "../time-format";
import { useScheduleContext, type ScheduleEmployee } from "../schedule-context";
import { bandColor, entryBoxStyle, eventKindStyle, HOLIDAY_ROSE, PENDING_STYLE, tint } from "./event-kinds";
import { cellLayout, memberItems, type AnchorRect } from "./grid-geometry";
import { DayEventsPopover, PersonAvatar, popoverDateLabel, useEntryTitle } from "./grid-parts";
import { MoreButton } from "./month-grid";

export type TeamScheduleProps = {
  view: ScheduleView;
  date: Date;
  events: readonly ScheduleEntry[];
  shiftBands: readonly ShiftBand[];
  members: readonly ScheduleEmployee[];
  teams: readonly TeamWithMembers[];
  scope: "team" | "all";
  teamFilter: string;
  onEventClick: (entry: ScheduleEntry) => void;
  onDayClick: (date: string, memberId: string) => void;
};

type Block = { id: string; name: string; members: ScheduleEmployee[] };

export function teamBlocks(props: Pick<TeamScheduleProps, "members" | "teams" | "scope" | "teamFilter">): { blocks: Block[]; withHeads: boolean } {
  const withHeads = props.scope === "all" && props.teamFilter === "all";
  const blocks: Block[] = withHeads
    ? props.teams.map((t) => ({ id: t.id, name: t.name, members: t.members.map((m) => ({ id: entityId(m), name: m.name ?? "", team_id: t.id })) }))
    : [{ id: "members", name: "", members: [...props.members] }];
  return { blocks: blocks.filter((b) => b.members.length > 0), withHeads };
}

const TEAM_LIMITS = { perBand: 2, restWithBand: 1, restWithout: 2 };
const PLAIN = (e: ScheduleEntry) => e.type !== "shift" && e.type !== "time-off";

function bandOf(bands: readonly ShiftBand[], memberId: string, date: string) {
  return bands.find((b) => b.employeeId === memberId && b.date === date);
}

function MemberCell({
  member,
  day,
  props,
  minHeight,
  faded,
  onMore,
}: {
  member: ScheduleEmployee;
  day: Date;
  props: TeamScheduleProps;
  minHeight: number;
  faded?: boolean;
  onMore: (memberName: string, day: Date, items: ScheduleEntry[], rect: AnchorRect) => void;
}) {
  const title = useEntryTitle();
  const { holidays } = useScheduleContext();
  const key = format(day, "yyyy-MM-dd");
  const items = memberItems(props.events, member.id, key);
  const band = bandOf(props.shiftBands, member.id, key);
  const timeOff = items.filter((e) => e.type === "time-off");
  const layout = cellLayout(items.filter(PLAIN), band ? [band] : [], TEAM_LIMITS);
  const empty = !band && items.length === 0;
  return (
    <div
      role="button"
      tabIndex={0}
      onClick={() => props.onDayClick(key, member.id)}
      onKeyDown={(e) => (e.key === "Enter" ? props.onDayClick(key, member.id) : undefined)}
      className={cn("flex min-w-[96px] flex-1 cursor-pointer flex-col gap-0.5 border-r border-b border-border p-1 text-[11px]", faded && "opacity-50", day.getDay() === 5 && "border-r-2")}
      style={{
        minHeight,
        backgroundColor: holidays.has(key) ? tint(HOLIDAY_ROSE, 0.06) : isWeekend(day) ? "color-mix(in srgb, var(--color-muted) 25%, transparent)" : undefined,
      }}
    >
      {timeOff.map((e) => (
        <span key={e.id} className="flex items-center gap-1 truncate rounded px-1" style={e.pending ? PENDING_STYLE : undefined}>
          <Palmtree aria-hidden="true" className="h-3 w-3 shrink-0" style={{ color: eventKindStyle("time-off").color }} />
          <span className="truncate">{title(e)}</span>
        </span>
      ))}
      {band ? (
        <>
          <span className="truncate text-[10px] font-medium" style={{ color: bandColor(band.color) }}>
            {band.name} {formatHourLabel(band.startHour)}–{formatHourLabel(band.endHour)}
          </span>
          {layout.bands[0]?.items.length ? (
            <div className="flex flex-col gap-0.5 rounded p-0.5" style={{ backgroundColor: tint(bandColor(band.color), 0.08) }}>
              {layout.bands[0].items.map((e) => (
                <ItemLine key={e.id} entry={e} onClick={props.onEventClick} />
              ))}
            </div>
          ) : null}
        </>
      ) : null}
      {layout.rest.map((e) => (
        <ItemLine key={e.id} entry={e} onClick={props.onEventClick} withHours />
      ))}
      <MoreButton count={layout.hidden} onOpen={(rect) => onMore(member.name, day, items, rect)} />
      {empty ? <span className="m-auto text-muted-foreground/50">-</span> : null}
    </div>
  );
}

function ItemLine({ entry, onClick, withHours }: { entry: ScheduleEntry; onClick: (e: ScheduleEntry) => void; withHours?: boolean }) {
  const title = useEntryTitle();
  return (
    <button
      type="button"
      className="flex items-center gap-1 truncate text-left"
      onClick={(event) => {
        event.stopPropagation();
        onClick(entry);
      }}
    >
      <span className="h-3 w-0.5 shrink-0 rounded" style={{ backgroundColor: eventKindStyle(entry.type).color }} />
      <span className="truncate">{title(entry)}</span>
      {withHours ? <span className="shrink-0 text-muted-foreground">{`${formatHourLabel(entry.startHour)}-${formatHourLabel(entry.endHour)}`}</span> : null}
    </button>
  );
}

function MemberName({ member }: { member: ScheduleEmployee }) {
  return (
    <div className="flex w-[180px] shrink-0 items-center gap-2 border-r border-b border-border px-2 py-1">
      <PersonAvatar name={member.name} size="sm" />
      <span className="truncate text-sm text-foreground">{member.name}</span>
    </div>
  );
}

function DayHeaders({ days, month }: { days: Date[]; month?: Date }) {
  const { holidays } = useScheduleContext();
  return (
    <>
      {days.map((d) => {
        const today = isSameDay(d, new Date());
        const key = format(d, "yyyy-MM-dd");
        return (
          <div
            key={key}
            ref={today ? scrollIntoViewOnce : undefined}
            className={cn("flex min-w-[96px] flex-1 items-center justify-center gap-1 border-r border-b border-border py-1 text-xs", month && !isSameMonth(d, month) && "opacity-50", d.getDay() === 5 && "border-r-2")}
            style={{ backgroundColor: holidays.has(key) ? tint(HOLIDAY_ROSE, 0.12) : isWeekend(d) ? "color-mix(in srgb, var(--color-muted) 50%, transparent)" : undefined }}
          >
            <span className="text-muted-foreground">{format(d, "EEE", { locale: dateLocale() })}</span>
            <span className={cn("rounded-full px-1.5", today ? "bg-primary text-primary-foreground" : "text-foreground")}>{d.getDate()}</span>
          </div>
        );
      })}
    </>
  );
}

function BlockHead({ block }: { block: Block }) {
  const { t } = useTranslation("schedule");
  return (
    <div className="flex items-center gap-2 border-b border-border bg-muted/40 px-3 py-1.5">
      <span className="flex h-6 w-6 items-center justify-center rounded bg-primary/15 text-xs font-medium text-primary">{block.name.charAt(0).toUpperCase()}</span>
      <span className="text-sm font-medium text-foreground">{block.name}</span>
      <span className="text-xs text-muted-foreground">{t("teamMembersCount", { count: block.members.length })}</span>
    </div>
  );
}

const DAY_START = 6;
const DAY_SPAN = 16;

function DayRow({ member, props }: { member: ScheduleEmployee; props: TeamScheduleProps }) {
  const title = useEntryTitle();
  const { holidays } = useScheduleContext();
  const key = format(props.date, "yyyy-MM-dd");
  const items = memberItems(props.events, member.id, key);
  const lanes = layoutLanes(items);
  const laneCount = Math.max(1, ...lanes.map((l) => l.lanes));
  const band = bandOf(props.shiftBands, member.id, key);
  return (
    <div className="flex">
      <MemberName member={member} />
      <div className="relative flex-1 border-b border-border" style={{ height: Math.max(44, laneCount * 28 + 8), backgroundColor: holidays.has(key) ? tint(HOLIDAY_ROSE, 0.06) : undefined }}>
        {band ? (
          <div
            aria-hidden="true"
            className="absolute inset-y-1 rounded"
            style={{
              left: `${(Math.max(0, band.startHour + band.startMinute / 60 - DAY_START) / DAY_SPAN) * 100}%`,
              right: `${(Math.max(0, DAY_START + DAY_SPAN - (band.endHour + band.endMinute / 60)) / DAY_SPAN) * 100}%`,
              backgroundColor: tint(bandColor(band.color), 0.1),
              borderLeft: `3px solid ${bandColor(band.color)}`,
            }}
          />
        ) : null}
        {items.map((e, i) => {
          const lane = lanes[i]?.lane ?? 0;
          const endHour = e.endHour <= e.startHour ? 22 : e.endHour;
          const width = Math.max(2, ((Math.min(endHour, 22) - Math.max(e.startHour, DAY_START)) / DAY_SPAN) * 100);
          const offOnly = e.type === "time-off";
          const style = { ...entryBoxStyle(e), left: `${((e.startHour - DAY_START) / DAY_SPAN) * 100}%`, width: `${width}%`, top: 4 + lane * 28, height: 24 };
          const body = (
            <>
              {offOnly ? <Palmtree aria-hidden="true" className="h-3 w-3 shrink-0" /> : null}
              <span className="truncate">{title(e)}</span>
            </>
          );
          return offOnly ? (
            <div key={e.id} className="absolute flex items-center gap-1 overflow-hidden rounded border px-1 text-[11px]" style={style}>
              {body}
            </div>
          ) : (
            <button key={e.id} type="button" className="absolute flex items-center gap-1 overflow-hidden rounded border px-1 text-left text-[11px]" style={style} onClick={() => props.onEventClick(e)}>
              {body}
            </button>
          );
        })}
      </div>
    </div>
  );
}

export function TeamSchedule(props: TeamScheduleProps) {
  const { t } = useTranslation("schedule");
  const { blocks, withHeads } = teamBlocks(props);
  const [popover, setPopover] = useState<{ name: string; day: Date; items: ScheduleEntry[]; rect: AnchorRect } | null>(null);
  const onMore = (name: string, day: Date, items: ScheduleEntry[], rect: AnchorRect) => setPopover({ name, day, items, rect });

  if (blocks.length === 0) return <p className="rounded-md border border-border p-6 text-center text-sm text-muted-foreground">{t("noTeamMembersToDisplay")}</p>;

  const pop = popover ? (
    <DayEventsPopover events={popover.items} employeeName={popover.name} dateLabel={popoverDateLabel(popover.day)} anchorRect={popover.rect} onEventClick={props.onEventClick} onClose={() => setPopover(null)} />
  ) : null;

  if (props.view === "day") {
    const members = blocks.flatMap((b) => b.members);
    return (
      <div className="overflow-x-auto rounded-md border border-border">
        <div className="min-w-[860px]">
          <div className="flex">
            <div className="w-[180px] shrink-0 border-r border-b border-border px-2 py-1 text-xs font-medium text-muted-foreground">{t("employeeColumn")}</div>
            <div className="relative flex-1 border-b border-border py-1 text-[10px] text-muted-foreground" style={{ height: 24 }}>
              {Array.from({ length: 8 }, (_, i) => DAY_START + i * 2).map((h) => (
                <span key={h} className="absolute" style={{ left: `${((h - DAY_START) / DAY_SPAN) * 100}%` }}>
                  {formatHourLabel(h)}
                </span>
              ))}
            </div>
          </div>
          {members.map((m) => (
            <DayRow key={m.id} member={m} props={props} />
          ))}
        </div>
      </div>
    );
  }

  if (props.view === "month") {
    const days = monthGridDays(props.date);
    const weeks = Array.from({ length: days.length / 7 }, (_, i) => days.slice(i * 7, i * 7 + 7));
    return (
      <div className="flex flex-col gap-4">
        {blocks.map((block) => (
          <div key={block.id} className="overflow-x-auto rounded-md border border-border">
            {withHeads ? <BlockHead block={block} /> : null}
            <div className="min-w-[860px]">
              {weeks.map((week) => (
                <div key={week[0]?.toISOString()}>
                  <div className="flex">
                    <div className="w-[180px] shrink-0 border-r border-b border-border px-2 py-1 text-xs text-muted-foreground">
                      {week[0] ? `${format(week[0], "MMM d", { locale: dateLocale() })} – ${format(endOfWeek(week[0], { weekStartsOn: 1 }), "MMM d", { locale: dateLocale() })}` : null}
                    </div>
                    <DayHeaders days={week} month={props.date} />
                  </div>
                  {block.members.map((m) => (
                    <div key={m.id} className="flex">
                      <MemberName member={m} />
                      {week.map((d) => (
                        <MemberCell key={d.toISOString()} member={m} day={d} props={props} minHeight={42} faded={!isSameMonth(d, props.date)} onMore={onMore} />
                      ))}
                    </div>
                  ))}
                </div>
              ))}
            </div>
          </div>
        ))}
        {pop}
      </div>
    );
  }

  const days = weekDays(props.date);
  return (
    <div className="flex flex-col gap-4">
      {blocks.map((block) => (
        <div key={block.id} className="overflow-x-auto rounded-md border border-border">
          {withHeads && blocks.length > 1 ? <BlockHead block={block} /> : null}
          <div className="min-w-[860px]">
            <div className="flex">
              <div className="w-[180px] shrink-0 border-r border-b border-border px-2 py-1 text-xs font-medium text-muted-foreground">{t("employeeColumn")}</div>
              <DayHeaders days={days} />
            </div>
            {block.members.map((m) => (
              <div key={m.id} className="flex">
                <MemberName member={m} />
                {days.map((d) => (
                  <MemberCell key={d.toISOString()} member={m} day={d} props={props} minHeight={48} onMore={onMore} />
                ))}
              </div>
            ))}
          </div>
        </div>
      ))}
      {pop}
    </div>
  );
}
