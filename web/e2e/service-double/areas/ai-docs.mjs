// An AI employee's documents and its team's playbook, kept in versions:
// a save never overwrites, it adds the next version, and an empty save is a
// version too. Names travel as one URI-encoded path segment.
//
// Rows: `aiDocs` {employee_id, kind, name, by_ai, versions: [{version,
// body, updated_at}]} and `aiTeamDocs` {team_id, name, versions}. Reading
// needs `ai_employees.view` (view or edit) or the manage right; a save or
// an erase needs `ai_employees.manage` as edit; the owner (level 1) passes
// both. The list answers the newest version of each; the versions answer
// newest first. A body longer than the limit of its kind is refused with
// 400 `VALIDATION_ERROR`. Every change is pushed as
// `invalidate {domain: "ai-employees"}`.
import { rowId } from "../records.mjs";
import { ok, refuse } from "../replies.mjs";
import { AI_DEV } from "./approvals-demo.mjs";

/** @typedef {import("../area.mjs").Row} Row */

const KINDS = new Set(["soul", "instructions", "skill", "memory"]);
const MAX_CHARS = 200_000;
const LESSONS_MAX = 3_000;
const PLAYBOOK_MAX = 20_000;

/** @param {Date} now @param {Record<string, Row[]>} collections @returns {Record<string, Row[]>} */
export function aiDocsDemo(now, collections) {
  const at = (/** @type {number} */ days) => new Date(now.getTime() - days * 86_400_000).toISOString();
  /** @param {string[]} bodies oldest first @returns {Row[]} */
  const versions = (...bodies) => bodies.map((body, i) => ({ version: i + 1, body, updated_at: at(bodies.length - i) }));
  /** @param {string} kind @param {string} name @param {Row[]} list @param {boolean} [byAi] */
  const doc = (kind, name, list, byAi = false) => ({ employee_id: AI_DEV, kind, name, by_ai: byAi, versions: list });
  const team = (collections.employees ?? []).find((e) => rowId(e) === AI_DEV)?.team_id ?? "team-product";
  return {
    aiDocs: [
      doc("soul", "soul", versions(
        "# Vega\n\nCareful and plain-spoken.",
        "# Vega\n\nCareful and plain-spoken. Asks before guessing.",
        "# Vega\n\nCareful, plain-spoken and quick. Asks before guessing.",
      ), true),
      doc("instructions", "instructions", versions("Run the tests before every push.\nNever merge on a Friday.")),
      doc("skill", "fix-a-failing-test", versions("1. Read the failure.\n2. Reproduce it locally."), true),
      doc("skill", "write-release-notes", versions("List what changed for the user.")),
      doc("skill", "old-deploy", versions("Deploy by copying files.", "")),
      doc("memory", "lessons", versions("The shop's basket lives in web/basket.\nThe designers answer after 10:00.")),
      doc("memory", "2026-session-basket", versions("Fixed the basket badge; the tests of the checkout are left.")),
      doc("memory", "2026-session-search", versions("Looked at the search box.", "")),
      doc("memory", "chat-conv-ai", versions("What the manager said in the chat.")),
    ],
    aiTeamDocs: [
      { team_id: team, name: "handover", versions: versions("# How we hand work over\n\n1. Write what is left in the task.") },
      { team_id: team, name: "code-review", versions: versions("Two approvals before a merge.") },
    ],
  };
}

/** @param {Row} me */
const grants = (me) => /** @type {Record<string, string>} */ (me.effective_permissions ?? me.custom_permissions ?? {});
/** @param {Row | undefined} me @param {boolean} edit */
function mayUse(me, edit) {
  if (!me) return false;
  if (Number(me.access_level) === 1) return true;
  return Object.entries(grants(me)).some(([key, grant]) =>
    (key.startsWith("ai_employees.manage.") && grant === "edit") || (!edit && key.startsWith("ai_employees.view.") && (grant === "view" || grant === "edit")));
}

/** @param {Row} row */
const newest = (row) => row.versions[row.versions.length - 1];

