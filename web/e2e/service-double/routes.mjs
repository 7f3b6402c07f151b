// The REST endpoints of the service double under /api/v1: sign-in and
// session calls, the signed-in employee, the day's time entries, the counts
// and notices the dashboard reads at start, and every demo collection as a
// plain resource (list with filters and pages, read, create, change, delete).
// Any other GET answers an empty list, anything else 404.
import { randomBytes } from "node:crypto";

import express from "express";

import { DEMO_BACKUP_CODE, DEMO_TWO_FACTOR_CODE } from "./demo-company.mjs";
import { inboxRoutes } from "./inbox.mjs";
import { ok, page, refuse } from "./replies.mjs";

/**
 * @typedef {import("./demo-company.mjs").DemoState} DemoState
 * @typedef {import("./sessions.mjs").Sessions} Sessions
 * @typedef {Record<string, any>} Row
 * @typedef {{ state: () => DemoState; sessions: Sessions; clock: { now: () => number } }} Context
 * @typedef {import("express").Request & { employeeId?: string }} AuthedRequest
 */

const LIST_CONTROLS = new Set(["page", "limit", "search", "date_from", "date_to", "active"]);

/** @param {unknown} value */
function idText(value) {
  if (value && typeof value === "object" && "$oid" in value) return String(/** @type {{ $oid: unknown }} */ (value).$oid);
  return value == null ? "" : String(value);
}

/** @param {Row} row */
const rowId = (row) => idText(row._id ?? row.id);

/** @param {import("express").Request} req */
function bearer(req) {
  const header = req.headers.authorization ?? "";
  return header.startsWith("Bearer ") ? header.slice("Bearer ".length) : undefined;
}

/**
 * List filters: each query parameter that names a field compares as text;
 * `date_from`/`date_to` bound the `date` field by its first ten characters;
 * `active=true` keeps active records; `search` looks into names and titles.
 * @param {Row[]} rows @param {Record<string, unknown>} query
 */
function filtered(rows, query) {
  return rows.filter((row) => {
    for (const [key, raw] of Object.entries(query)) {
      const value = String(raw);
      if (LIST_CONTROLS.has(key)) continue;
      if (key in row && idText(row[key]) !== value) return false;
    }
    const date = typeof row.date === "string" ? row.date.slice(0, 10) : null;
    if (date && typeof query.date_from === "string" && date < query.date_from.slice(0, 10)) return false;
    if (date && typeof query.date_to === "string" && date > query.date_to.slice(0, 10)) return false;
    if (query.active === "true" && row.is_active === false) return false;
    if (typeof query.search === "string" && query.search !== "") {
      const text = `${row.name ?? ""} ${row.title ?? ""} ${row.email ?? ""}`.toLowerCase();
      if (!text.includes(query.search.toLowerCase())) return false;
    }
    return true;
  });
}

/** @param {Context} ctx */
export function publicRoutes(ctx) {
  const router = express.Router();
  const tokensOf = (/** @type {string} */ employeeId) => ({ ...ctx.sessions.issue(employeeId), tenantId: ctx.state().tenantId });

  router.post("/auth/login", (req, res) => {
    const { email, password } = req.body ?? {};
    const account = ctx.state().accounts.find((a) => a.email === String(email ?? "").trim().toLowerCase());
    if (!account || account.password !== password) return refuse(res, 401, "Invalid credentials");
    if (account.twoFactor) {
      return ok(res, { requires_2fa: true, requires_enrollment: false, challenge_token: ctx.sessions.challenge(account.employeeId) });
    }
    return ok(res, tokensOf(account.employeeId));
  });

  router.post("/auth/verify-2fa", (req, res) => {
    const { challenge_token, code, backup_code } = req.body ?? {};
    if (!ctx.sessions.peekChallenge(challenge_token)) return refuse(res, 401, "The sign-in challenge has expired");
    if (code !== DEMO_TWO_FACTOR_CODE && backup_code !== DEMO_BACKUP_CODE) return refuse(res, 401, "Invalid code");
    const employeeId = /** @type {string} */ (ctx.sessions.takeChallenge(challenge_token));
    return ok(res, tokensOf(employeeId));
  });

  router.post("/auth/2fa/enroll-with-challenge", (req, res) => {
    if (!ctx.sessions.peekChallenge(req.body?.challenge_token)) return refuse(res, 401, "The sign-in challenge has expired");
    return ok(res, { otpauth_uri: "otpauth://totp/Corvane:demo?secret=JBSWY3DPEHPK3PXP&issuer=Corvane", secret: "JBSWY3DPEHPK3PXP" });
  });

  router.post("/auth/2fa/verify-enroll-with-challenge", (req, res) => {
    const { challenge_token, code } = req.body ?? {};
    if (!ctx.sessions.peekChallenge(challenge_token)) return refuse(res, 401, "The sign-in challenge has expired");
    if (code !== DEMO_TWO_FACTOR_CODE) return refuse(res, 401, "Invalid code");
    const employeeId = /** @type {string} */ (ctx.sessions.takeChallenge(challenge_token));
    return ok(res, { ...tokensOf(employeeId), backup_codes: [DEMO_BACKUP_CODE, "WREN-0001"] });
  });

  router.post("/auth/refresh", (req, res) => {
    const presented = bearer(req);
    if (!presented || (req.body?.refreshToken && req.body.refreshToken !== presented)) {
      return refuse(res, 401, "Invalid refresh token");
    }
    const pair = ctx.sessions.rotate(presented);
    if (!pair) return refuse(res, 401, "Invalid refresh token");
    return ok(res, pair);
  });

  router.post("/auth/logout", (req, res) => {
    ctx.sessions.revoke(bearer(req), req.body?.refresh_token);
    res.status(204).end();
  });

  router.post("/auth/forgot-password", (_req, res) => ok(res, { sent: true }));

  router.get("/time/now", (_req, res) => ok(res, { unix_ms: ctx.clock.now() }));

  return router;
}

