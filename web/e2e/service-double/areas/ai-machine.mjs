// The AI employee's machine as its page's PC tab reads it: the machine facts
// of the demo AI employees (`aiMachineDemo`, joined to the company only in
// `withAiMachine`), the short-lived live-view link and the activity of the
// AI's current session. Pause and resume stay with the page's area.
//
// POST /ai-employees/:id/live-view-token needs `ai_employees.manage` as edit
// (else 403) and answers 503 `AI_NO_MACHINE` while the AI has no machine
// (`ai.pc_id` empty, as a check may set it), else a link of another origin
// that expires five minutes after it was issued. GET /ai-employees/:id/activity
// (view or manage right) answers the session's actions newest first, at most `limit` (default 50).
import { rowId } from "../records.mjs";
import { ok, refuse } from "../replies.mjs";
import { AI_DEV, AI_LEAD } from "./approvals-demo.mjs";

/** @typedef {import("../area.mjs").Row} Row */

export const LIVE_VIEW_ORIGIN = "https://live.corvane-fleet.invalid";
const LINK_MS = 5 * 60_000;

/** @param {Date} now @param {Record<string, Row[]>} collections @returns {Record<string, Row[]>} */
export function aiMachineDemo(now, collections) {
  const minutesAgo = (/** @type {number} */ m) => new Date(now.getTime() - m * 60_000).toISOString();
  /** @type {Record<string, Record<string, unknown>>} */
  const machines = {
    [AI_DEV]: {
      pc_region: "eu-central", runtime_version: "4.12.0", image_version: "img-2026.11", session_reason: "task", last_session_at: minutesAgo(75),
      last_update: { at: minutesAgo(60 * 26), outcome: "ok", kind: "runtime", from: "4.11.2", to: "4.12.0",
        notes_en: "Faster browser start; screenshots keep their colours.", notes_bg: "По-бързо стартиране на браузъра; снимките на екрана пазят цветовете си." },
    },
    [AI_LEAD]: {
      pc_region: "eu-west", runtime_version: "4.11.2", image_version: "img-2026.10", update_state: "rebuilding", last_session_at: minutesAgo(60 * 20),
      last_update: { at: minutesAgo(60 * 50), outcome: "rolled_back", kind: "runtime", to: "4.12.0" },
    },
  };
  const employees = (collections.employees ?? []).map((e) => {
    const extra = machines[rowId(e)];
    return extra ? { ...e, activity_status: rowId(e) === AI_DEV ? "productive" : e.activity_status, ai: { ...e.ai, ...extra } } : e;
  });
  return { employees };
}

/** @param {Row | undefined} me @param {string} action @param {boolean} edit */
const holds = (me, action, edit) =>
  Boolean(me) &&
  (Number(me?.access_level) === 1 ||
    Object.entries(me?.effective_permissions ?? me?.custom_permissions ?? {}).some(([key, grant]) => key.startsWith(`${action}.`) && (grant === "edit" || (!edit && grant === "view"))));
const manages = (/** @type {Row | undefined} */ me) => holds(me, "ai_employees.manage", true);

/** @type {import("../area.mjs").Area} */
export const aiMachineArea = {
  routes(router, ctx) {
    const aiOf = (/** @type {string} */ id) => ctx.rows("employees").find((e) => e.kind === "ai" && rowId(e) === id);

    router.post("/ai-employees/:id/live-view-token", (req, res) => {
      const subject = aiOf(req.params.id);
      if (!subject) return refuse(res, 404, "AI employee not found", "NOT_FOUND");
      if (!manages(ctx.me(req))) return refuse(res, 403, "Watching the machine needs the manage right", "FORBIDDEN");
      if (subject.status?.is_active === false || subject.ai?.state === "paused") return refuse(res, 409, "The machine is not running", "AI_STATE_CONFLICT");
      if (!subject.ai?.pc_id) return refuse(res, 503, "There is no machine to show yet", "AI_NO_MACHINE");
      const now = ctx.clock.now();
      const token = `${subject.ai.pc_id}-${now.toString(36)}`;
      return ok(res, { url: `${LIVE_VIEW_ORIGIN}/desktop/${encodeURIComponent(token)}`, expires_at: new Date(now + LINK_MS).toISOString() });
    });

    router.get("/ai-employees/:id/activity", (req, res, next) => {
      const subject = aiOf(req.params.id);
      if (!subject) return next();
      const me = ctx.me(req);
      if (!manages(me) && !holds(me, "ai_employees.view", false)) return refuse(res, 403, "You cannot see this AI's activity", "FORBIDDEN");
      const at = (/** @type {number} */ minutes) => new Date(ctx.clock.now() - minutes * 60_000).toISOString();
      const limit = Math.max(1, Math.min(200, Number(req.query.limit) || 50));
      const entries = [
        { at: at(3), tool: "set_task_status", task_id: "task-w1", task_title: "Fix the basket badge", status_name: "In review" },
        { at: at(12), tool: "browser.open", target: "https://shop.harbor.example/basket" },
        { at: at(25), tool: "add_task_note", task_id: "task-w1", task_title: "Fix the basket badge" },
        { at: at(41), tool: "update_task", task_id: "task-w1", task_title: "Fix the basket badge" },
        { at: at(60), tool: "update_task", task_id: "task-0000a7f3c2", task_title: null },
        { at: at(120), tool: "chat.reply", target: "conv-ai" },
      ];
      return ok(res, subject.status?.is_active === false ? [] : entries.slice(0, limit));
    });
  },
};
