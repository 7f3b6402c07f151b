// The service double: an in-memory stand-in for the Corvane service that the
// end-to-end tests (and `make run` without a configured service) talk to. It
// serves the REST interface under /api/v1 with the real service's envelope
// and refusals, the realtime channel (socket.io, namespace /ws, websocket
// only, the access token in the handshake), and test controls under /__test:
// expire the access tokens, go offline, push a realtime event, set the
// service clock, list the requests received (secrets redacted), reset.
// It listens on the loopback interface only.
import { createServer } from "node:http";

import express from "express";
import { Server as SocketServer } from "socket.io";

import { AREAS } from "./areas.mjs";
import { demoCompany } from "./demo-company.mjs";
import { redactBody, refuse } from "./replies.mjs";
import { publicRoutes, requireSession, sessionRoutes } from "./routes.mjs";
import { createSessions } from "./sessions.mjs";

/**
 * @typedef {{
 *   at: number; method: string; path: string; query: Record<string, unknown>;
 *   authorization: string | null; tenant: string | null; timerAgent: string | null; body: unknown;
 * }} LoggedRequest
 */

/** @param {import("express").Request} req @param {import("express").Response} res @param {import("express").NextFunction} next */
function cors(req, res, next) {
  const origin = req.headers.origin;
  res.setHeader("Access-Control-Allow-Origin", origin ?? "*");
  res.setHeader("Vary", "Origin");
  res.setHeader("Access-Control-Allow-Methods", "GET, POST, PUT, PATCH, DELETE, OPTIONS");
  res.setHeader("Access-Control-Allow-Headers", "Authorization, Content-Type, x-tenant-id, x-timer-agent");
  res.setHeader("Access-Control-Expose-Headers", "Content-Disposition");
  if (req.method === "OPTIONS") {
    res.status(204).end();
    return;
  }
  next();
}

/**
 * `company` builds the company the double starts with and returns to at a
 * reset (the demo company unless told otherwise).
 * @param {{ host?: string; port?: number; quiet?: boolean; company?: (now: Date) => import("./area.mjs").DemoState }} [options]
 */
