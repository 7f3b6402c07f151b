// Approval requests, transfers between teams and the time off a manager
// reviews. An employee files a request for a change the approval gate would
// not let them make directly, and lists their own (`role=requester`), those
// they decide (`role=approver`, every request but their own) or those AI
// deciders in their line hold or decided (`role=overseer`). A request is
// always filed as the signed-in employee; one naming somebody else, or
// missing what the approver needs, is refused. Decisions answer 409 once a
// request is no longer pending; a rejection with `hold_scope` and an undo put
// a hold on the place; every change is pushed as an `invalidate`.
import { newId } from "../records.mjs";
import { ok, page, refuse } from "../replies.mjs";
import { approvalsDemo } from "./approvals-demo.mjs";

/** @typedef {import("../area.mjs").Row} Row */
/** @typedef {import("../area.mjs").AreaContext} AreaContext */

const REQUIRED = ["entity_type", "entity_id", "action", "target_endpoint"];
const UNDO_WINDOW_MS = 7 * 24 * 3_600_000;

/** @param {Row} row */
const idOf = (row) => String(row._id ?? row.id ?? "");

/** @param {Row} request @returns {Row | null} */
function holdScopeOf(request) {
  const p = request.payload ?? {};
  if (String(request.action).startsWith("repo_")) return { kind: "repository", name: p.repo_full_name ?? "" };
  if (request.action === "propose_project") return { kind: "new_projects", name: "" };
  if (request.action === "propose_plan" || request.action === "propose_work") return { kind: "project", name: p.project_name ?? "" };
  if (request.action === "propose_skill" && p.scope === "team") return { kind: "team", name: p.team_name ?? "" };
  return null;
}

/** @param {Row} request @param {Row[]} holds */
const holdOn = (request, holds) => {
  const scope = holdScopeOf(request);
  return scope ? holds.find((h) => h.scope?.kind === scope.kind && h.scope?.name === scope.name) : undefined;
};

/** @param {Row} request @param {Record<string, unknown>} body */
function executionOf(request, body) {
  /** @type {Row[]} */
  const items = Array.isArray(request.payload?.items) ? request.payload.items : [];
  const chosen = Array.isArray(body.approved_items) ? body.approved_items.map(String) : null;
  const picked = (/** @type {string} */ field) => items.map((i) => String(i[field])).filter((/** @type {string} */ id) => !chosen || chosen.includes(id));
  if (request.action === "propose_work") return { assigned: picked("task_id"), skipped: [] };
  if (request.action === "propose_plan" || request.action === "propose_project") return { created: picked("item_id"), skipped: [] };
  if (request.action === "repo_push") return { grant_id: newId("grant"), expires_at: new Date(Date.now() + 3_600_000).toISOString() };
  return undefined;
}

