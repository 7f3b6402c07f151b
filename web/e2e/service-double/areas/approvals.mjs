// Approval requests: an employee files one for a change the approval gate
// would not let them make directly, and lists their own (`role=requester`)
// or those they decide (`role=approver`, every request but their own). A
// request is always filed as the signed-in employee; one naming somebody
// else, or missing what the approver needs, is refused. None at start.
import { newId } from "../records.mjs";
import { ok, page, refuse } from "../replies.mjs";

/** @typedef {import("../area.mjs").Row} Row */

const REQUIRED = ["entity_type", "entity_id", "action", "target_endpoint"];

/** @type {import("../area.mjs").Area} */
export const approvalsArea = {
  demo() {
    return { "approval-requests": [] };
  },

  routes(router, ctx) {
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
      ctx.rows("approval-requests").push(row);
      return ok(res, row, 201);
    });

    router.get("/approval-requests", (req, res) => {
      const me = ctx.employeeOf(req);
      const { role, status } = /** @type {Record<string, string | undefined>} */ (req.query);
      const list = ctx
        .rows("approval-requests")
        .filter((r) => (role === "requester" ? r.requester_id === me : r.requester_id !== me))
        .filter((r) => !status || r.status === status);
      return ok(res, page(list, /** @type {Record<string, unknown>} */ (req.query)));
    });
  },
};
