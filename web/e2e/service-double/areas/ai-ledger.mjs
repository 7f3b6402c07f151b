// An AI employee's month ledger and its spending cap: the tier's included
// hours and the cap of the demo AI employees (`aiLedgerDemo`, joined in
// `withAiMachine`), a month's totals and the cap change.
//
// GET /ai-employees/:id/ledger?month=yyyy-MM (default the current month;
// another form is 400) answers `{ month, totals }`: the current month and
// the five before it have running cost, active time, tokens by model,
// compute time and steps, older months have empty totals. PATCH
// /ai-employees/:id with `monthly_cap_cents` alone needs the manage right
// and access level 1 to 3 (a level 4 or 5 goes through an approval request),
// else 403; the cap is a whole number of cents, at least 0, else 400.
import { rowId } from "../records.mjs";
import { ok, refuse } from "../replies.mjs";
import { AI_DEV } from "./approvals-demo.mjs";

/** @typedef {import("../area.mjs").Row} Row */

/** @param {Date} _now @param {Record<string, Row[]>} collections @returns {Record<string, Row[]>} */
export function aiLedgerDemo(_now, collections) {
  const employees = (collections.employees ?? []).map((e) =>
    rowId(e) === AI_DEV ? { ...e, ai: { ...e.ai, tier: "mid", included_active_hours: 40, monthly_cap_cents: 64_900 } } : e,
  );
  return { employees };
}

/** @param {Row | undefined} me @param {string} action @param {boolean} edit */
const holds = (me, action, edit) =>
  Boolean(me) &&
  (Number(me?.access_level) === 1 ||
    Object.entries(me?.effective_permissions ?? me?.custom_permissions ?? {}).some(([key, grant]) => key.startsWith(`${action}.`) && (grant === "edit" || (!edit && grant === "view"))));

const monthOf = (/** @type {Date} */ d) => `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, "0")}`;

// The current month is 40.04 h in (a hair over a 40 h allowance); each month
// back has less, and the image model ran only this month.
/** @param {number} back */
function totalsFor(back) {
  if (back > 5) return {};
  const share = 1 - back * 0.15;
  /** @type {Record<string, { input: number; cached_input: number; output: number }>} */
  const tokens = {
    "corvane-swift-2": { input: Math.round(3_400_120 * share), cached_input: Math.round(1_100_400 * share), output: Math.round(402_300 * share) },
    "corvane-reason-3": { input: Math.round(1_204_332 * share), cached_input: Math.round(402_110 * share), output: Math.round(233_901 * share) },
  };
  if (back === 0) tokens["fal:flux-pro"] = { input: 0, cached_input: 0, output: 2_500_000 };
  return {
    cost_cents_list: Math.round(41_237 * share),
    active_seconds: Math.round(144_144 * share),
    tokens,
    compute_seconds: Math.round(7_500 * share),
    steps: Math.round(1_284 * share),
  };
}

/** @type {import("../area.mjs").Area} */
export const aiLedgerArea = {
  routes(router, ctx) {
    const aiOf = (/** @type {string} */ id) => ctx.rows("employees").find((e) => e.kind === "ai" && rowId(e) === id);

    router.get("/ai-employees/:id/ledger", (req, res) => {
      const subject = aiOf(req.params.id);
      if (!subject) return refuse(res, 404, "AI employee not found", "NOT_FOUND");
      const me = ctx.me(req);
      if (!holds(me, "ai_employees.view", false) && !holds(me, "ai_employees.manage", true)) return refuse(res, 403, "You cannot see this AI's ledger", "FORBIDDEN");
      const now = new Date(ctx.clock.now());
      const month = typeof req.query.month === "string" && req.query.month !== "" ? req.query.month : monthOf(now);
      const found = /^(\d{4})-(\d{2})$/.exec(month);
      if (!found) return refuse(res, 400, "month must be yyyy-MM", "VALIDATION_ERROR");
      const back = (now.getFullYear() - Number(found[1])) * 12 + (now.getMonth() + 1 - Number(found[2]));
      return ok(res, { month, totals: back < 0 ? {} : totalsFor(back) });
    });

    router.patch("/ai-employees/:id", (req, res, next) => {
      const body = req.body && typeof req.body === "object" ? req.body : {};
      const keys = Object.keys(body);
      if (keys.length !== 1 || keys[0] !== "monthly_cap_cents") return next();
      const subject = aiOf(req.params.id);
      if (!subject) return refuse(res, 404, "AI employee not found", "NOT_FOUND");
      const me = ctx.me(req);
      if (!holds(me, "ai_employees.manage", true) || Number(me?.access_level) > 3) return refuse(res, 403, "Raising a cap needs approval", "APPROVAL_REQUIRED");
      const cents = body.monthly_cap_cents;
      if (!Number.isInteger(cents) || cents < 0) return refuse(res, 400, "monthly_cap_cents must be a whole number of cents", "VALIDATION_ERROR");
      subject.ai = { ...subject.ai, monthly_cap_cents: cents };
      ctx.toCompany("invalidate", { domain: "ai-employees" });
      return ok(res, { ...subject, id: rowId(subject) });
    });
  },
};
