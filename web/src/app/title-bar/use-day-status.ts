// The title bar's data: today's local date (moved on at each local midnight,
// when the cached events are also marked stale), the day status once every
// query it needs has answered, and today's events of the signed-in employee.
// Render thread only.
import { useQueryClient } from "@tanstack/react-query";
import { useEffect, useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import { useAssignedShifts, useShiftTemplates } from "../../api/resources/time/shifts";
import { leaveTypeLabel } from "../../api/records/system-labels";
import type { CalendarEvent, CompanyHoliday, LeaveType, TimeOffRequest } from "../../api/records/time";
import { listOf } from "../../api/resources/rest-resource";
import { useCompanyHolidays } from "../../api/resources/time/company-holidays";
import { eventKeys, useEvents } from "../../api/resources/time/events";
import { useLeaveTypes, useTimeOffRequests } from "../../api/resources/time/leave";
import { useAuthStore } from "../../stores/auth-store";
import { decideDayStatus, type DayStatus } from "./day-status";
import { addDays, dayOf, localDateText, msUntilNextDay } from "./local-day";

export function useToday(): string {
  const queryClient = useQueryClient();
  const [today, setToday] = useState(() => localDateText(new Date()));
  useEffect(() => {
    let timer: ReturnType<typeof setTimeout>;
    const arm = () => {
      timer = setTimeout(() => {
        setToday(localDateText(new Date()));
        void queryClient.invalidateQueries({ queryKey: eventKeys.all });
        arm();
      }, msUntilNextDay(new Date()));
    };
    arm();
    return () => clearTimeout(timer);
  }, [queryClient]);
  return today;
}

export function isOwnEvent(event: CalendarEvent, employeeId: string): boolean {
  if (!employeeId) return false;
  const is = (id: unknown) => id !== undefined && id !== null && String(id) === employeeId;
  return is(event.user_id) || is(event.organizer_id) || (Array.isArray(event.attendee_ids) && event.attendee_ids.some(is));
}

export type DayData = { today: string; status: DayStatus | null; events: CalendarEvent[] };

export function useDayStatus(): DayData {
  const { t } = useTranslation("common");
  const today = useToday();
  const employeeId = useAuthStore((s) => s.employee?.id ?? "");
  const signedIn = employeeId !== "";

  const shifts = useAssignedShifts({ employeeId, date_from: today, date_to: today, limit: 10 }, { enabled: signedIn });
  const templates = useShiftTemplates();
  const holidays = useCompanyHolidays({ limit: 100 });
  const timeOff = useTimeOffRequests({ employee_id: employeeId, status: "approved", limit: 100 }, { enabled: signedIn });
  const leaveTypes = useLeaveTypes({ limit: 100 });
  const events = useEvents({ date_from: addDays(today, -2), date_to: addDays(today, 2) });

  // A failed query counts as answered with nothing, so one outage does not
  // keep the status away for good.
  const answered = [shifts, templates, holidays, timeOff, leaveTypes].every((q) => !q.isPending);
  const status = useMemo(
    () =>
      answered
        ? decideDayStatus(
            today,
            {
              holidays: listOf<CompanyHoliday>(holidays.data),
              timeOff: listOf<TimeOffRequest>(timeOff.data),
              leaveTypes: listOf<LeaveType>(leaveTypes.data),
              shifts: shifts.data ?? [],
              templates: templates.data ?? [],
            },
            {
              offDay: t("offDayLabel"),
              shiftAssigned: t("shiftAssignedLabel"),
              paid: t("paidLeavePill"),
              unpaid: t("unpaidLeavePill"),
              leaveTypeLabel: (code, name) => leaveTypeLabel(code, name),
            },
          )
        : null,
    [answered, today, holidays.data, timeOff.data, leaveTypes.data, shifts.data, templates.data, t],
  );

  const todaysEvents = useMemo(
    () => (events.data ?? []).filter((e) => dayOf(e.start_date) === today && isOwnEvent(e, employeeId)),
    [events.data, today, employeeId],
  );

  return { today, status, events: todaysEvents };
}