/** @type {import("../area.mjs").Area} */
export const approvalsArea = {
  demo(now, collections) {
    const demo = approvalsDemo(now);
    (collections["time-off-requests"] ??= []).push(...demo.timeOff);
    return { "approval-requests": demo.requests, "approval-holds": demo.holds, "transfer-requests": demo.transfers };
  },

  routes(router, ctx) {
    const requests = () => ctx.rows("approval-requests");
    const holds = () => ctx.rows("approval-holds");
    const changed = () => ctx.toCompany("invalidate", { domain: "approvals" });
    /** @param {import("express").Request} req */
    const mine = (req) => String(ctx.employeeOf(req) ?? "");
    /** @param {import("express").Request} req */
    const level = (req) => Number(ctx.me(req)?.access_level ?? 5);
    /** @param {string} id */
    const find = (id) => requests().find((r) => idOf(r) === id);

    router.post("/approval-requests", (req, res) => {
      const body = /** @type {Row} */ (req.body ?? {});
      const me = ctx.employeeOf(req);
      if (body.requester_id !== me) return refuse(res, 403, "A request is filed by the signed-in employee", "REQUESTER_MISMATCH");
      const missing = REQUIRED.filter((field) => typeof body[field] !== "string" || body[field] === "");
      if (missing.length > 0) return refuse(res, 400, `Missing ${missing.join(", ")}`, "VALIDATION_ERROR");
      const now = new Date(ctx.clock.now()).toISOString();
      const row = {
        ...body,
        _id: newId("approval"),
        requester_name: ctx.me(req)?.name ?? "",
        status: "pending",
        created_at: now,
        updated_at: now,
      };
      requests().push(row);
      changed();
      return ok(res, row, 201);
    });

    router.get("/approval-requests/ai-decisions/status", (_req, res) => ok(res, { enabled: true, merge: true, undo_open: true }));

    router.get("/approval-requests/pending-count", (req, res) => {
      const me = mine(req);
      return ok(res, { count: requests().filter((r) => r.status === "pending" && r.requester_id !== me && r.ai_route?.decider_kind !== "ai").length });
    });

    router.get("/approval-requests/holds", (req, res) => ok(res, level(req) <= 3 ? holds() : []));

    router.get("/approval-requests/standing-grants/eligible", (req, res) => {
      const request = find(String(req.query.request_id ?? ""));
      const eligible = request && ["repo_push", "repo_merge"].includes(request.action) ? [{ id: request.requester_id, name: "Vega" }] : [];
      return ok(res, eligible);
    });

    router.get("/approval-requests", (req, res) => {
      const me = mine(req);
      const { role, status } = /** @type {Record<string, string | undefined>} */ (req.query);
      const inRole = (/** @type {Row} */ r) => {
        if (role === "requester") return r.requester_id === me;
        if (role === "overseer") return level(req) <= 3 && (r.decided_by_ai === true || r.ai_route?.decider_kind === "ai");
        return r.requester_id !== me && r.ai_route?.decider_kind !== "ai";
      };
      const list = requests().filter(inRole).filter((r) => !status || r.status === status);
      return ok(res, page(list, /** @type {Record<string, unknown>} */ (req.query)));
    });

    router.get("/approval-requests/:id", (req, res) => {
      const request = find(req.params.id);
      if (!request) return refuse(res, 404, "Approval request not found");
      const hold = holdOn(request, holds());
      const live =
        req.query.live === "1" && request.action === "repo_merge"
          ? {
              live_pr: {
                checks: {
                  items: [
                    { name: "build", state: "passed" },
                    { name: "unit tests", state: "failing", detail: "failure" },
                    { name: "lint", state: "pending", detail: "in_progress" },
                  ],
                  passed: 1,
                  failing: 2,
                  pending: 1,
                  idle: 0,
                  total: 4,
                },
                mergeable_state: "blocked",
                head_sha: request.payload?.head_sha,
                reviews: { changes_requested: 0 },
              },
              merge_pushes: [{ request_id: "appr-ai-decided", head_sha: request.payload?.head_sha, decided_by: "ai", decider_name: "Orion", verified: true }],
            }
          : {};
      return ok(res, { ...request, ...(hold ? { held_scope: { until: hold.until } } : {}), ...live });
    });

    /** @param {string} path @param {(request: Row, body: Record<string, unknown>, req: import("express").Request, now: string) => Row | string} decide */
    const decision = (path, decide) =>
      router.patch(`/approval-requests/:id/${path}`, (req, res) => {
        const request = find(req.params.id);
        if (!request) return refuse(res, 404, "Approval request not found");
        const now = new Date(ctx.clock.now()).toISOString();
        const answer = decide(request, /** @type {Record<string, unknown>} */ (req.body ?? {}), req, now);
        if (typeof answer === "string") return refuse(res, 409, answer, "APPROVAL_CONFLICT");
        changed();
        return ok(res, answer);
      });

    decision("approve", (request, body, req, now) => {
      if (request.status !== "pending") return "This request was already decided.";
      const result = executionOf(request, body);
      Object.assign(request, {
        status: "approved",
        decision_at: now,
        approver_id: mine(req),
        decision_comment: body.comment ?? null,
        ...(Array.isArray(body.approved_items) ? { approved_items: body.approved_items } : {}),
        ...(result ? { execution_result: result } : {}),
      });
      return request;
    });

    decision("reject", (request, body, req, now) => {
      if (request.status !== "pending") return "This request was already decided.";
      Object.assign(request, { status: "rejected", decision_at: now, approver_id: mine(req), decision_comment: body.comment ?? null });
      const scope = holdScopeOf(request);
      if (body.hold_scope === true && scope && !holdOn(request, holds())) {
        holds().push({
          _id: newId("hold"),
          scope,
          reason: "rejected",
          held_by: mine(req),
          requester_id: request.requester_id,
          until: new Date(ctx.clock.now() + UNDO_WINDOW_MS).toISOString(),
          label: request.label,
          comment: body.comment ?? "",
        });
      }
      return request;
    });

    decision("cancel", (request, _body, req) => {
      if (request.requester_id !== mine(req)) return "Only the requester may cancel a request.";
      if (request.status !== "pending") return "This request was already decided.";
      request.status = "cancelled";
      return request;
    });

    decision("take-over", (request, _body, req, now) => {
      if (request.status !== "pending" || request.ai_route?.decider_kind !== "ai") return "No AI holds this request any more.";
      const trail = [...(request.ai_route.trail ?? []), { decider_id: request.approver_id, outcome: "taken_over", at: now }];
      Object.assign(request, { approver_id: mine(req), ai_route: { ...request.ai_route, decider_kind: "person", trail } });
      return request;
    });

    router.patch("/approval-requests/:id/lift-hold", (req, res) => {
      const list = holds();
      const at = list.findIndex((h) => idOf(h) === req.params.id);
      if (at < 0) return refuse(res, 404, "Hold not found");
      list.splice(at, 1);
      changed();
      return ok(res, { still_held: false });
    });

    router.post("/approval-requests/:id/undo", (req, res) => {
      const request = find(req.params.id);
      if (!request) return refuse(res, 404, "Approval request not found");
      const decidedAt = Date.parse(request.decision_at ?? "");
      const undoable =
        (request.decided_by_ai || request.standing_grant_id) &&
        request.status === "approved" &&
        !request.undone_at &&
        ctx.clock.now() - decidedAt < UNDO_WINDOW_MS;
      if (!undoable) return refuse(res, 409, "This decision can no longer be undone.", "UNDO_CLOSED");
      const now = new Date(ctx.clock.now()).toISOString();
      Object.assign(request, {
        undone_at: now,
        undone_by: mine(req),
        undo_result: { items: [{ kind: "pull_request", id: "41", result: "closed the pull request" }] },
      });
      const scope = holdScopeOf(request);
      if (scope && !holdOn(request, holds())) {
        holds().push({ _id: newId("hold"), scope, reason: "undone", held_by: mine(req), requester_id: request.requester_id, until: new Date(ctx.clock.now() + UNDO_WINDOW_MS).toISOString(), label: request.label, comment: "" });
      }
      changed();
      return ok(res, request);
    });

    transferRoutes(router, ctx);
    timeOffRoutes(router, ctx);
  },
};

