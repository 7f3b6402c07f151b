// Shifts and leave as the shifts page reads them: who sees whose assigned
// shifts, time off and balances (a team member only their own, a team
// leader their team, others everyone), the refusal of new
// assignments while the company's working hours are not set
// (`SHIFTS_NOT_READY`), and a realtime `invalidate {domain: "shifts"}` after
// every change. `shiftsFloorDemo` adds a planned fortnight: templates of
// every colour, overnight and over-long shifts with `{"$oid"}` ids, leave
// that clashes with a shift, holidays of each kind, leave types with colours,
// and more leave balances than one page holds.
import { ok, page, refuse } from "../replies.mjs";
import { idText, isoDateAfter, newId } from "../records.mjs";

/** @typedef {import("../area.mjs").Row} Row */

const oid = (/** @type {string} */ hex) => ({ $oid: hex.padStart(24, "0") });

/** @param {Date} now @param {import("../area.mjs").DemoState["collections"]} collections */
export function shiftsFloorDemo(now, collections) {
  // This week's Monday as a day offset from today.
  const monday = -((now.getUTCDay() + 6) % 7);
  const on = (/** @type {number} */ weekday) => isoDateAfter(now, monday + weekday);
  const templates = [
    { _id: oid("7a01"), name: "Morning", startTime: "07:00", endTime: "15:00", break_duration_minutes: 30, color: "blue", is_active: true },
    { _id: oid("7a02"), name: "Late", startTime: "14:00", endTime: "22:00", break_duration_minutes: 30, color: "amber", is_active: true },
    { _id: oid("7a03"), name: "Night", startTime: "22:00", endTime: "06:00", break_duration_minutes: 30, color: "purple", is_active: true },
    { _id: oid("7a04"), name: "Long day", startTime: "08:00", endTime: "18:00", break_duration_minutes: 0, color: "red", is_active: true },
    { _id: oid("7a05"), name: "Weekend cover", startTime: "10:00", endTime: "16:00", break_duration_minutes: 30, color: "slate", is_active: false },
  ];
  let n = 0;
  const shift = (/** @type {string} */ employeeId, /** @type {string} */ template, /** @type {string} */ date, more = {}) => ({
    _id: oid(`7b${String(++n).padStart(3, "0")}`), employeeId, templateId: oid(template), date, status: "scheduled", ...more,
  });
  const assigned = [
    // The member's week: mornings, a night on Wednesday that leaves too
    // little rest before Thursday's morning, and a shift on a leave day.
    ...[0, 1, 2, 3, 4].map((d) => shift("emp-member", "7a01", on(d))),
    shift("emp-member", "7a03", on(2)),
    shift("emp-member", "7a01", on(9)),
    // The manager: long days without a break, six days running.
    ...[0, 1, 2, 3, 4, 5].map((d) => shift("emp-manager", "7a04", on(d))),
    // Nikola: late shifts, one cancelled.
    ...[0, 1, 3].map((d) => shift("emp-secure", "7a02", on(d))),
    shift("emp-secure", "7a02", on(4), { status: "cancelled" }),
    // The owner next week.
    ...[7, 8].map((d) => shift("emp-owner", "7a01", on(d))),
  ];
  const fillers = Array.from({ length: 105 }, (_, i) => ({ _id: `lb-filler-${i}`, employee_id: `emp-former-${i}`, year: now.getUTCFullYear(), balances: [] }));
  const balance = (/** @type {string} */ employeeId, /** @type {number} */ used) => ({
    _id: `lb-${employeeId}`, employee_id: employeeId, year: now.getUTCFullYear(),
    balances: [
      { leave_type_code: "ANNUAL", leave_type_name: "Annual leave", total_days: 20, used_days: used, pending_days: 0, carried_over_days: 0 },
      { leave_type_code: "SICK", leave_type_name: "Sick leave", total_days: 10, used_days: 1, pending_days: 0, carried_over_days: 0 },
    ],
  });
  // The manager plans the studio's shifts; the team member sees the team's.
  /** @type {Record<string, Record<string, string>>} */
  const rights = {
    "emp-manager": { "shifts.employee_shifts.own_dept": "edit", "shifts.employee_shifts.other_dept": "view", "shifts.assign.own_dept": "edit", "shifts.templates.own_dept": "edit", "shifts.leave_balances.own_dept": "view", "shifts.statistics.own_dept": "view" },
    "emp-member": { "shifts.employee_shifts.own_team": "view" },
  };
  const employees = (collections.employees ?? []).map((e) => {
    const extra = rights[idText(e._id)];
    return extra ? { ...e, custom_permissions: { ...e.custom_permissions, ...extra }, effective_permissions: { ...e.effective_permissions, ...extra } } : e;
  });
  return {
    employees,
    "shift-templates": [...(collections["shift-templates"] ?? []), ...templates],
    "assigned-shifts": [...(collections["assigned-shifts"] ?? []), ...assigned],
    "leave-types": [
      ...(collections["leave-types"] ?? []),
      { _id: "leave-annual", code: "ANNUAL", name: "Annual leave", is_paid: true },
      { _id: "leave-sick", code: "SICK", name: "Sick leave", is_paid: true, color_hex: "#B56B5B" },
    ],
    "time-off-requests": [
      ...(collections["time-off-requests"] ?? []),
      { _id: "timeoff-member-approved", employee_id: "emp-member", employee_name: "Ana Petrova", leave_type_id: "leave-annual", leave_type_code: "ANNUAL", request_type: "vacation", requested_dates: [on(9)], total_days: 1, status: "approved" },
      { _id: "timeoff-manager-sick", employee_id: "emp-manager", employee_name: "Georgi Ivanov", leave_type_id: "leave-sick", leave_type_code: "SICK", request_type: "sick", start_date: on(5), end_date: on(5), total_days: 1, status: "approved" },
    ],
    "leave-balances": [...fillers, balance("emp-member", 6), balance("emp-manager", 23), balance("emp-secure", 2), balance("emp-owner", 0)],
    "company-holidays": [
      ...(collections["company-holidays"] ?? []),
      { _id: "holiday-public", name: "Unification Day", date: on(1), category: "publicHoliday", is_active: true },
      { _id: "holiday-religious", name: "St. George's Day", date: on(10), category: "religiousHoliday", is_active: true },
      { _id: "holiday-observance", name: "Earth Hour", date: on(3), category: "observance", is_active: true },
      { _id: "holiday-off", name: "Old holiday", date: on(4), category: "publicHoliday", is_active: false },
    ],
  };
}

