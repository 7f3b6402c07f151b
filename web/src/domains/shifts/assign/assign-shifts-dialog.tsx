// `AssignShiftsDialog`: one template, several employees and several days,
// with warnings of existing shifts, approved leave that will be trimmed and
// short rest periods. It hands the choice to `onAssign` and stays open until
// that succeeds, so a failure keeps every choice.
import { format, parseISO, startOfMonth } from "date-fns";
import { useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import { dateLocale } from "../../../lib/date-locale";
import { formatHours } from "../../../lib/format-duration";
import { buttonPrimary, buttonSecondary, field } from "../../../ui/design/recipes";
import { ConfirmDialog } from "../../../ui/dialogs/confirm-dialog";
import { Modal } from "../../../ui/dialogs/modal";
import type { AccessTier } from "../page-records";
import { useShiftsPageContext } from "../shifts-page-context";
import { findHolidayOnDate, formatTimeRange } from "../shift-time";
import type { ShiftTemplateView, ShiftView } from "../shift-views";
import { existingShiftCount, existingShiftNotes, existingShiftOn, initialTemplateId, leaveConflicts, offeredTeams, offeredTemplates, restFindings, restFindingText, type BulkAssignment } from "./assign-rules";
import { AssignWarnings, ExistingShiftsChoice } from "./assign-warnings";
import { EmployeeChoice } from "./employee-choice";
import { PickDaysCalendar, type DayFacts } from "./pick-days-calendar";
import { TemplateChoice } from "./template-choice";

export type AssignShiftsDialogProps = {
  onClose: () => void;
  onAssign: (assignment: BulkAssignment) => Promise<boolean>;
  templates: readonly ShiftTemplateView[];
  existingShifts: readonly ShiftView[];
  tier: AccessTier;
  preselectedEmpId?: string;
  preselectedDate?: string;
  requiresApproval: boolean;
  requestLabel?: string;
};

const toggled = (list: readonly string[], value: string) => (list.includes(value) ? list.filter((v) => v !== value) : [...list, value]);

export function AssignShiftsDialog(props: AssignShiftsDialogProps) {
  const { t } = useTranslation(["shifts", "common"]);
  const ctx = useShiftsPageContext();
  const locale = dateLocale();
  // The templates may arrive after the dialog opened: until a choice is made
  // the first offered one stands.
  const [pickedTemplate, setTemplateId] = useState("");
  const templateId = pickedTemplate || initialTemplateId(props.templates);
  const [employees, setEmployees] = useState<string[]>(() => (props.preselectedEmpId ? [props.preselectedEmpId] : []));
  const [days, setDays] = useState<string[]>(() => (props.preselectedDate ? [props.preselectedDate] : []));
  const [month, setMonth] = useState(() => startOfMonth(props.preselectedDate ? parseISO(props.preselectedDate) : new Date()));
  const [notes, setNotes] = useState("");
  const [acknowledged, setAcknowledged] = useState(false);
  const [asking, setAsking] = useState<"none" | "existing" | "rest">("none");
  const [pendingReplace, setPendingReplace] = useState(false);
  const [sending, setSending] = useState(false);

  const offered = useMemo(() => offeredTemplates(props.templates), [props.templates]);
  const template = props.templates.find((tpl) => tpl.id === templateId);
  const teams = useMemo(() => offeredTeams(props.tier, ctx.currentUserTeamId, ctx.teams, ctx.departments), [props.tier, ctx.currentUserTeamId, ctx.teams, ctx.departments]);
  const nameOf = (id: string) => ctx.allEmployees.find((e) => e.id === id)?.name || (id === ctx.currentUserId ? ctx.currentUserName : "") || id;
  const considered = employees.length > 0 ? employees : [ctx.currentUserId];
  const existingNotes = existingShiftNotes(props.existingShifts, considered, days, nameOf);
  const conflicts = leaveConflicts(ctx.leaveByEmployee, employees, days, nameOf);
  const ready = Boolean(template) && employees.length > 0 && days.length > 0 && (conflicts.length === 0 || acknowledged);
  const assignment = (replace: boolean): BulkAssignment => ({ templateId, employeeIds: employees, dates: [...days].sort(), notes, replace });
  const findings = template
    ? restFindings({ template, employeeIds: employees, days, shifts: props.existingShifts, minRest: ctx.companyPolicy.min_rest_between_shifts_hours, nameOf, replace: pendingReplace })
    : [];

  const factsOf = (day: string, date: Date, inMonth: boolean): DayFacts => {
    const tooltip = [format(date, "EEE, MMM d, yyyy", { locale })];
    const holiday = findHolidayOnDate(day, ctx.holidays);
    if (holiday) tooltip.push(`${t("calendarHoliday")}: ${holiday.name}`);
    else if (ctx.companyPolicy.weekend_days.includes(date.getDay())) tooltip.push(t("calendarWeekend"));
    let hasShift = false;
    let onLeave = false;
    for (const id of considered) {
      const shift = existingShiftOn(props.existingShifts, id, day);
      if (!shift) continue;
      hasShift = true;
      tooltip.push(`${nameOf(id)} — ${shift.template_name || t("shiftLabel")} (${formatTimeRange(shift.start_time, shift.end_time)})`);
    }
    for (const id of considered) {
      const leave = ctx.leaveByEmployee.get(id)?.get(day);
      if (!leave || leave.pending) continue;
      onLeave = true;
      tooltip.push(`${nameOf(id)} — ${leave.leaveTypeName || t("onLeaveLabel")}`);
    }
    if (tooltip.length === 1 && inMonth) tooltip.push(t("calendarNoAssignments"));
    return { ...(holiday ? { holidayCategory: holiday.category } : {}), hasShift, onLeave, tooltip };
  };

  const submit = async (replace: boolean) => {
    setAsking("none");
    setSending(true);
    const done = await props.onAssign(assignment(replace));
    setSending(false);
    if (done) props.onClose();
  };
  const handOver = (replace: boolean) => {
    setPendingReplace(replace);
    const found = template ? restFindings({ template, employeeIds: employees, days, shifts: props.existingShifts, minRest: ctx.companyPolicy.min_rest_between_shifts_hours, nameOf, replace }) : [];
    if (found.length > 0) setAsking("rest");
    else void submit(replace);
  };
  const press = () => {
    if (!ready || sending) return;
    if (existingShiftCount(props.existingShifts, employees, days) > 0) setAsking("existing");
    else handOver(false);
  };
  const changeEmployees = (id: string) => {
    setEmployees((list) => toggled(list, id));
    setAcknowledged(false);
  };
  const changeDays = (day: string) => {
    setDays((list) => toggled(list, day));
    setAcknowledged(false);
  };

  const assignLabel = props.requiresApproval
    ? props.requestLabel || t("requestApprovalBtn")
    : `${t("assignBtn")}${employees.length > 0 && days.length > 0 ? ` (${employees.length} x ${days.length})` : ""}`;

  return (
    <>
      <Modal
        open
        size="lg"
        onClose={props.onClose}
        closeOnBackdrop={false}
        title={t("assignShiftsTitle")}
        footer={
          <div className="flex justify-end gap-2">
            <button type="button" className={buttonSecondary} onClick={props.onClose}>
              {t("common:cancel")}
            </button>
            <button type="button" className={buttonPrimary} disabled={!ready || sending} onClick={press}>
              {assignLabel}
            </button>
          </div>
        }
      >
        <div className="flex flex-col gap-4" data-testid="assign-shifts-dialog">
          <TemplateChoice offered={offered} chosen={template} onChoose={setTemplateId} />
          <EmployeeChoice teams={teams} chosen={employees} onToggle={changeEmployees} userId={ctx.currentUserId} userName={ctx.currentUserName} {...(props.preselectedEmpId ? { preselectedId: props.preselectedEmpId } : {})} />
          <div>
            <span className="mb-1 block text-sm font-medium text-foreground">{t("datesSelected", { count: days.length })}</span>
            <PickDaysCalendar month={month} onMonth={setMonth} titleFormat="MMM yyyy" chosen={new Set(days)} onToggle={changeDays} factsOf={factsOf} weekendDays={ctx.companyPolicy.weekend_days} />
          </div>
          <label className="flex flex-col gap-1 text-sm font-medium text-foreground">
            {t("notesLabel")}
            <textarea rows={2} className={field} value={notes} placeholder={t("optionalNotes")} onChange={(e) => setNotes(e.target.value)} />
          </label>
          <AssignWarnings existing={existingNotes} conflicts={conflicts} acknowledged={acknowledged} onAcknowledge={setAcknowledged} />
        </div>
      </Modal>
      <ExistingShiftsChoice
        open={asking === "existing"}
        count={existingShiftCount(props.existingShifts, employees, days)}
        onReplace={() => handOver(true)}
        onAlongside={() => handOver(false)}
        onCancel={() => setAsking("none")}
      />
      <ConfirmDialog
        open={asking === "rest"}
        variant="warning"
        title={t("restPeriodWarning")}
        description={<span className="whitespace-pre-line">{`${t("restPeriodWarningDesc", { hours: formatHours(ctx.companyPolicy.min_rest_between_shifts_hours) })}\n\n${findings.map((f) => `• ${restFindingText(f, t, locale)}`).join("\n")}`}</span>}
        confirmLabel={t("assignAnyway")}
        closeOnConfirm={false}
        onClose={() => setAsking("none")}
        onConfirm={() => submit(pendingReplace)}
      />
    </>
  );
}
