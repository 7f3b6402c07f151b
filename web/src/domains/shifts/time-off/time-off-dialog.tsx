// `TimeOffRequestDialog`: days off for one employee, pending or, for a user
// who may assign shifts, recorded as approved. It stays open until the
// filing succeeds, so a failure keeps every choice.
import { format, startOfMonth } from "date-fns";
import { AlertTriangle, X } from "lucide-react";
import { useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { dateLocale } from "../../../lib/date-locale";
import { toast } from "../../../ui/toast/toast-store";
import { buttonPrimary, buttonSecondary, field } from "../../../ui/design/recipes";
import { Modal } from "../../../ui/dialogs/modal";
import { ToggleSwitch } from "../../../ui/widgets/toggle-switch";
import { PickDaysCalendar, type DayFacts } from "../assign/pick-days-calendar";
import { existingShiftOn } from "../assign/assign-rules";
import { ShiftEmployeeSelect } from "../shift-employee-select";
import { useShiftsPageContext } from "../shifts-page-context";
import { findHolidayOnDate, formatTimeRange, parseDay } from "../shift-time";
import type { ShiftView } from "../shift-views";
import { LeaveTypeChoice } from "./leave-type-choice";
import { leaveLabelOf, offeredLeaveTypes, shiftsToRemove, type TimeOffDraft } from "./time-off-rules";

export type TimeOffRequestDialogProps = {
  onClose: () => void;
  onFile: (draft: TimeOffDraft) => Promise<boolean>;
  sending: boolean;
  existingShifts: readonly ShiftView[];
  canAssignShifts: boolean;
  manageableEmployeeIds: ReadonlySet<string> | null;
};

const short = (day: string) => {
  const date = parseDay(day);
  return date ? format(date, "MMM d", { locale: dateLocale() }) : day;
};

export function TimeOffRequestDialog({ onClose, onFile, sending, existingShifts, canAssignShifts, manageableEmployeeIds }: TimeOffRequestDialogProps) {
  const { t } = useTranslation(["shifts", "common"]);
  const ctx = useShiftsPageContext();
  const locale = dateLocale();
  const [employeeId, setEmployeeId] = useState(ctx.currentUserId);
  const [code, setCode] = useState("");
  const [days, setDays] = useState<string[]>([]);
  const [reason, setReason] = useState("");
  const [autoApprove, setAutoApprove] = useState(canAssignShifts);
  const [month, setMonth] = useState(() => startOfMonth(new Date()));

  const offered = useMemo(() => offeredLeaveTypes(ctx.leaveTypeMap), [ctx.leaveTypeMap]);
  const type = offered.find((x) => x.code === code);
  const name = ctx.allEmployees.find((e) => e.id === employeeId)?.name || ctx.currentUserName;
  const approvedLeave = (day: string) => {
    const leave = ctx.leaveByEmployee.get(employeeId)?.get(day);
    return leave && !leave.pending ? leave : undefined;
  };
  const shiftDays = days.filter((day) => shiftsToRemove(existingShifts, employeeId, [day]).length > 0);
  const leaveDays = days.filter((day) => approvedLeave(day));
  const sorted = [...days].sort();
  const ready = days.length > 0 && Boolean(employeeId) && Boolean(type) && !sending;

  const factsOf = (day: string, date: Date, inMonth: boolean): DayFacts => {
    const tooltip = [format(date, "EEE, MMM d, yyyy", { locale })];
    const holiday = findHolidayOnDate(day, ctx.holidays);
    if (holiday) tooltip.push(`${t("calendarHoliday")}: ${holiday.name}`);
    else if (ctx.companyPolicy.weekend_days.includes(date.getDay())) tooltip.push(t("calendarWeekend"));
    const shift = existingShiftOn(existingShifts, employeeId, day);
    if (shift) tooltip.push(`${t("shiftLabel")}: ${shift.template_name || t("shiftLabel")} (${formatTimeRange(shift.start_time, shift.end_time)})`);
    const leave = approvedLeave(day);
    if (leave) tooltip.push(`${t("onLeaveLabel")}: ${leave.leaveTypeName}`);
    if (tooltip.length === 1 && inMonth) tooltip.push(t("calendarNoAssignments"));
    return { ...(holiday ? { holidayCategory: holiday.category } : {}), hasShift: Boolean(shift), onLeave: Boolean(leave), tooltip };
  };
  const toggle = (day: string) => setDays((list) => (list.includes(day) ? list.filter((d) => d !== day) : [...list, day]));

  const submit = async () => {
    if (!ready || !type) return;
    if (employeeId !== ctx.currentUserId && !canAssignShifts) {
      toast.error(t("noPermissionTimeOff"));
      return;
    }
    const done = await onFile({ employeeId, days: sorted, reason, type, autoApprove: canAssignShifts && autoApprove, userId: ctx.currentUserId, now: new Date() });
    if (done) onClose();
  };

  const summary = `${t("timeOffSummary", { name, count: days.length })}${type ? ` (${leaveLabelOf(type)})` : ""}${canAssignShifts && autoApprove ? t("summaryAutoApproved") : t("summaryPending")}`;
  const submitLabel = sending ? t("savingBtn") : canAssignShifts && autoApprove ? t("approveRecordBtn") : t("submitRequestBtn");

  return (
    <Modal
      open
      size="lg"
      onClose={onClose}
      closeOnBackdrop={false}
      title={t("requestTimeOffTitle")}
      footer={
        <div className="flex justify-end gap-2">
          <button type="button" className={buttonSecondary} onClick={onClose}>
            {t("common:cancel")}
          </button>
          <button type="button" className={buttonPrimary} disabled={!ready} onClick={() => void submit()}>
            {submitLabel}
          </button>
        </div>
      }
    >
      <div className="flex flex-col gap-4" data-testid="time-off-dialog">
        {canAssignShifts ? (
          <ShiftEmployeeSelect value={employeeId} onChange={setEmployeeId} label={t("leaveEmployeeLabel")} {...(manageableEmployeeIds ? { allowedIds: manageableEmployeeIds } : {})} />
        ) : (
          <p className="text-sm">
            <span className="text-muted-foreground">{t("forLabel")} </span>
            <span className="font-medium">{ctx.currentUserName || t("meLabel")}</span>
          </p>
        )}
        <div>
          <span className="mb-1 block text-sm font-medium text-foreground">{t("leaveTypeLabel")}</span>
          <LeaveTypeChoice offered={offered} chosen={type} onChoose={setCode} />
        </div>
        <div>
          <span className="mb-1 block text-sm font-medium text-foreground">{t("datesSelected", { count: days.length })}</span>
          <PickDaysCalendar month={month} onMonth={setMonth} titleFormat="MMMM yyyy" chosen={new Set(days)} onToggle={toggle} factsOf={factsOf} weekendDays={ctx.companyPolicy.weekend_days} fill={type?.color || "var(--color-sage)"} />
          {sorted.length > 0 ? (
            <div className="mt-2 flex flex-wrap gap-1.5">
              {sorted.map((day) => {
                const tone = shiftDays.includes(day) ? "border-dusty/40 bg-dusty/10 text-dusty" : leaveDays.includes(day) ? "border-amber/40 bg-amber/10 text-amber" : "border-sage/40 bg-sage/10 text-sage";
                return (
                  <span key={day} className={cn("inline-flex items-center gap-1 rounded-full border px-2 py-0.5 text-xs", tone)}>
                    {shiftDays.includes(day) ? <AlertTriangle aria-hidden="true" className="h-3 w-3" /> : null}
                    {short(day)}
                    <button type="button" aria-label={t("removeDayLabel", { day: short(day) })} onClick={() => toggle(day)}>
                      <X aria-hidden="true" className="h-3 w-3" />
                    </button>
                  </span>
                );
              })}
            </div>
          ) : null}
        </div>
        {shiftDays.length > 0 ? (
          <div role="note" data-testid="shifts-removed-note" className="rounded-md border border-dusty/40 bg-dusty/10 px-3 py-2 text-sm">
            <p className="font-medium">{t("shiftsWillBeRemovedWarning")}</p>
            <p className="text-muted-foreground">{t("shiftsWillBeRemovedDesc", { name, dates: shiftDays.map(short).join(", ") })}</p>
          </div>
        ) : null}
        {leaveDays.length > 0 ? (
          <div role="note" className="rounded-md border border-amber/40 bg-amber/10 px-3 py-2 text-sm">
            <p className="font-medium">{t("alreadyOnLeaveWarning")}</p>
            <p className="text-muted-foreground">{t("alreadyOnLeaveDesc", { name, dates: leaveDays.map(short).join(", ") })}</p>
          </div>
        ) : null}
        <label className="flex flex-col gap-1 text-sm font-medium text-foreground">
          {t("reasonLabel")}
          <textarea rows={2} className={field} value={reason} placeholder={t("optionalReason")} onChange={(e) => setReason(e.target.value)} />
        </label>
        {canAssignShifts ? (
          <div className="flex items-center justify-between gap-3">
            <span>
              <span className="block text-sm font-medium">{t("autoApproveLabel")}</span>
              <span className="block text-xs text-muted-foreground">{t("autoApproveDesc")}</span>
            </span>
            <ToggleSwitch checked={autoApprove} onToggle={() => setAutoApprove((v) => !v)} label={t("autoApproveLabel")} />
          </div>
        ) : null}
        {days.length > 0 ? <p className="text-sm text-muted-foreground" data-testid="time-off-summary">{summary}</p> : null}
      </div>
    </Modal>
  );
}