/** Transfers: the source manager approves first, then the target manager. @param {import("express").Router} router @param {AreaContext} ctx */
function transferRoutes(router, ctx) {
  const transfers = () => ctx.rows("transfer-requests");
  const changed = () => ctx.toCompany("invalidate", { domain: "transfer-requests" });

  router.get("/transfer-requests", (req, res) => {
    const me = String(ctx.employeeOf(req) ?? "");
    const role = req.query.role;
    const list = transfers().filter((t) =>
      role === "requester"
        ? t.requested_by_id === me
        : t.source_approval?.manager_id === me || t.target_approval?.manager_id === me,
    );
    return ok(res, page(list, /** @type {Record<string, unknown>} */ (req.query)));
  });

  /** @param {string} path @param {(t: Row, me: string, body: Record<string, unknown>, now: string) => string | null} step */
  const action = (path, step) =>
    router.post(`/transfer-requests/:id/${path}`, (req, res) => {
      const transfer = transfers().find((t) => idOf(t) === req.params.id);
      if (!transfer) return refuse(res, 404, "Transfer request not found");
      const refusal = step(transfer, String(ctx.employeeOf(req) ?? ""), req.body ?? {}, new Date(ctx.clock.now()).toISOString());
      if (refusal) return refuse(res, 409, refusal, "TRANSFER_CONFLICT");
      changed();
      return ok(res, transfer);
    });

  action("approve-source", (t, me, body, now) => {
    if (t.status !== "pending" || t.source_approval?.manager_id !== me) return "It is not your turn on this transfer.";
    Object.assign(t.source_approval, { approved: true, decision_at: now, ...(body.comments ? { comments: body.comments } : {}) });
    t.status = "awaiting_target";
    return null;
  });
  action("approve-target", (t, me, body, now) => {
    if (t.status !== "awaiting_target" || t.target_approval?.manager_id !== me) return "It is not your turn on this transfer.";
    Object.assign(t.target_approval, { approved: true, decision_at: now, ...(body.comments ? { comments: body.comments } : {}) });
    Object.assign(t, { status: "completed", completed_at: now });
    return null;
  });
  action("reject", (t, me, body, now) => {
    const side = t.status === "pending" ? t.source_approval : t.status === "awaiting_target" ? t.target_approval : null;
    if (!side || side.manager_id !== me) return "It is not your turn on this transfer.";
    Object.assign(side, { approved: false, decision_at: now, comments: String(body.comments ?? "") });
    t.status = "rejected";
    return null;
  });
  action("cancel", (t, me) => {
    if (t.requested_by_id !== me || !["pending", "awaiting_target"].includes(t.status)) return "This transfer can no longer be cancelled.";
    t.status = "cancelled";
    return null;
  });
}

/**
 * The time off a manager reviews: every other employee's for the owner, the
 * direct reports' for anyone else.
 * @param {import("express").Router} router @param {AreaContext} ctx
 */
function timeOffRoutes(router, ctx) {
  /** @param {import("express").Request} req */
  const reviewable = (req) => {
    const me = String(ctx.employeeOf(req) ?? "");
    const owner = Number(ctx.me(req)?.access_level) === 1;
    const reports = new Set(ctx.rows("employees").filter((e) => e.reports_to === me).map(idOf));
    return ctx.rows("time-off-requests").filter((r) => r.employee_id !== me && (owner || reports.has(String(r.employee_id))));
  };
  // The plain collection routes store a decision or a withdrawal; the
  // company hears of it once that succeeded.
  router.use("/time-off-requests", (req, res, next) => {
    if (req.method !== "GET") {
      res.on("finish", () => {
        if (res.statusCode < 400) ctx.toCompany("invalidate", { domain: "leave" });
      });
    }
    next();
  });
  router.get("/time-off-requests/reviewable-count", (req, res) => ok(res, { count: reviewable(req).filter((r) => r.status === "pending").length }));
  router.get("/time-off-requests", (req, res, next) => {
    if (req.query.reviewable !== "true") return next();
    const status = req.query.status;
    return ok(res, page(reviewable(req).filter((r) => !status || r.status === status), /** @type {Record<string, unknown>} */ (req.query)));
  });
}