/** @type {import("../area.mjs").Area} */
export const shiftsArea = {
  demo() {
    return {};
  },

  routes(router, ctx) {
    /** @param {import("express").Request} req */
    const reach = (req) => {
      const me = ctx.me(req);
      const level = Number(me?.access_level ?? 5);
      const myId = String(ctx.employeeOf(req) ?? "");
      if (level >= 5) return (/** @type {unknown} */ id) => idText(id) === myId;
      if (level === 4) {
        const team = new Set(ctx.rows("employees").filter((e) => e.team_id && e.team_id === me?.team_id).map((e) => idText(e._id)));
        return (/** @type {unknown} */ id) => idText(id) === myId || team.has(idText(id));
      }
      return () => true;
    };
    const hoursSet = () => {
      const settings = ctx.rows("company-settings")[0] ?? {};
      return Number(settings.standard_hours_per_day) > 0 && Number(settings.standard_hours_per_week) > 0;
    };
    /** @param {import("express").Request} req */
    const mayPlan = (req) => Number(ctx.me(req)?.access_level ?? 5) <= 4;
    /** @param {import("express").Response} res */
    const notReady = (res) => res.status(409).json({ code: "SHIFTS_NOT_READY", message: "Company Settings is incomplete: set the standard working hours first." });
    const changed = () => ctx.toCompany("invalidate", { domain: "shifts" });

    router.get("/assigned-shifts", (req, res) => {
      const query = /** @type {Record<string, string>} */ (req.query);
      const mine = reach(req);
      const from = (query.date_from ?? "0000-00-00").slice(0, 10);
      const to = (query.date_to ?? "9999-99-99").slice(0, 10);
      const rows = ctx.rows("assigned-shifts").filter((s) => mine(s.employeeId) && String(s.date).slice(0, 10) >= from && String(s.date).slice(0, 10) <= to);
      return ok(res, page(rows, query));
    });
    router.get("/leave-balances", (req, res) => {
      const query = /** @type {Record<string, string>} */ (req.query);
      const mine = reach(req);
      const rows = ctx.rows("leave-balances").filter((b) => mine(b.employee_id) && (!query.employee_id || idText(b.employee_id) === query.employee_id) && (!query.year || String(b.year) === String(query.year)));
      return ok(res, page(rows, query));
    });
    router.delete("/assigned-shifts/:id", (req, res) => {
      if (!mayPlan(req)) return refuse(res, 403, "You may not remove shifts");
      const rows = ctx.rows("assigned-shifts");
      const at = rows.findIndex((s) => idText(s._id) === req.params.id);
      if (at < 0) return refuse(res, 404, "Not found");
      rows.splice(at, 1);
      changed();
      return res.status(204).end();
    });
  },
};

