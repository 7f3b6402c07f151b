// Shifts, events and leave: a day-shift template with today's shift for
// everyone and the team member's shifts on the coming days, today's meetings
// of the product team and a deadline, a holiday ahead, the leave types and
// one approved day off.
import { isoDate, isoDateAfter } from "../records.mjs";

/** @type {import("../area.mjs").Area} */
export const scheduleArea = {
  // Today's shifts are those of every employee the company has so far.
  demo(now, collections) {
    const today = isoDate(now);
    return {
      "shift-templates": [
        { _id: { $oid: "64b000000000000000000001" }, name: "Day shift", startTime: "09:00", endTime: "17:30", breaks: [{ start_time: "12:30", duration_minutes: 30, label: "Lunch" }], color_hex: "#6B9A6E", is_active: true },
      ],
      "assigned-shifts": [
        ...(collections.employees ?? []).map((e, i) => ({
          _id: { $oid: `64c00000000000000000000${i + 1}` },
          employeeId: e._id,
          templateId: { $oid: "64b000000000000000000001" },
          date: today,
          startTime: "09:00",
          endTime: "17:30",
          status: "scheduled",
        })),
        // The team member's next days, for the dashboard's upcoming shifts.
        ...[1, 2, 4, 7, 8, 9].map((days, i) => ({
          _id: { $oid: `64c0000000000000000001${i}0` },
          employeeId: "emp-member",
          templateId: { $oid: "64b000000000000000000001" },
          date: isoDateAfter(now, days),
          ...(days === 4 ? {} : { startTime: "09:00", endTime: "17:30" }),
          status: "scheduled",
        })),
      ],
      // Today's meetings of the product team, a holiday ahead, the leave
      // types and one approved day off, for the dashboard's title bar.
      events: [
        { _id: "event-planning", title: "Sprint planning", type: "meeting", start_date: `${today}T10:00:00`, end_date: `${today}T11:00:00`, organizer_id: "emp-manager", attendee_ids: ["emp-member", "emp-manager", "emp-owner"] },
        { _id: "event-review", title: "Checkout design review", type: "meeting", start_date: `${today}T14:30:00`, end_date: `${today}T15:15:00`, organizer_id: "emp-member", attendee_ids: ["emp-manager"] },
        { _id: "event-deadline", title: "Beta hand-off", type: "deadline", start_date: `${today}T16:30:00`, user_id: "emp-member" },
      ],
      "company-holidays": [{ _id: "holiday-1", name: "Company day", date: isoDateAfter(now, 12), category: "companyHoliday", is_active: true }],
      "leave-types": [
        { _id: "leave-vac", code: "VACATION", name: "Vacation", is_paid: true },
        { _id: "leave-unpaid", code: "UNPAID", name: "Leave without pay", is_paid: false },
      ],
      "time-off-requests": [
        { _id: "timeoff-1", employee_id: "emp-secure", employee_name: "Nikola Dimitrov", leave_type_id: "leave-vac", leave_type_code: "VACATION", request_type: "vacation", requested_dates: [today], start_date: today, end_date: today, total_days: 1, status: "approved" },
      ],
    };
  },
};
