// The AI employee page: one AI employee's record as its page reads it, its
// run-state changes (pause, resume, rotate access, offboard), the on-call
// and decider switches and its permissions.
//
// Rights as the service checks them: reading needs `ai_employees.view` (view
// or edit, any scope), the manage right, or an AI in one's team or below one
// in the line; every change needs `ai_employees.manage` as edit; the owner
// (level 1) passes both. The on-call and decider switches also need the user
// in the AI's reporting line (its manager or someone above it), else 403
// `AI_ON_CALL_NOT_IN_LINE` (on call) or `AI_DECIDER_NOT_IN_LINE`. An
// offboard stops the AI at once; a machine that was running keeps running
// until a second offboard deletes it, and a third answers 409
// `AI_ALREADY_OFFBOARDED`. Every change is pushed as
// `invalidate {domain: "ai-employees"}`.
//
// The AI employees of the chat area (Orion and Vega) get their page's
// fields in `aiEmployeePageDemo`, with a paused one, two support engineers
// (one without a manager, so nobody is in its line) and one offboarded for
// good; that demo joins the plain company only in `withAiEmployeePage`.
import { idText, isoDate, isoDateAfter, rowId } from "../records.mjs";
import { ok, refuse } from "../replies.mjs";
import { AI_DEV, AI_LEAD } from "./approvals-demo.mjs";

/** @typedef {import("../area.mjs").Row} Row */

// Ids the other AI routes use in the place of an AI employee's id.
const NOT_AN_ID = new Set(["templates", "assignable-roles", "lead-proposal", "lead-access", "support-projects", "teams"]);
const DAY_SHIFT = "64b000000000000000000001";
const MODELS = { brain: "corvane-reason-3", routine: "corvane-swift-2", image: "corvane-vision-1", embeddings: "corvane-embed-1" };

/** @param {Date} now @param {Record<string, Row[]>} collections @returns {Record<string, Row[]>} */
export function aiEmployeePageDemo(now, collections) {
  const ago = (/** @type {number} */ days) => isoDateAfter(now, -days);
  /** @param {Row} fields @returns {Row} */
  const ai = (fields) => ({
    kind: "ai", access_level: 5, department_id: "dept-studio", team_id: "team-product", status: { is_active: true, start_date: ago(90) },
    placement_pending: false, onboarding_completed: true, activity_status: "offline", languages: ["en"], ...fields,
  });
  /** @type {Record<string, { ai: Record<string, unknown> } & Record<string, unknown>>} */
  const page = {
    [AI_LEAD]: { email: "orion@ai.larkspur.example", hire_date: ago(200), decider_tier: "lead", decides_requests: true, languages: ["en", "bg"],
      ai: { bio: "Keeps the AI members of the office on plan.\nReports every Friday.", tier: "senior", models: MODELS, persona_version: 3, pc_id: "pc-orion", shift_template_id: DAY_SHIFT } },
    [AI_DEV]: { email: "vega@ai.larkspur.example", hire_date: ago(120),
      ai: { bio: "Builds and tests the web shop's front end.", template_key: "website_designer", models: { ...MODELS, image: "" }, pc_id: "pc-vega", shift_template_id: DAY_SHIFT } },
  };
  const employees = (collections.employees ?? []).map((e) => {
    const extra = page[rowId(e)];
    return extra ? { ...e, ...extra, ai: { ...e.ai, ...extra.ai } } : e;
  });
  employees.push(
    ai({ _id: "emp-ai-atlas", name: "Atlas", first_name: "Atlas", last_name: "", job_title: "AI QA tester", reports_to: "emp-manager", hire_date: ago(60),
      ai: { handle: "atlas", template_key: "qa_tester", tier: "junior", state: "paused", pc_id: "pc-atlas", shift_template_id: DAY_SHIFT, monthly_cap_cents: 27900 } }),
    ai({ _id: "emp-ai-lyra", name: "Lyra", first_name: "Lyra", last_name: "", job_title: "AI support engineer", reports_to: "emp-owner", team_id: "team-exec", department_id: "dept-office", on_call: false,
      ai: { handle: "lyra", template_key: "support_engineer", tier: "mid", state: "idle", pc_id: "pc-lyra", monthly_cap_cents: 64900 } }),
    ai({ _id: "emp-ai-sirius", name: "Sirius", first_name: "Sirius", last_name: "", job_title: "AI support engineer", reports_to: null, on_call: true,
      ai: { handle: "sirius", template_key: "support_engineer", tier: "mid", state: "ready", pc_id: "pc-sirius", shift_template_id: DAY_SHIFT, monthly_cap_cents: 64900 } }),
    ai({ _id: "emp-ai-nyx", name: "Nyx", first_name: "Nyx", last_name: "", job_title: "AI content writer", reports_to: "emp-manager", hire_date: ago(300),
      status: { is_active: false, start_date: ago(300), end_date: ago(20) },
      ai: { handle: "nyx", template_key: "content_writer", tier: "mid", state: "suspended", pc_id: "pc-nyx", pc_released_at: `${ago(20)}T09:00:00.000Z` } }),
  );
  return { employees };
}

