// One person's day as a 24-hour grid: time off as chips on top, the timed
// items side by side, the shift behind them.
import { format, isSameDay, parseISO } from "date-fns";
import { Palmtree, Plus } from "lucide-react";
import { useTranslation } from "react-i18next";

import { buttonPrimary } from "../../../ui/design/recipes";
import { Modal } from "../../../ui/dialogs/modal";
import { cn } from "../../../lib/cn";
import { dateLocale } from "../../../lib/date-locale";
import type { ScheduleEntry, ShiftBand } from "../entries";
import { hoursSpan, layoutColumns } from "../layout";
import { formatHourLabel, formatTimeRange, isWeekend } from "../time-format";
import { entryBoxStyle, PENDING_STYLE } from "../grids/event-kinds";
import { memberItems } from "../grids/grid-geometry";
import { NowLine, ShiftBandOverlay, useEntryTitle } from "../grids/grid-parts";
import { useScheduleContext } from "../schedule-context";

const ROW = 56;

export type DayDetailDialogProps = {
  date: string;
  employeeId: string;
  events: readonly ScheduleEntry[];
  shiftBands: readonly ShiftBand[];
  onClose: () => void;
  onEventClick: (entry: ScheduleEntry) => void;
  onNewEvent: (date: string, employeeId: string) => void;
};

export function DayDetailDialog({ date, employeeId, events, shiftBands, onClose, onEventClick, onNewEvent }: DayDetailDialogProps) {
  const { t } = useTranslation("schedule");
  const { currentUserId, canEditEvents, canManageEmployee, allEmployees, holidays } = useScheduleContext();
  const title = useEntryTitle();
  const day = parseISO(date);
  const items = memberItems(events, employeeId, date);
  const chips = items.filter((e) => e.isAllDay || e.type === "time-off");
  const timed = items.filter((e) => !(e.isAllDay || e.type === "time-off"));
  const placement = layoutColumns(timed);
  const bands = shiftBands.filter((b) => b.employeeId === employeeId && b.date === date);
  const holiday = holidays.get(date);
  const name = allEmployees.find((e) => e.id === employeeId)?.name ?? "";
  const description = [
    employeeId !== currentUserId ? name : "",
    holiday?.name ?? "",
    !holiday && isWeekend(day) ? t("weekendBadge") : "",
    t("dayEventCount", { count: timed.length }),
  ]
    .filter(Boolean)
    .join(" · ");
  const mayAdd = employeeId === currentUserId || (canEditEvents && canManageEmployee(employeeId));

  return (
    <Modal
      open
      onClose={onClose}
      size="md"
      title={format(day, "EEEE, MMMM d, yyyy", { locale: dateLocale() })}
      description={description}
      headerActions={
        mayAdd ? (
          <button type="button" className={cn(buttonPrimary, "h-8 px-3 text-xs")} onClick={() => onNewEvent(date, employeeId)}>
            <Plus aria-hidden="true" className="h-3.5 w-3.5" />
            {t("newEvent")}
          </button>
        ) : undefined
      }
    >
      {chips.length ? (
        <div className="mb-3 flex flex-wrap gap-2">
          {chips.map((e) => (
            <span key={e.id} className="flex items-center gap-1 rounded border px-2 py-0.5 text-xs" style={e.pending ? PENDING_STYLE : entryBoxStyle(e)}>
              <Palmtree aria-hidden="true" className="h-3 w-3" />
              {title(e)}
            </span>
          ))}
        </div>
      ) : null}
      {items.length === 0 ? (
        <p className="py-6 text-center text-sm text-muted-foreground">{t("noEventsForDay")}</p>
      ) : (
        <div className="overflow-y-auto" style={{ maxHeight: `calc(85vh - ${chips.length ? 148 : 100}px)` }}>
          <div className="flex pt-2">
            <div className="relative w-14 shrink-0" style={{ height: 24 * ROW }}>
              {Array.from({ length: 24 }, (_, h) => (
                <span key={h} className="absolute right-2 -translate-y-1/2 text-[10px] text-muted-foreground" style={{ top: h * ROW }}>
                  {h ? formatHourLabel(h) : ""}
                </span>
              ))}
            </div>
            <div className="relative flex-1 border-l border-border" style={{ height: 24 * ROW }}>
              {Array.from({ length: 24 }, (_, h) => (
                <div key={h} aria-hidden="true" className="absolute inset-x-0 border-t border-border/60" style={{ top: h * ROW }} />
              ))}
              {bands.map((b) => (
                <ShiftBandOverlay key={b.id} shift={b} hourStart={0} totalRows={24} variant="day" />
              ))}
              {timed.map((e, i) => {
                const [start, end] = hoursSpan(e);
                const bottom = Math.min(24, end);
                const place = placement[i] ?? { column: 0, columns: 1 };
                return (
                  <button
                    key={e.id}
                    type="button"
                    className={cn("absolute overflow-hidden rounded border px-1.5 py-0.5 text-left text-[11px]", e.type === "break" && "border-dashed")}
                    style={{
                      ...entryBoxStyle(e),
                      top: `${(start / 24) * 100}%`,
                      height: `${Math.max(2, ((bottom - start) / 24) * 100)}%`,
                      left: `calc(${(place.column * 100) / place.columns}% + 8px)`,
                      width: `calc(${100 / place.columns}% - 12px)`,
                    }}
                    onClick={() => onEventClick(e)}
                  >
                    <span className="block truncate font-medium">{title(e)}</span>
                    {end - start >= 0.75 ? <span className="block truncate text-muted-foreground">{formatTimeRange(e.startHour, e.startMinute, e.endHour, e.endMinute)}</span> : null}
                  </button>
                );
              })}
              {isSameDay(day, new Date()) ? <NowLine gridHourStart={0} gridHourEnd={23} /> : null}
            </div>
          </div>
        </div>
      )}
    </Modal>
  );
}
