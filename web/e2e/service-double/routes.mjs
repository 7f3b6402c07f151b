// The REST endpoints of the service double under /api/v1: those of every
// resource area (areas.mjs), then every demo collection as a plain resource
// (list with filters and pages, read, create, change, delete). Any other GET
// answers an empty list, anything else 404.
import express from "express";

import { AREAS } from "./areas.mjs";
import { bearer } from "./areas/accounts.mjs";
import { idText, newId, rowId } from "./records.mjs";
import { filtered, ok, page, refuse } from "./replies.mjs";

/**
 * @typedef {import("./area.mjs").DemoState} DemoState
 * @typedef {import("./sessions.mjs").Sessions} Sessions
 * @typedef {import("./area.mjs").Row} Row
 * @typedef {{ state: () => DemoState; sessions: Sessions; clock: { now: () => number }; realtime: import("./area.mjs").AreaContext["realtime"]; toCompany: import("./area.mjs").AreaContext["toCompany"] }} Context
 * @typedef {import("express").Request & { employeeId?: string }} AuthedRequest
 */

/** @param {Context} ctx @returns {import("./area.mjs").AreaContext} */
function areaContext(ctx) {
  const rows = (/** @type {string} */ name) => (ctx.state().collections[name] ??= []);
  const employeeOf = (/** @type {import("express").Request} */ req) => /** @type {AuthedRequest} */ (req).employeeId;
  const me = (/** @type {import("express").Request} */ req) => rows("employees").find((e) => rowId(e) === employeeOf(req));
  return { ...ctx, rows, employeeOf, me };
}

/** @param {Context} ctx */
export function publicRoutes(ctx) {
  const router = express.Router();
  const areaCtx = areaContext(ctx);
  for (const area of AREAS) area.publicRoutes?.(router, areaCtx);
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
  // Only the demo's own collections; never a name that reaches the prototype.
  const collection = (/** @type {string} */ name) => {
    const { collections } = ctx.state();
    return Object.hasOwn(collections, name) ? collections[name] : undefined;
  };
  const areaCtx = areaContext(ctx);
  for (const area of AREAS) area.routes?.(router, areaCtx);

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