/** @type {import("../area.mjs").Area} */
export const aiDocsArea = {
  routes(router, ctx) {
    const changed = () => ctx.toCompany("invalidate", { domain: "ai-employees" });
    const stamp = () => new Date(ctx.clock.now()).toISOString();
    /** @param {import("express").Request} req @param {import("express").Response} res @param {boolean} edit */
    const allowed = (req, res, edit) => {
      if (mayUse(ctx.me(req), edit)) return true;
      refuse(res, 403, edit ? "Managing AI employees needs the manage right" : "You cannot see this AI employee", "FORBIDDEN");
      return false;
    };
    /** @param {import("express").Request} req @param {import("express").Response} res */
    const aiOf = (req, res) => {
      const found = ctx.rows("employees").find((e) => e.kind === "ai" && rowId(e) === req.params.id);
      if (!found) refuse(res, 404, "AI employee not found", "NOT_FOUND");
      return found;
    };
    /** @param {unknown} body @param {number} max @param {import("express").Response} res */
    const textOf = (body, max, res) => {
      const text = /** @type {{ body?: unknown }} */ (body ?? {}).body;
      if (typeof text !== "string") return void refuse(res, 400, "body must be a text", "VALIDATION_ERROR");
      if (text.length > max) return void refuse(res, 400, `body holds at most ${max} characters`, "VALIDATION_ERROR");
      return text;
    };
    /** @param {Row} row */
    const listed = (row) => ({ kind: row.kind, name: row.name, by_ai: Boolean(row.by_ai), version: newest(row).version, body: newest(row).body, updated_at: newest(row).updated_at });
    const docsOf = (/** @type {string} */ id) => ctx.rows("aiDocs").filter((d) => d.employee_id === id);
    const teamDocsOf = (/** @type {string} */ teamId) => ctx.rows("aiTeamDocs").filter((d) => d.team_id === teamId);

    router.get("/ai-employees/teams/:teamId/docs", (req, res) => {
      if (allowed(req, res, false)) ok(res, teamDocsOf(req.params.teamId).map((row) => { const { kind: _k, by_ai: _b, ...rest } = listed(row); return rest; }));
    });
    router.put("/ai-employees/teams/:teamId/docs/skill/:name", (req, res) => {
      if (!allowed(req, res, true)) return;
      const text = textOf(req.body, PLAYBOOK_MAX, res);
      if (text === undefined) return;
      const name = req.params.name;
      let row = teamDocsOf(req.params.teamId).find((d) => d.name === name);
      if (!row) ctx.rows("aiTeamDocs").push((row = { team_id: req.params.teamId, name, versions: [] }));
      row.versions.push({ version: row.versions.length + 1, body: text, updated_at: stamp() });
      changed();
      ok(res, { name, version: newest(row).version, body: text, updated_at: newest(row).updated_at });
    });
    router.delete("/ai-employees/teams/:teamId/docs/skill/:name", (req, res) => {
      if (!allowed(req, res, true)) return;
      const rows = ctx.rows("aiTeamDocs");
      const at = rows.findIndex((d) => d.team_id === req.params.teamId && d.name === req.params.name);
      if (at < 0) return refuse(res, 404, "Team skill not found", "NOT_FOUND");
      rows.splice(at, 1);
      changed();
      return ok(res, { erased: true });
    });

    router.get("/ai-employees/:id/docs", (req, res, next) => {
      if (req.params.id === "teams") return next();
      if (!allowed(req, res, false) || !aiOf(req, res)) return;
      const kind = typeof req.query.kind === "string" ? req.query.kind : "";
      ok(res, docsOf(req.params.id).filter((d) => !kind || d.kind === kind).map(listed));
    });
    router.get("/ai-employees/:id/docs/:kind/:name/versions", (req, res, next) => {
      if (req.params.id === "teams") return next();
      if (!allowed(req, res, false) || !aiOf(req, res)) return;
      const row = docsOf(req.params.id).find((d) => d.kind === req.params.kind && d.name === req.params.name);
      ok(res, row ? [...row.versions].reverse() : []);
    });
    router.put("/ai-employees/:id/docs/:kind/:name", (req, res) => {
      if (!allowed(req, res, true) || !aiOf(req, res)) return;
      const { kind, name } = req.params;
      if (!KINDS.has(kind)) return refuse(res, 400, "Unknown document kind", "VALIDATION_ERROR");
      const text = textOf(req.body, kind === "memory" && name === "lessons" ? LESSONS_MAX : MAX_CHARS, res);
      if (text === undefined) return;
      let row = docsOf(req.params.id).find((d) => d.kind === kind && d.name === name);
      if (!row) ctx.rows("aiDocs").push((row = { employee_id: req.params.id, kind, name, by_ai: false, versions: [] }));
      row.versions.push({ version: row.versions.length + 1, body: text, updated_at: stamp() });
      changed();
      return ok(res, listed(row));
    });
  },
};