export async function startServiceDouble(options = {}) {
  const host = options.host ?? "127.0.0.1";
  let clockOffset = 0;
  const clock = { now: () => Date.now() + clockOffset };
  const company = options.company ?? demoCompany;
  let state = company(new Date(clock.now()));
  const sessions = createSessions(clock);
  let offline = false;
  /** @type {LoggedRequest[]} */
  const requests = [];
  /** @type {SocketServer} */
  let io;
  // The channel itself, for areas that speak a protocol on it, and the
  // service's own pushes such as the invalidations after a change; both are
  // only called while requests are served, so the channel exists by then.
  const ctx = {
    state: () => state,
    sessions,
    clock,
    realtime: () => io.of("/ws"),
    toCompany: (/** @type {string} */ event, /** @type {unknown} */ payload) => io.of("/ws").to(state.tenantId).emit(event, payload),
  };

  const app = express();
  app.disable("x-powered-by");
  app.use(cors);
  app.use(express.json({ limit: "1mb" }));

  // ---------------------------------------------------------- REST
  const api = express.Router();
  api.use((req, res, next) => {
    // Offline: the connection is dropped without an answer, as when the
    // service cannot be reached.
    if (offline) {
      req.socket.destroy();
      return;
    }
    const authorization = req.headers.authorization;
    requests.push({
      at: clock.now(),
      method: req.method,
      path: req.path,
      query: { ...req.query },
      authorization: authorization ? "[redacted]" : null,
      tenant: typeof req.headers["x-tenant-id"] === "string" ? req.headers["x-tenant-id"] : null,
      timerAgent: typeof req.headers["x-timer-agent"] === "string" ? req.headers["x-timer-agent"] : null,
      body: redactBody(req.body),
    });
    next();
  });
  api.use(publicRoutes(ctx));
  api.use(requireSession(ctx));
  api.use(sessionRoutes(ctx));
  app.use("/api/v1", api);

  // ------------------------------------------------------ controls
  const controls = express.Router();
  controls.get("/health", (_req, res) => res.json({ ok: true }));
  controls.post("/reset", (_req, res) => {
    clockOffset = 0;
    state = company(new Date(clock.now()));
    sessions.clear();
    offline = false;
    requests.length = 0;
    res.json({ ok: true });
  });
  controls.post("/expire-access", (req, res) => {
    res.json({ expired: sessions.expireAccess(req.body?.employeeId) });
  });
  controls.post("/offline", (req, res) => {
    offline = req.body?.offline !== false;
    if (offline) io.of("/ws").disconnectSockets(true);
    res.json({ offline });
  });
  controls.post("/emit", (req, res) => {
    const { event, payload, employeeId } = req.body ?? {};
    if (typeof event !== "string" || event === "") return refuse(res, 400, "event is required");
    const target = employeeId ? io.of("/ws").to(`employee:${employeeId}`) : io.of("/ws");
    target.emit(event, payload ?? null);
    return res.json({ ok: true });
  });
  controls.post("/clock", (req, res) => {
    const { unix_ms, offset_ms } = req.body ?? {};
    if (typeof unix_ms === "number") clockOffset = unix_ms - Date.now();
    else if (typeof offset_ms === "number") clockOffset = offset_ms;
    else clockOffset = 0;
    res.json({ unix_ms: clock.now() });
  });
  controls.get("/requests", (_req, res) => res.json(requests));
  controls.delete("/requests", (_req, res) => {
    requests.length = 0;
    res.json({ ok: true });
  });
  // A check's own scenario: one collection of the demo data replaced whole.
  controls.put("/collections/:name", (req, res) => {
    if (!/^[a-z][a-z0-9-]*$/.test(req.params.name)) return refuse(res, 400, "not a collection name");
    if (!Array.isArray(req.body)) return refuse(res, 400, "a list of rows is required");
    state.collections[req.params.name] = req.body;
    return res.json({ ok: true, count: req.body.length });
  });
  controls.get("/collections/:name", (req, res) => {
    const { collections } = state;
    res.json(Object.hasOwn(collections, req.params.name) ? collections[req.params.name] : []);
  });
  app.use("/__test", controls);
  app.use((_req, res) => refuse(res, 404, "Not found"));

  // ------------------------------------------------------ realtime
  const server = createServer(app);
  io = new SocketServer(server, {
    transports: ["websocket"],
    cors: { origin: true, credentials: false },
    serveClient: false,
  });
  io.of("/ws").use((socket, next) => {
    if (offline) return next(new Error("service unavailable"));
    const token = socket.handshake.auth?.token;
    const employeeId = sessions.employeeOfAccess(typeof token === "string" ? token : undefined);
    if (!employeeId) return next(new Error("unauthorized"));
    socket.data.employeeId = employeeId;
    return next();
  });
  io.of("/ws").on("connection", (socket) => {
    socket.join(`employee:${socket.data.employeeId}`);
    socket.join(state.tenantId);
    const rows = (/** @type {string} */ name) => (state.collections[name] ??= []);
    /** @type {import("./area.mjs").AreaContext} */
    const areaCtx = { ...ctx, rows, employeeOf: () => socket.data.employeeId, me: () => rows("employees").find((e) => String(e._id) === socket.data.employeeId) };
    for (const area of AREAS) area.realtime?.(socket, areaCtx);
  });

  await new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(options.port ?? 0, host, () => resolve(undefined));
  });
  const address = server.address();
  const port = typeof address === "object" && address ? address.port : 0;
  const url = `http://${host === "127.0.0.1" ? "127.0.0.1" : host}:${port}`;
  if (!options.quiet) console.log(`[service-double] listening on ${url}`);

  return {
    url,
    port,
    close: () =>
      new Promise((resolve) => {
        io.close();
        server.closeAllConnections?.();
        server.close(() => resolve(undefined));
      }),
  };
}
