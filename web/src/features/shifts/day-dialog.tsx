// One employee's day: its holiday, weekend and leave, the shifts by hour and
// the actions that start from a day. It changes nothing itself; the page
// acts through the callbacks and closes or refreshes it.
import { format, isToday } from "date-fns";
import { CalendarPlus, Palmtree, Trash2 } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { leaveTypeLabel } from "../../api/records/system-labels";
import { dayKey, findHolidayOnDate, formatHourLabel, isWeekendDay } from "../../domains/shifts/shift-time";
import type { ShiftView } from "../../domains/shifts/shift-views";
import { useShiftsPageContext } from "../../domains/shifts/shifts-page-context";
import { cn } from "../../lib/cn";
import { dateLocale } from "../../lib/date-locale";
import { buttonDanger, buttonPrimary, buttonSecondary } from "../../ui/design/recipes";
import { ConfirmDialog } from "../../ui/dialogs/confirm-dialog";
import { Modal } from "../../ui/dialogs/modal";
import { NowLine } from "./calendar/now-markers";
import { ShiftBlock } from "./calendar/shift-block";
import { ROW_PX } from "./calendar/week-calendar";

export type ShiftDayDetailDialogProps = {
  date: Date;
  shifts: readonly ShiftView[];
  employeeId?: string;
  canEdit: boolean;
  onClose: () => void;
  onShiftClick: (s: ShiftView) => void;
  onDeleteShift: (id: string) => void;
  onAssignShift: (day: string) => void;
  onTimeOff: () => void;
  onRemoveLeave?: (employeeId: string, day: string) => void;
};

const HOURS = Array.from({ length: 24 }, (_, h) => h);

export function ShiftDayDetailDialog(props: ShiftDayDetailDialogProps) {
  const { t } = useTranslation("shifts");
  const { currentUserId, allEmployees, holidays, companyPolicy, leaveByEmployee } = useShiftsPageContext();
  const [deleting, setDeleting] = useState<string | null>(null);
  const [removingLeave, setRemovingLeave] = useState(false);
  const employeeId = props.employeeId || currentUserId;
  const key = dayKey(props.date);
  const dayShifts = props.shifts.filter((s) => s.date === key && s.employee_id === employeeId).sort((a, b) => a.start_hour - b.start_hour);
  const count = dayShifts.filter((s) => !s._isContinuation).length;
  const holiday = findHolidayOnDate(key, holidays);
  const leave = leaveByEmployee.get(employeeId)?.get(key);
  const pending = ` (${t("pendingLeaveSuffix")})`;
  const typeLabel = leave ? leaveTypeLabel(leave.leaveTypeCode, leave.leaveTypeName) : "";

  const description = [
    employeeId !== currentUserId ? (allEmployees.find((e) => e.id === employeeId)?.name ?? "") : "",
    holiday?.name ?? "",
    !holiday && isWeekendDay(props.date, companyPolicy.weekend_days) ? t("weekendLabel") : "",
    leave ? t("onLeaveWithType", { type: typeLabel || t("leaveDefault") }) + (leave.pending ? pending : "") : "",
    t("shiftCount", { count }),
  ].filter(Boolean).join(" · ");

  const canRemoveLeave = props.canEdit && props.onRemoveLeave && leave && !leave.pending;
  const stripShown = Boolean(leave);
  return (
    <>
      <Modal
        open
        size="md"
        onClose={props.onClose}
        title={format(props.date, t("dateFormatFull"), { locale: dateLocale() })}
        description={description}
        headerActions={
          <>
            <button type="button" className={cn(buttonSecondary, "h-8 px-3 text-xs")} onClick={props.onTimeOff}>
              <Palmtree aria-hidden="true" className="h-3.5 w-3.5" />
              {t("btnTimeOff")}
            </button>
            {props.canEdit ? (
              <button type="button" className={cn(buttonPrimary, "h-8 px-3 text-xs")} onClick={() => props.onAssignShift(key)}>
                <CalendarPlus aria-hidden="true" className="h-3.5 w-3.5" />
                {t("assignShiftBtn")}
              </button>
            ) : null}
          </>
        }
      >
        {leave ? (
          <div data-testid="day-leave" className={cn("mb-3 flex items-center gap-2 rounded-md px-3 py-2 text-sm text-success", leave.pending ? "border border-dashed border-success/60 bg-success/5" : "bg-success/10")}>
            <Palmtree aria-hidden="true" className="h-4 w-4" />
            <span className="font-medium">{(typeLabel || t("timeOffDefault")) + (leave.pending ? pending : "")}</span>
            {!leave.pending && dayShifts.length > 0 ? <span className="text-amber">{t("leaveConflict", { count })}</span> : null}
            <span className="flex-1" />
            {canRemoveLeave ? (
              <button type="button" className={cn(buttonDanger, "h-7 px-2 text-xs")} onClick={() => setRemovingLeave(true)}>
                {t("removeLeaveBtn")}
              </button>
            ) : null}
          </div>
        ) : null}
        <div className="overflow-y-auto rounded-md border border-border" style={{ maxHeight: `calc(85vh - ${stripShown ? 148 : 100}px)` }}>
          <div className="relative grid grid-cols-[56px_1fr]" style={{ height: ROW_PX * 24 }}>
            <div>
              {HOURS.map((h) => (
                <div key={h} className="border-b border-border/60 pr-2 text-right text-[10px] text-muted-foreground" style={{ height: ROW_PX }}>
                  {formatHourLabel(h)}
                </div>
              ))}
            </div>
            <div className="relative">
              {HOURS.map((h) => (
                <div key={h} className="border-b border-border/60" style={{ height: ROW_PX }} />
              ))}
              {dayShifts.map((s) => (
                <ShiftBlock
                  key={s.id}
                  shift={s}
                  showName
                  onClick={() => props.onShiftClick(s)}
                  extra={
                    props.canEdit && !s._isContinuation ? (
                      <button
                        type="button"
                        title={t("removeShift")}
                        aria-label={t("removeShift")}
                        className="absolute right-1 top-1 hidden rounded bg-card p-0.5 text-destructive group-hover:block"
                        onClick={(e) => {
                          e.stopPropagation();
                          setDeleting(s.id);
                        }}
                      >
                        <Trash2 aria-hidden="true" className="h-3.5 w-3.5" />
                      </button>
                    ) : null
                  }
                />
              ))}
              {isToday(props.date) ? <NowLine /> : null}
            </div>
          </div>
        </div>
        {dayShifts.length === 0 ? <p className="mt-3 text-center text-sm text-muted-foreground">{t("noShiftsScheduled")}</p> : null}
      </Modal>
      <ConfirmDialog
        open={removingLeave}
        variant="danger"
        onClose={() => setRemovingLeave(false)}
        title={t("confirmRemoveLeaveTitle")}
        description={t("confirmRemoveLeaveMsg", { date: key })}
        confirmLabel={t("removeLeaveBtn")}
        onConfirm={() => {
          setRemovingLeave(false);
          props.onRemoveLeave?.(employeeId, key);
        }}
      />
      <ConfirmDialog
        open={deleting !== null}
        variant="danger"
        onClose={() => setDeleting(null)}
        title={t("deleteShift")}
        description={t("confirmRemoveShiftAssignment")}
        confirmLabel={t("deleteLabel")}
        onConfirm={() => {
          if (deleting) props.onDeleteShift(deleting);
          setDeleting(null);
        }}
      />
    </>
  );
}