/** @param {Row} employee */
const grants = (employee) => /** @type {Record<string, string>} */ (employee.effective_permissions ?? employee.custom_permissions ?? {});
/** @param {Row | undefined} me @param {string} action @param {boolean} edit */
function holds(me, action, edit) {
  if (!me) return false;
  if (Number(me.access_level) === 1) return true;
  return Object.entries(grants(me)).some(([key, grant]) => key.startsWith(`${action}.`) && (grant === "edit" || (!edit && grant === "view")));
}

/** @type {import("../area.mjs").Area} */
export const aiEmployeePageArea = {
  routes(router, ctx) {
    const ais = () => ctx.rows("employees").filter((e) => e.kind === "ai");
    const changed = () => ctx.toCompany("invalidate", { domain: "ai-employees" });
    const today = () => isoDate(new Date(ctx.clock.now()));
    /** @param {Row | undefined} me @param {Row} subject */
    const inLine = (me, subject) => {
      const people = ctx.rows("employees");
      const seen = new Set();
      for (let id = idText(subject.reports_to); id && !seen.has(id); ) {
        if (me && id === rowId(me)) return true;
        seen.add(id);
        id = idText(people.find((e) => rowId(e) === id)?.reports_to);
      }
      return false;
    };
    /** @param {Row | undefined} me @param {Row} subject */
    const shown = (me, subject) => ({ ...subject, id: rowId(subject), can_set_decider: holds(me, "ai_employees.manage", true) && inLine(me, subject) });

    // Beside the view right, the AIs one may reach (in one's team or below one
    // in the line) can be read, as their chat threads do.
    /** @param {Row | undefined} me @param {Row} subject */
    const mayRead = (me, subject) =>
      holds(me, "ai_employees.view", false) || holds(me, "ai_employees.manage", true) || (Boolean(me?.team_id) && me?.team_id === subject.team_id) || inLine(me, subject);

    // The AI employee a request names, once the user's right is checked;
    // otherwise the refusal is sent and nothing is returned.
    /** @param {import("express").Request} req @param {import("express").Response} res @param {boolean} edit */
    const subjectOf = (req, res, edit) => {
      const me = ctx.me(req);
      const subject = ais().find((e) => rowId(e) === req.params.id);
      if (!subject) return void refuse(res, 404, "AI employee not found", "NOT_FOUND");
      if (!edit && !mayRead(me, subject)) return void refuse(res, 403, "You cannot see this AI employee", "FORBIDDEN");
      if (edit && !holds(me, "ai_employees.manage", true)) return void refuse(res, 403, "Managing AI employees needs the manage right", "FORBIDDEN");
      return { me, subject };
    };
    const offboarded = (/** @type {Row} */ e) => e.status?.is_active === false;

    router.get("/ai-employees/:id", (req, res, next) => {
      if (NOT_AN_ID.has(req.params.id)) return next();
      const found = subjectOf(req, res, false);
      if (found) ok(res, shown(found.me, found.subject));
    });
    router.get("/ai-employees/:id/permissions", (req, res) => {
      const found = subjectOf(req, res, false);
      if (found) ok(res, { "projects.tasks.own_team": "edit", "projects.details.own_team": "view", "support.incidents.own_team": found.subject.ai?.template_key === "support_engineer" ? "edit" : "view" });
    });
    /** @param {(subject: Row) => string | null} refusal @param {(subject: Row) => void} change */
    const runChange = (refusal, change) => (/** @type {import("express").Request} */ req, /** @type {import("express").Response} */ res) => {
      const found = subjectOf(req, res, true);
      if (!found) return;
      const why = refusal(found.subject);
      if (why) return refuse(res, 409, why, why === "This AI employee is already offboarded" ? "AI_ALREADY_OFFBOARDED" : "AI_STATE_CONFLICT");
      change(found.subject);
      changed();
      return ok(res, shown(found.me, found.subject));
    };
    const setState = (/** @type {Row} */ e, /** @type {string} */ state) => { e.ai = { ...e.ai, state }; };

    router.post("/ai-employees/:id/pause", runChange(
      (e) => (offboarded(e) ? "This AI employee is offboarded" : e.ai?.state === "paused" ? "This AI employee is already paused" : null),
      (e) => setState(e, "paused"),
    ));
    router.post("/ai-employees/:id/resume", runChange(
      (e) => (offboarded(e) ? "This AI employee is offboarded" : e.ai?.state !== "paused" ? "This AI employee is not paused" : null),
      (e) => setState(e, "idle"),
    ));
    router.post("/ai-employees/:id/mcp-grant", runChange(
      (e) => (offboarded(e) ? "This AI employee is offboarded" : null),
      (e) => { e.ai = { ...e.ai, mcp_grant_rotated_at: new Date(ctx.clock.now()).toISOString() }; },
    ));
    router.post("/ai-employees/:id/offboard", runChange(
      (e) => (offboarded(e) && (!e.ai?.pc_id || e.ai?.pc_released_at) ? "This AI employee is already offboarded" : null),
      (e) => {
        // The first offboard stops the AI and snapshots its machine; the machine
        // goes only with the second.
        if (offboarded(e)) e.ai = { ...e.ai, pc_released_at: new Date(ctx.clock.now()).toISOString() };
        else {
          e.status = { ...e.status, is_active: false, end_date: today() };
          e.ai = { ...e.ai, state: "suspended", pc_released_at: e.ai?.pc_id ? null : e.ai?.pc_released_at ?? null };
        }
      },
    ));

    router.put("/ai-employees/:id/on-call", (req, res) => {
      const found = subjectOf(req, res, true);
      if (!found) return;
      const { me, subject } = found;
      if (typeof req.body?.on !== "boolean") return refuse(res, 400, "on must be true or false", "VALIDATION_ERROR");
      if (subject.ai?.template_key !== "support_engineer") return refuse(res, 400, "Only a support engineer goes on call", "AI_ON_CALL_SUPPORT_ONLY");
      if (!inLine(me, subject)) return refuse(res, 403, "Only a person in this AI's line can change its on-call", "AI_ON_CALL_NOT_IN_LINE");
      subject.on_call = req.body.on;
      changed();
      return ok(res, shown(me, subject));
    });

    router.put("/approval-requests/ai-deciders/:id", (req, res) => {
      const found = subjectOf(req, res, true);
      if (!found) return;
      const { me, subject } = found;
      if (typeof req.body?.on !== "boolean") return refuse(res, 400, "on must be true or false", "VALIDATION_ERROR");
      if (!inLine(me, subject)) return refuse(res, 403, "Only a person in this AI's line can change who decides", "AI_DECIDER_NOT_IN_LINE");
      subject.decides_requests = req.body.on;
      changed();
      ctx.toCompany("invalidate", { domain: "approvals" });
      return ok(res, { employee_id: rowId(subject), on: req.body.on });
    });
  },
};