/** @param {Context} ctx */
export function requireSession(ctx) {
  /** @type {import("express").RequestHandler} */
  return (req, res, next) => {
    const employeeId = ctx.sessions.employeeOfAccess(bearer(req));
    if (!employeeId) return refuse(res, 401, "Token expired or invalid", "UNAUTHORIZED");
    if (req.headers["x-tenant-id"] !== ctx.state().tenantId) return refuse(res, 403, "Unknown tenant", "TENANT_MISMATCH");
    /** @type {AuthedRequest} */ (req).employeeId = employeeId;
    return next();
  };
}

/** @param {Context} ctx */
export function sessionRoutes(ctx) {
  const router = express.Router();
  const rows = (/** @type {string} */ name) => (ctx.state().collections[name] ??= []);
  // Only the demo's own collections; never a name that reaches the prototype.
  const collection = (/** @type {string} */ name) => {
    const { collections } = ctx.state();
    return Object.hasOwn(collections, name) ? collections[name] : undefined;
  };
  const me = (/** @type {import("express").Request} */ req) =>
    rows("employees").find((e) => rowId(e) === /** @type {AuthedRequest} */ (req).employeeId);

  router.get("/employees/me", (req, res) => ok(res, me(req)));
  /** @param {string} path @param {(body: Row) => Row} change */
  const changeMe = (path, change) =>
    router.patch(path, (req, res) => {
      const employee = me(req);
      if (!employee) return refuse(res, 404, "Employee not found");
      Object.assign(employee, change(req.body ?? {}));
      return ok(res, employee);
    });
  changeMe("/employees/me", (body) => body);
  changeMe("/employees/me/timezone", (body) => ({ timezone: body.timezone }));
  changeMe("/employees/me/activity-status", (body) => ({ activity_status: body.activity_status }));
  changeMe("/employees/me/acknowledge-monitoring", () => ({ monitoring_acknowledged_at: new Date(ctx.clock.now()).toISOString() }));

  router.get("/auth/terms-status", (_req, res) =>
    ok(res, {
      requires_reacceptance: false,
      tos_version_required: "v2.3",
      tos_version_accepted: "v2.3",
      privacy_version_required: "v1.4",
      privacy_version_accepted: "v1.4",
      dpa_version_required: "v1.1",
      dpa_version_accepted: "v1.1",
    }),
  );
  router.get("/auth/2fa/status", (req, res) => ok(res, { enabled: me(req)?._id === "emp-secure" }));

  inboxRoutes(router, { rows, employeeOf: (req) => /** @type {AuthedRequest} */ (req).employeeId });
  for (const path of ["/chat/unread-count", "/approval-requests/pending-count", "/time-off-requests/reviewable-count"]) {
    router.get(path, (_req, res) => ok(res, { count: 0 }));
  }
  router.get("/company-settings/mine", (_req, res) => ok(res, rows("company-settings")[0]));
  router.get("/workforce-notices/pending", (_req, res) => ok(res, []));
  router.get("/workforce-notices/published", (_req, res) => ok(res, []));
  router.post("/goals/refresh-progress", (_req, res) => ok(res, { celebrations: [] }));
  router.post("/attribution-signals/confirm", (req, res) => {
    const { signal_type, signal_value, entity_id, project_id } = req.body ?? {};
    const signals = rows("attribution-signals");
    let signal = signals.find((s) => s.signal_type === signal_type && s.signal_value === signal_value && s.entity_id === entity_id);
    if (!signal) {
      signal = { signal_type, signal_value, entity_id, project_id: project_id ?? null, confirmations: 0 };
      signals.push(signal);
    }
    signal.confirmations += 1;
    return ok(res, signal);
  });
  for (const path of ["performance-summary", "team-activity-summary", "team-performance-summary"]) {
    router.get(`/time-entries/${path}`, (_req, res) => ok(res, []));
  }
  // Months whose first day lies in the asked period, summed and listed by month.
  router.get("/reports/profit-and-loss", (req, res) => {
    const from = String(req.query.period_start ?? "").slice(0, 7);
    const to = String(req.query.period_end ?? "9999-12").slice(0, 7);
    const trends = rows("profit-and-loss").filter((m) => m.period >= from && m.period <= to);
    const total_revenue = trends.reduce((sum, m) => sum + m.revenue, 0);
    const net_profit = trends.reduce((sum, m) => sum + m.profit, 0);
    const profit_margin = total_revenue > 0 ? Math.round((net_profit / total_revenue) * 1000) / 10 : 0;
    return ok(res, { summary: { total_revenue, net_profit, profit_margin }, trends });
  });
  router.get("/time-entries/attribution-rollup", (_req, res) => ok(res, { minutes: {} }));
  router.get("/time-entries/attribution-breakdown", (_req, res) => ok(res, { assigned: [], unassigned_minutes: 0 }));
  router.patch("/time-entries/bulk-hours", (req, res) => {
    const { user_id, days } = req.body ?? {};
    const entries = rows("time-entries");
    for (const day of Array.isArray(days) ? days : []) {
      const entry = entries.find((e) => e.user_id === user_id && e.date === day.date);
      if (entry) entry.hours = day.hours;
      else entries.push({ _id: newId("te"), user_id, date: day.date, hours: day.hours });
    }
    return ok(res, { updated: Array.isArray(days) ? days.length : 0 });
  });

  // Every demo collection as a plain resource.
  router.get("/:collection", (req, res) => {
    const list = filtered(collection(req.params.collection) ?? [], /** @type {Record<string, unknown>} */ (req.query));
    return ok(res, page(list, /** @type {Record<string, unknown>} */ (req.query)));
  });
  router.get("/:collection/:id", (req, res, next) => {
    const list = collection(req.params.collection);
    if (!list) return next();
    const row = list.find((r) => rowId(r) === req.params.id);
    return row ? ok(res, row) : refuse(res, 404, "Not found");
  });
  router.post("/:collection", (req, res, next) => {
    const list = collection(req.params.collection);
    if (!list) return next();
    const now = new Date(ctx.clock.now()).toISOString();
    const row = { ...(req.body ?? {}), _id: newId(req.params.collection), created_at: now, updated_at: now };
    list.push(row);
    return ok(res, row, 201);
  });
  router.patch("/:collection/:id", (req, res, next) => {
    const list = collection(req.params.collection);
    if (!list) return next();
    const row = list.find((r) => rowId(r) === req.params.id);
    if (!row) return refuse(res, 404, "Not found");
    Object.assign(row, req.body ?? {}, { updated_at: new Date(ctx.clock.now()).toISOString() });
    return ok(res, row);
  });
  router.delete("/:collection/:id", (req, res, next) => {
    const list = collection(req.params.collection);
    if (!list) return next();
    const at = list.findIndex((r) => rowId(r) === req.params.id);
    if (at < 0) return refuse(res, 404, "Not found");
    list.splice(at, 1);
    return res.status(204).end();
  });

  // Anything else the front end may read shows as an empty list.
  router.get(/.*/, (req, res) => ok(res, page([], /** @type {Record<string, unknown>} */ (req.query))));
  router.use((_req, res) => refuse(res, 404, "Not found"));
  return router;
}

/** @param {string} prefix */
function newId(prefix) {
  return `${prefix.replace(/[^a-z]/gi, "").slice(0, 6)}-${randomBytes(6).toString("hex")}`;
}
