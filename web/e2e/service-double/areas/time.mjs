// Tracked time and the service clock: the team member's tracked days of this
// week before today (today's entry is the timer's to create), the summaries
// and attribution figures (empty), the bulk change of a user's hours, and
// `/time/now` on the double's clock.
import { ok } from "../replies.mjs";
import { isoDateAfter, newId } from "../records.mjs";

/** @param {Date} now @param {string} userId */
function trackedDaysBefore(now, userId) {
  const sinceMonday = (now.getUTCDay() + 6) % 7;
  return Array.from({ length: sinceMonday }, (_, i) => ({
    _id: `te-${userId}-${i + 1}`,
    user_id: userId,
    team_id: "team-product",
    date: isoDateAfter(now, -(sinceMonday - i)),
    hours: {
      9: { productive: { duration: 3300, source: "auto" }, idle: { duration: 300, source: "auto" } },
      10: { productive: { duration: 3600, source: "auto" } },
      11: { productive: { duration: 2700, source: "auto" }, break: { duration: 900, source: "auto" } },
      14: { productive: { duration: 3000, source: "auto" }, overtime: { duration: 0, source: "auto" } },
    },
  }));
}

/** @type {import("../area.mjs").Area} */
export const timeArea = {
  demo(now) {
    return {
      "time-entries": trackedDaysBefore(now, "emp-member"),
    };
  },

  publicRoutes(router, ctx) {
    router.get("/time/now", (_req, res) => ok(res, { unix_ms: ctx.clock.now() }));
  },

  routes(router, ctx) {
    for (const path of ["performance-summary", "team-activity-summary", "team-performance-summary"]) {
      router.get(`/time-entries/${path}`, (_req, res) => ok(res, []));
    }
    router.get("/time-entries/attribution-rollup", (_req, res) => ok(res, { minutes: {} }));
    router.get("/time-entries/attribution-breakdown", (_req, res) => ok(res, { assigned: [], unassigned_minutes: 0 }));
    router.patch("/time-entries/bulk-hours", (req, res) => {
      const { user_id, days } = req.body ?? {};
      const entries = ctx.rows("time-entries");
      for (const day of Array.isArray(days) ? days : []) {
        const entry = entries.find((e) => e.user_id === user_id && e.date === day.date);
        if (entry) entry.hours = day.hours;
        else entries.push({ _id: newId("te"), user_id, date: day.date, hours: day.hours });
      }
      return ok(res, { updated: Array.isArray(days) ? days.length : 0 });
    });
  },
};
