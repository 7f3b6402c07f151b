// Changing one assigned shift (`PATCH /assigned-shifts/:id`): only those who
// plan shifts may, only the fields a shift's detail edits are taken, and the
// company hears `invalidate {domain: "shifts"}` after it. `shiftChangesDemo`
// adds to the planned fortnight what the detail and the statistics show: a
// completed shift, a no-show and one with notes (the manager's plan without
// today's day shift of the plain company), tracked time of the
// manager in each month of this quarter, and yearly allowances on the
// leave types (a study leave of five days, sick leave without one).
import { ok, refuse } from "../replies.mjs";
import { idText } from "../records.mjs";

/** @typedef {import("../area.mjs").Row} Row */

const EDITABLE = ["status", "notes", "startTime", "endTime", "breaks", "break_duration_minutes"];
const STATUSES = ["scheduled", "in-progress", "completed", "cancelled", "no-show"];

/** @param {Date} now @param {import("../area.mjs").DemoState["collections"]} collections */
export function shiftChangesDemo(now, collections) {
  const quarterStart = Math.floor(now.getUTCMonth() / 3) * 3;
  const dayOfMonth = (/** @type {number} */ offset) => `${now.getUTCFullYear()}-${String(quarterStart + offset + 1).padStart(2, "0")}-10`;
  // Two, three and four hours in the quarter's first, second and third month.
  const tracked = [2, 3, 4].map((hours, i) => ({
    _id: `te-manager-quarter-${i + 1}`,
    user_id: "emp-manager",
    team_id: "team-product",
    date: dayOfMonth(i),
    hours: Object.fromEntries(Array.from({ length: hours }, (_, h) => [9 + h, { productive: { duration: 3600, source: "auto" } }])),
  }));
  // The manager's plan holds the long days alone: today's day shift of the
  // plain company would lie over one of them in the week.
  const others = (collections["assigned-shifts"] ?? []).filter((s) => !(s.employeeId === "emp-manager" && idText(s.templateId) === "64b000000000000000000001"));
  const shifts = others.map((s) => {
    const id = idText(s._id);
    if (id.endsWith("7b008")) return { ...s, status: "completed", notes: "Opened the studio.\nKeys handed to Ana." };
    if (id.endsWith("7b009")) return { ...s, status: "no-show" };
    return s;
  });
  const allowances = /** @type {Record<string, number>} */ ({ ANNUAL: 20, SICK: 0 });
  return {
    "assigned-shifts": shifts,
    "time-entries": [...(collections["time-entries"] ?? []), ...tracked],
    "leave-types": [
      ...(collections["leave-types"] ?? []).map((type) => (type.code in allowances ? { ...type, default_days_per_year: allowances[type.code] } : type)),
      { _id: "leave-study", code: "STUDY", name: "Study leave", is_paid: false, default_days_per_year: 5, color_hex: "#6F8FB0" },
    ],
  };
}

/** @type {import("../area.mjs").Area} */
export const shiftDetailArea = {
  routes(router, ctx) {
    router.patch("/assigned-shifts/:id", (req, res) => {
      if (Number(ctx.me(req)?.access_level ?? 5) > 4) return refuse(res, 403, "You may not change shifts");
      const shift = ctx.rows("assigned-shifts").find((s) => idText(s._id) === req.params.id);
      if (!shift) return refuse(res, 404, "Not found");
      const body = req.body ?? {};
      if (body.status !== undefined && !STATUSES.includes(body.status)) return refuse(res, 400, `status must be one of ${STATUSES.join(", ")}`);
      for (const key of EDITABLE) if (body[key] !== undefined) shift[key] = body[key];
      shift.updated_at = new Date(ctx.clock.now()).toISOString();
      ctx.toCompany("invalidate", { domain: "shifts" });
      return ok(res, shift);
    });
  },
};
