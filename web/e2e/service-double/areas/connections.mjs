// The AI assistants connected to an employee's account: two for the team
// member (one that may write), one for the owner, each with what it did;
// disconnecting one; and the workspace-wide switch, which only the owner may
// change and which, turned off, hides every connection.
import { ok, refuse } from "../replies.mjs";

/** @typedef {import("../area.mjs").Row} Row */

/** @type {import("../area.mjs").Area} */
export const connectionsArea = {
  demo(now) {
    const ago = (/** @type {number} */ hours) => new Date(now.getTime() - hours * 3_600_000).toISOString();
    return {
      "assistant-connections": [
        { id: "conn-desk", employee_id: "emp-member", client_name: "Desk Assistant", client_id: "https://desk.assist.example/oauth", scope: "corvane:read corvane:write", connected_at: ago(24 * 9), last_used_at: ago(3), writes: 2, activity: [
          { at: ago(3), tool: "update_task", target: "Design the checkout flow", inverse: "set the status back to To do" },
          { at: ago(26), tool: "add_note", target: "Basket page review" },
        ] },
        { id: "conn-notes", employee_id: "emp-member", client_name: "", client_id: "https://notes.example.org/connect", scope: "corvane:support", connected_at: ago(24 * 2), last_used_at: null, writes: 0, activity: [] },
        { id: "conn-owner", employee_id: "emp-owner", client_name: "Board Assistant", client_id: "https://board.assist.example", scope: "corvane:read", connected_at: ago(24 * 30), last_used_at: ago(50), writes: 0, activity: [] },
      ],
      "assistant-policy": [{ assistant_connections_enabled: true }],
    };
  },

  routes(router, ctx) {
    const policy = () => (ctx.rows("assistant-policy")[0] ??= { assistant_connections_enabled: true });
    /** @param {import("express").Request} req */
    const canManage = (req) => Number(ctx.me(req)?.access_level) === 1;
    /** @param {import("express").Request} req */
    const mine = (req) => ctx.rows("assistant-connections").filter((c) => c.employee_id === ctx.employeeOf(req));
    /** @param {Row} c */
    const shown = ({ activity: _activity, employee_id: _owner, ...c }) => c;

    router.get("/me/connections/policy", (req, res) => ok(res, { assistant_connections_enabled: policy().assistant_connections_enabled, can_manage: canManage(req) }));
    router.put("/me/connections/policy", (req, res) => {
      if (!canManage(req)) return refuse(res, 403, "Only an administrator may change this");
      if (typeof req.body?.assistant_connections_enabled !== "boolean") return refuse(res, 400, "assistant_connections_enabled must be true or false");
      policy().assistant_connections_enabled = req.body.assistant_connections_enabled;
      return ok(res, { assistant_connections_enabled: policy().assistant_connections_enabled, can_manage: true });
    });
    router.get("/me/connections", (req, res) => ok(res, policy().assistant_connections_enabled ? mine(req).map(shown) : []));
    router.get("/me/connections/:id/activity", (req, res) => {
      const found = mine(req).find((c) => c.id === req.params.id);
      return found ? ok(res, found.activity ?? []) : refuse(res, 404, "Connection not found");
    });
    router.delete("/me/connections/:id", (req, res) => {
      const list = ctx.rows("assistant-connections");
      const at = list.findIndex((c) => c.id === req.params.id && c.employee_id === ctx.employeeOf(req));
      if (at < 0) return refuse(res, 404, "Connection not found");
      list.splice(at, 1);
      return res.status(204).end();
    });
  },
};
