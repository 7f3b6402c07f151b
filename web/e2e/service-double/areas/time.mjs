// Tracked time and the service clock: the team member's tracked days of this
// week before today (today's entry is the timer's to create), the
// performance summary computed from the entries (the team summaries are in
// teams.mjs), attribution figures (empty), where a user's time went in a range of
// days (worked out from the stored entries), the bulk change of a user's
// hours, and `/time/now` on the double's clock.
import { performanceSummary } from "../performance-summary.mjs";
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

const ENTITY_KINDS = ["task", "subtask", "project", "incident", "change"];

/**
 * Where a user's productive and overtime time of a range went: the minutes
 * per booked entity with the first and last date it had time, and the
 * minutes booked to nothing, in all and per day. Entity seconds beyond an
 * hour's duration count as the whole duration, shared in proportion.
 * @param {import("../area.mjs").Row[]} entries
 */
function attributionBreakdown(entries) {
  /** @type {Map<string, { kind: string; id: string; seconds: number; first_date: string; last_date: string }>} */
  const assigned = new Map();
  /** @type {Map<string, number>} */
  const freeByDay = new Map();
  for (const entry of [...entries].sort((a, b) => String(a.date).localeCompare(String(b.date)))) {
    const date = String(entry.date).slice(0, 10);
    for (const states of Object.values(entry.hours ?? {})) {
      for (const state of ["productive", "overtime"]) {
        const bucket = states?.[state];
        const duration = Math.max(0, Number(bucket?.duration) || 0);
        if (duration === 0) continue;
        let sum = 0;
        for (const kind of ENTITY_KINDS) for (const v of Object.values(bucket[`${kind}_time`] ?? {})) sum += Math.max(0, Number(v) || 0);
        const scale = sum > duration ? duration / sum : 1;
        for (const kind of ENTITY_KINDS) {
          for (const [id, v] of Object.entries(bucket[`${kind}_time`] ?? {})) {
            const seconds = Math.max(0, Number(v) || 0) * scale;
            if (seconds === 0) continue;
            const key = `${kind}:${id}`;
            const item = assigned.get(key) ?? { kind, id, seconds: 0, first_date: date, last_date: date };
            item.seconds += seconds;
            item.last_date = date;
            assigned.set(key, item);
          }
        }
        freeByDay.set(date, (freeByDay.get(date) ?? 0) + Math.max(0, duration - sum * scale));
      }
    }
  }
  const days = [...freeByDay].map(([date, seconds]) => ({ date, unassigned_minutes: Math.floor(seconds / 60) }));
  return {
    assigned: [...assigned.values()].map(({ seconds, ...item }) => ({ ...item, minutes: Math.round(seconds / 60) })),
    unassigned_minutes: days.reduce((sum, day) => sum + day.unassigned_minutes, 0),
    days: days.filter((day) => day.unassigned_minutes > 0),
  };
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
    router.get("/time-entries/performance-summary", (req, res) => {
      const { user_id, date, period } = /** @type {Record<string, string>} */ (req.query);
      const entries = ctx.rows("time-entries").filter((e) => e.user_id === user_id);
      return ok(res, performanceSummary(entries, String(date ?? ""), String(period ?? "day")));
    });
    router.get("/time-entries/attribution-rollup", (_req, res) => ok(res, { minutes: {} }));
    router.get("/time-entries/attribution-breakdown", (req, res) => {
      const { user_id, date_from, date_to } = /** @type {Record<string, string | undefined>} */ (req.query);
      const entries = ctx.rows("time-entries").filter((e) => {
        const date = String(e.date ?? "").slice(0, 10);
        return e.user_id === user_id && (!date_from || date >= date_from.slice(0, 10)) && (!date_to || date <= date_to.slice(0, 10));
      });
      return ok(res, attributionBreakdown(entries));
    });
    router.patch("/time-entries/bulk-hours", (req, res) => {
      const { user_id, days } = req.body ?? {};
      const entries = ctx.rows("time-entries");
      for (const day of Array.isArray(days) ? days : []) {
        const entry = entries.find((e) => e.user_id === user_id && String(e.date ?? "").slice(0, 10) === String(day.date).slice(0, 10));
        if (entry) entry.hours = day.hours;
        else entries.push({ _id: newId("te"), user_id, date: day.date, hours: day.hours });
      }
      return ok(res, { updated: Array.isArray(days) ? days.length : 0 });
    });
  },
};
