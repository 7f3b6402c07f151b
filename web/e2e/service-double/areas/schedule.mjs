// Shifts, events and leave: a day-shift template with today's shift for
// everyone and the team member's shifts on the coming days, today's meetings
// of the product team and a deadline, a holiday ahead, the leave types and
// one approved day off.
import { randomBytes } from "node:crypto";

import { ok, page, refuse } from "../replies.mjs";
import { isoDate, isoDateAfter } from "../records.mjs";

/** @type {import("../area.mjs").Area} */
export const scheduleArea = {
  // Today's shifts are those of every employee the company has so far.
  demo(now, collections) {
    const today = isoDate(now);
    const weekday = (now.getUTCDay() + 6) % 7;
    const inWeek = (/** @type {number} */ days) => isoDateAfter(now, weekday + days >= 0 && weekday + days <= 6 ? days : -days);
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
        // The member's week: a training, a block of project work, a colleague's
        // meeting the member attends, and a daily stand-up that repeats. Each
        // is the given number of days from today, or as many the other way
        // where that would leave the week (Monday to Sunday) shown today.
        { _id: "event-training", title: "Accessibility workshop", type: "training", start_date: `${inWeek(1)}T13:00:00`, end_date: `${inWeek(1)}T15:00:00`, user_id: "emp-member", location: "Room 2" },
        { _id: "event-focus", title: "Checkout polish", type: "task", start_date: `${inWeek(2)}T09:00:00`, end_date: `${inWeek(2)}T11:00:00`, user_id: "emp-member", project_id: "proj-site" },
        { _id: "event-sync", title: "Partner sync", type: "meeting", start_date: `${inWeek(-1)}T15:00:00`, end_date: `${inWeek(-1)}T16:00:00`, organizer_id: "emp-owner", attendee_ids: ["emp-member"] },
        { _id: "event-standup", title: "Daily stand-up", type: "meeting", meeting_format: "standup", start_date: `${isoDateAfter(now, -14)}T09:15:00`, end_date: `${isoDateAfter(now, -14)}T09:30:00`, organizer_id: "emp-manager", attendee_ids: ["emp-member", "emp-owner"], recurrence: { rrule: "FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR", tz: "UTC" } },
      ],
      "company-holidays": [
        { _id: "holiday-1", name: "Company day", date: isoDateAfter(now, 12), category: "companyHoliday", is_active: true },
        { _id: "holiday-2", name: "Founders' day", date: isoDateAfter(now, 3), category: "companyHoliday", is_active: true },
      ],
      "leave-types": [
        { _id: "leave-vac", code: "VACATION", name: "Vacation", is_paid: true },
        { _id: "leave-unpaid", code: "UNPAID", name: "Leave without pay", is_paid: false },
      ],
      "time-off-requests": [
        { _id: "timeoff-pending", employee_id: "emp-member", employee_name: "Ana Petrova", leave_type_id: "leave-vac", leave_type_code: "VACATION", request_type: "vacation", start_date: isoDateAfter(now, 9), end_date: isoDateAfter(now, 10), total_days: 2, status: "pending", reason: "Family visit" },
        { _id: "timeoff-1", employee_id: "emp-secure", employee_name: "Nikola Dimitrov", leave_type_id: "leave-vac", leave_type_code: "VACATION", request_type: "vacation", requested_dates: [today], start_date: today, end_date: today, total_days: 1, status: "approved" },
      ],
    };
  },

  routes(router, ctx) {
    // The service expands repeating events itself: one record per occurrence
    // inside the asked window, each with the series id and its own start.
    router.get("/events", (req, res) => {
      const from = String(req.query.date_from ?? "0000-00-00").slice(0, 10);
      const to = String(req.query.date_to ?? "9999-99-99").slice(0, 10);
      const within = (/** @type {string} */ day) => day >= from && day <= to;
      /** @type {Record<string, unknown>[]} */
      const out = [];
      for (const event of ctx.rows("events")) {
        const rule = typeof event.recurrence === "object" && event.recurrence ? String(event.recurrence.rrule ?? "") : "";
        if (!rule) {
          if (within(String(event.start_date ?? "").slice(0, 10))) out.push(event);
          continue;
        }
        out.push(...occurrences(event, rule, from, to));
      }
      return ok(res, page(out, { ...req.query, limit: 100 }));
    });
    // A new event gets an id of the service's own form (24 hexadecimal
    // digits), the form a meeting's address is built from.
    router.post("/events", (req, res) => {
      const now = new Date(ctx.clock.now()).toISOString();
      const event = { ...(req.body ?? {}), _id: randomBytes(12).toString("hex"), created_at: now, updated_at: now };
      ctx.rows("events").push(event);
      return ok(res, event, 201);
    });
    // A guest takes a colleague's event off their own calendar.
    router.post("/events/:id/leave", (req, res) => {
      const event = ctx.rows("events").find((e) => String(e._id) === req.params.id);
      if (!event) return refuse(res, 404, "Not found");
      const me = ctx.employeeOf(req);
      event.attendee_ids = (event.attendee_ids ?? []).filter((/** @type {string} */ id) => id !== me);
      return ok(res, event);
    });
  },
};

const CODES = ["SU", "MO", "TU", "WE", "TH", "FR", "SA"];

// Daily and weekly rules only, which is what the demo data repeats by. The
// meetings area lists meeting events by these occurrences too.
/** @param {Record<string, any>} event @param {string} rule @param {string} from @param {string} to */
export function occurrences(event, rule, from, to) {
  const parts = Object.fromEntries(rule.split(";").map((p) => p.split("=")));
  const days = parts.FREQ === "WEEKLY" ? String(parts.BYDAY ?? "").split(",") : CODES;
  const start = new Date(String(event.start_date));
  const length = new Date(String(event.end_date ?? event.start_date)).getTime() - start.getTime();
  const out = [];
  for (let d = new Date(start); d.toISOString().slice(0, 10) <= to; d.setDate(d.getDate() + 1)) {
    const day = `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, "0")}-${String(d.getDate()).padStart(2, "0")}`;
    if (day < from || !days.includes(CODES[d.getDay()])) continue;
    const begin = new Date(d);
    out.push({ ...event, start_date: localText(begin), end_date: localText(new Date(begin.getTime() + length)), occurrence_start: begin.toISOString(), recurring: true });
  }
  return out;
}

/** @param {Date} d */
function localText(d) {
  const p = (/** @type {number} */ n) => String(n).padStart(2, "0");
  return `${d.getFullYear()}-${p(d.getMonth() + 1)}-${p(d.getDate())}T${p(d.getHours())}:${p(d.getMinutes())}:00`;
}
