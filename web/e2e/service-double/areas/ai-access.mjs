// The AI employee page's access tab: an AI employee's access role and
// effective rights, its tools, repositories and allowed websites, its live
// connections (revoke, rotate) and its audit trail; and the approval
// requests about an AI employee or decided by one.
//
// Access fields are laid on an AI employee's record the first time a route
// here reads it, so the AI employees other areas add (chat, the page demo)
// get them too: a tool set where the task tools are locked and one file tool
// is not served, a repository, two allowed hosts (a QA tester starts with 25)
// and one host its projects add. PATCH `/ai-employees/:id` takes `role_id`,
// `disabled_tools` and `allowed_hosts` here (with the service's checks: a
// known role, names of its tools, 1 to 30 valid hosts) and hands any other
// change to the placement area. Reads need `ai_employees.view` or the manage
// right, changes the manage right as edit; the owner passes both. A host
// `refuse.example.com` in a list makes the save fail with 500, for the
// failed-save path. Approval lists honour `entity_type` and `decider_id`
// before the approvals area answers the rest.
import { rowId } from "../records.mjs";
import { ok, page, refuse } from "../replies.mjs";

/** @typedef {import("../area.mjs").Row} Row */

const HOST = /^(?=.{1,253}$)([a-z0-9]([a-z0-9-]{0,61}[a-z0-9])?\.)+([a-z]{2,63}|xn--[a-z0-9-]{1,59})$/;
const NOT_AN_ID = new Set(["templates", "assignable-roles", "lead-proposal", "lead-access", "support-projects", "teams"]);
const ROLES = [
  { _id: "role-ai-member", name: "AI team member", access_level: 5, stock_ai: true, ignored_for_ai: [] },
  { _id: "role-ai-lead", name: "AI team lead", access_level: 4, stock_ai: true, ignored_for_ai: [] },
  { _id: "role-finance", name: "Finance clerk", access_level: 5, stock_ai: false, ignored_for_ai: ["payroll.payslips.own_team"] },
];
const TOOLS = [
  { name: "tasks.find", group: "tasks", locked: true },
  { name: "tasks.update", group: "tasks", locked: true },
  { name: "tasks.propose_plan", group: "planning" },
  { name: "chat.reply", group: "team_chat" },
  { name: "desktop.click", group: "desktop" },
  { name: "shell.run", group: "shell_files" },
  { name: "files.write", group: "shell_files", served: false },
  { name: "browser.open", group: "web" },
  { name: "web.search", group: "web" },
  { name: "images.generate", group: "images" },
];
const EFFECTIVE = { "projects.tasks.own_team": "edit", "projects.details.own_team": "view", "employees.details.own_team": "view" };

/** @param {Row | undefined} me @param {string} action @param {boolean} edit */
function holds(me, action, edit) {
  if (!me) return false;
  if (Number(me.access_level) === 1) return true;
  const grants = /** @type {Record<string, string>} */ (me.effective_permissions ?? me.custom_permissions ?? {});
  return Object.entries(grants).some(([key, grant]) => key.startsWith(`${action}.`) && (grant === "edit" || (!edit && grant === "view")));
}

/** @param {Row} e */
function laidOut(e) {
  if (e.access_laid_out) return e;
  const qa = e.ai?.template_key === "qa_tester";
  const hosts = qa ? Array.from({ length: 25 }, (_, i) => `site${i + 1}.qa.example`) : ["shop.harbor.example", "docs.harbor.example"];
  e.access_laid_out = true;
  e.role_id = ROLES[0]._id;
  e.ai = { ...e.ai, disabled_tools: [], allowed_hosts: hosts };
  e.repositories = [{ full_name: "harbor/web-shop", project_name: "Web shop", project_id: "proj-shop", repository_id: "repo-1" }];
  e.connections = [
    { id: "grant-1", client_name: "Corvane machine agent", client_id: "corvane-pc", connected_at: "2026-12-01T08:00:00.000Z", last_used_at: "2026-12-16T15:30:00.000Z", scope: ["tasks", "chat"] },
    { id: "grant-2", client_id: "cli-7f3a", connected_at: "2026-12-10T09:00:00.000Z", last_used_at: null, scope: ["tasks"] },
  ];
  e.audit_trail = [];
  return withDerived(e);
}

/** @param {Row} e */
function withDerived(e) {
  const off = /** @type {string[]} */ (e.ai.disabled_tools ?? []);
  e.effective_tools = TOOLS.map((t) => ({ ...t, on: t.locked || !off.includes(t.name) }));
  e.effective_hosts = [...e.ai.allowed_hosts, "preview.harbor.example"].filter((h, i, all) => all.indexOf(h) === i);
  return e;
}

/** @type {import("../area.mjs").Area} */
export const aiAccessArea = {
  routes(router, ctx) {
    const changed = () => {
      ctx.toCompany("invalidate", { domain: "employees" });
      ctx.toCompany("invalidate", { domain: "ai-employees" });
    };
    /** @param {import("express").Request} req @param {import("express").Response} res @param {boolean} edit */
    const subjectOf = (req, res, edit) => {
      const me = ctx.me(req);
      const subject = ctx.rows("employees").find((e) => rowId(e) === req.params.id && e.kind === "ai");
      if (!subject) return void refuse(res, 404, "AI employee not found", "NOT_FOUND");
      const may = edit ? holds(me, "ai_employees.manage", true) : holds(me, "ai_employees.manage", true) || holds(me, "ai_employees.view", false);
      if (!may) return void refuse(res, 403, "Managing AI employees needs the manage right", "FORBIDDEN");
      return laidOut(subject);
    };
    const audit = (/** @type {Row} */ e, /** @type {string} */ what) => e.audit_trail.unshift({ at: new Date(ctx.clock.now()).toISOString(), what });

    // The record read itself stays with the page area; the access fields are
    // laid on first.
    router.get("/ai-employees/:id", (req, _res, next) => {
      const subject = NOT_AN_ID.has(req.params.id) ? null : ctx.rows("employees").find((e) => rowId(e) === req.params.id && e.kind === "ai");
      if (subject) laidOut(subject);
      next();
    });
    router.get("/ai-employees/assignable-roles", (req, res) => {
      if (!holds(ctx.me(req), "ai_employees.manage", true)) return refuse(res, 403, "Managing AI employees needs the manage right", "FORBIDDEN");
      return ok(res, ROLES.map(({ access_level, ...role }) => role));
    });
    router.get("/ai-employees/:id/permissions", (req, res, next) => {
      if (NOT_AN_ID.has(req.params.id)) return next();
      const subject = subjectOf(req, res, true);
      if (!subject) return;
      const role = ROLES.find((r) => r._id === subject.role_id) ?? ROLES[0];
      ok(res, { role: { _id: role._id, name: role.name, access_level: role.access_level }, effective: EFFECTIVE, ignored: role.ignored_for_ai });
    });

    router.patch("/ai-employees/:id", (req, res, next) => {
      /** @type {Row} */
      const body = req.body && typeof req.body === "object" ? req.body : {};
      const mine = ["role_id", "disabled_tools", "allowed_hosts"].filter((key) => key in body);
      if (mine.length === 0) return next();
      const subject = subjectOf(req, res, true);
      if (!subject) return;
      if ("role_id" in body && !ROLES.some((r) => r._id === body.role_id)) return refuse(res, 400, "Unknown role", "VALIDATION_ERROR");
      if ("disabled_tools" in body) {
        const names = new Set(TOOLS.filter((t) => !t.locked).map((t) => t.name));
        const list = body.disabled_tools;
        if (!Array.isArray(list) || list.some((n) => !names.has(n))) return refuse(res, 400, "disabled_tools must name unlocked tools", "VALIDATION_ERROR");
      }
      if ("allowed_hosts" in body) {
        const list = body.allowed_hosts;
        if (!Array.isArray(list) || list.length < 1 || list.length > 30 || list.some((h) => typeof h !== "string" || !HOST.test(h))) {
          return refuse(res, 400, "allowed_hosts must hold 1 to 30 host names", "VALIDATION_ERROR");
        }
        if (list.includes("refuse.example.com")) return refuse(res, 500, "The firewall service did not answer");
      }
      if ("role_id" in body) subject.role_id = body.role_id;
      if ("disabled_tools" in body) subject.ai = { ...subject.ai, disabled_tools: [...new Set(body.disabled_tools)] };
      if ("allowed_hosts" in body) subject.ai = { ...subject.ai, allowed_hosts: [...body.allowed_hosts] };
      withDerived(subject);
      changed();
      return ok(res, { ...subject, id: rowId(subject) });
    });

    router.get("/ai-employees/:id/connections", (req, res) => {
      const subject = subjectOf(req, res, true);
      if (subject) ok(res, subject.connections);
    });
    router.delete("/ai-employees/:id/connections/:grantId", (req, res) => {
      const subject = subjectOf(req, res, true);
      if (!subject) return;
      const before = subject.connections.length;
      subject.connections = subject.connections.filter((/** @type {Row} */ c) => c.id !== req.params.grantId);
      if (subject.connections.length === before) return refuse(res, 404, "No such connection", "NOT_FOUND");
      audit(subject, `revoked ${req.params.grantId}`);
      changed();
      return ok(res, { revoked: req.params.grantId });
    });
    router.post("/ai-employees/:id/mcp-grant", (req, res, next) => {
      const subject = subjectOf(req, res, true);
      if (!subject) return;
      subject.connections = [];
      audit(subject, "rotated the grant");
      // The page area records the rotation and answers.
      next();
    });
    router.get("/ai-employees/:id/audit-trail", (req, res) => {
      const subject = subjectOf(req, res, true);
      if (subject) ok(res, subject.audit_trail);
    });

    router.get("/approval-requests", (req, res, next) => {
      const { entity_type: entityType, decider_id: deciderId, role } = /** @type {Record<string, string | undefined>} */ (req.query);
      if (!entityType && !deciderId) return next();
      const me = rowId(ctx.me(req) ?? {});
      const list = ctx.rows("approval-requests").filter((r) => {
        if (entityType && r.entity_type !== entityType) return false;
        if (deciderId) return role === "overseer" && r.approver_id === deciderId;
        return role !== "approver" || (r.requester_id !== me && r.ai_route?.decider_kind !== "ai");
      });
      return ok(res, page(list, /** @type {Record<string, unknown>} */ (req.query)));
    });
  },
};
