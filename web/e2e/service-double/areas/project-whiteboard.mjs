// Each project's whiteboard and its saved revisions. The web shop's board
// holds a few shapes and four revisions, one of each status (a draft, one
// awaiting the client, one approved without the approver's name, one
// rejected with the client's comments); the brand refresh, an internal
// project without a client, has an empty board and no revisions.
//
// Those who see a project see its board; those who may change it are the
// owner, the project's manager and holders of an edit right on
// `projects.whiteboard`. Every change of a project's revisions is told to
// the whole company as `whiteboard:revision` with the project and the action
// (`created`, `restored`, `deleted`); a restore puts the frozen elements
// back on the live board.
import { boardElementRoutes, boardElements, demoElementDefaults } from "../board-store.mjs";
import { worksOnProject } from "../project-people.mjs";
import { idText, newId, rowId } from "../records.mjs";
import { ok, refuse } from "../replies.mjs";

/**
 * @typedef {import("../area.mjs").Row} Row
 * @typedef {import("../area.mjs").AreaContext} AreaContext
 */

const DAY_MS = 86_400_000;
const ELEMENTS = "project-whiteboard-elements";
const REVISIONS = "project-whiteboard-revisions";

/** @param {Date} now */
function demo(now) {
  const ago = (/** @type {number} */ days) => new Date(now.getTime() - days * DAY_MS).toISOString();
  /** @param {string} id @param {Row} fields */
  const el = (id, fields) => ({
    element_id: `5c1d9a40-0000-4000-8000-${id.padStart(12, "0")}`,
    ...demoElementDefaults(ago(3)),
    ...fields,
  });
  const wireframe = [
    el("1", { type: "rect", x: 40, y: 40, w: 320, h: 200, z: 1 }),
    el("2", { type: "note", x: 400, y: 40, w: 180, h: 120, fill: "#C9A765", text: "Delivery slots on the basket page", z: 2 }),
  ];
  const live = [...wireframe, el("3", { type: "ellipse", x: 420, y: 200, w: 140, h: 80, z: 3 })];
  /** @param {number} n @param {Row} fields @param {Row[]} elements */
  const revision = (n, fields, elements) => ({
    _id: `wbrev-site-${n}`,
    project_id: "proj-site",
    revision_number: n,
    title: "",
    note: "",
    status: "draft",
    element_count: elements.length,
    created_by_name: "Georgi Ivanov",
    created_at: ago(10 - n),
    elements,
    ...fields,
  });
  return {
    [ELEMENTS]: live.map((row) => ({ ...row, project_id: "proj-site" })),
    [REVISIONS]: [
      revision(1, { title: "First wireframe", note: "Basket and header only." }, wireframe.slice(0, 1)),
      revision(2, { title: "Basket with slots", status: "rejected", approval: { requested_at: ago(7), approver_name: "Mila Harbor", decision_at: ago(6), comments: "The slots should sit above the total." } }, wireframe),
      revision(3, { title: "Slots above the total", status: "approved", approval: { requested_at: ago(5), decision_at: ago(4) } }, wireframe),
      revision(4, { title: "Checkout review", note: "Adds the payment step.\nFor Thursday's call.", status: "pending_approval", created_by_name: null, approval: { requested_at: ago(2) } }, live),
    ],
  };
}

/** @param {Row | undefined} me @param {Row} project @param {AreaContext} ctx */
function seesProject(me, project, ctx) {
  if (!me) return false;
  if (Number(me.access_level) < 5) return true;
  return worksOnProject(ctx, me, project);
}

/** @param {Row | undefined} me @param {Row} project */
function changesBoard(me, project) {
  if (!me) return false;
  if (Number(me.access_level) === 1 || idText(project.manager_id) === rowId(me)) return true;
  const rights = me.effective_permissions ?? me.custom_permissions ?? {};
  return Object.entries(rights).some(([key, value]) => key.startsWith("projects.whiteboard.") && value === "edit");
}

/**
 * Who may be on a project's board, and who may draw on it.
 * @type {import("../board-store.mjs").BoardAccess}
 */
export function projectBoardAccess(id, me, ctx) {
  const project = ctx.rows("projects").find((p) => rowId(p) === id);
  if (!project || !seesProject(me, project, ctx)) return null;
  return { canWrite: changesBoard(me, project) };
}

/** @param {Row} row */
function listed(row) {
  const { elements: _elements, project_id: _project, ...rest } = row;
  return rest;
}

/** @type {import("../area.mjs").Area} */
export const projectWhiteboardArea = {
  demo,

  routes(router, ctx) {
    const board = boardElements(ctx, { collection: ELEMENTS, owner: "project_id" });
    const revisions = () => ctx.rows(REVISIONS);
    const now = () => new Date(ctx.clock.now()).toISOString();
    /** @param {import("express").Request} req @param {import("express").Response} res @param {{ write?: boolean }} [need] */
    const find = (req, res, need = {}) => {
      const me = ctx.me(req);
      const project = ctx.rows("projects").find((p) => rowId(p) === req.params.id);
      if (!project || !seesProject(me, project, ctx)) {
        refuse(res, 404, "Project not found");
        return null;
      }
      if (need.write && !changesBoard(me, project)) {
        refuse(res, 403, "You may not change this whiteboard");
        return null;
      }
      return project;
    };
    /** @param {string} projectId @param {string} action @param {string} revisionId */
    const tell = (projectId, action, revisionId) => ctx.toCompany("whiteboard:revision", { projectId, action, revisionId });
    /** @param {string} projectId */
    const ofProject = (projectId) =>
      revisions()
        .filter((r) => r.project_id === projectId)
        .sort((a, b) => b.revision_number - a.revision_number);

    router.get("/project-whiteboard/:id", (req, res) => {
      const project = find(req, res);
      if (!project) return undefined;
      const id = rowId(project);
      return ok(res, { board: { _id: `wb-${id}`, project_id: id, title: project.name }, elements: board.shownOf(id) });
    });
    boardElementRoutes(router, ctx, {
      base: "/project-whiteboard/:id",
      collection: ELEMENTS,
      owner: "project_id",
      find: (req, res, need) => {
        const project = find(req, res, need);
        return project ? rowId(project) : null;
      },
    });

    router.get("/project-whiteboard/:id/revisions", (req, res) => {
      const project = find(req, res);
      if (!project) return undefined;
      const limit = Math.min(100, Math.max(1, Number(req.query.limit) || 50));
      const all = ofProject(rowId(project));
      return ok(res, { data: all.slice(0, limit).map(listed), has_more: all.length > limit });
    });
    router.post("/project-whiteboard/:id/revisions", (req, res) => {
      const project = find(req, res, { write: true });
      if (!project) return undefined;
      const id = rowId(project);
      const body = req.body ?? {};
      const askClient = body.request_approval === true;
      if (askClient && !project.client_id) return refuse(res, 400, "This project has no client to approve the revision");
      const number = ofProject(id).reduce((top, r) => Math.max(top, r.revision_number), 0) + 1;
      const frozen = board.shownOf(id).map((row) => ({ ...row }));
      const row = {
        _id: newId("wbrev"),
        project_id: id,
        revision_number: number,
        title: typeof body.title === "string" && body.title.trim() ? body.title.trim().slice(0, 160) : `Revision ${number}`,
        note: typeof body.note === "string" ? body.note.trim().slice(0, 2000) : "",
        status: askClient ? "pending_approval" : "draft",
        element_count: frozen.length,
        created_by_name: ctx.me(req)?.name ?? null,
        created_at: now(),
        elements: frozen,
        ...(askClient ? { approval: { requested_at: now() } } : {}),
      };
      revisions().push(row);
      tell(id, "created", row._id);
      return ok(res, listed(row), 201);
    });
    router.get("/project-whiteboard/:id/revisions/:revisionId", (req, res) => {
      const project = find(req, res);
      if (!project) return undefined;
      const row = revisions().find((r) => r._id === req.params.revisionId && r.project_id === rowId(project));
      if (!row) return refuse(res, 404, "Revision not found");
      const { project_id: _project, ...rest } = row;
      return ok(res, rest);
    });
    router.post("/project-whiteboard/:id/revisions/:revisionId/restore", (req, res) => {
      const project = find(req, res, { write: true });
      if (!project) return undefined;
      const id = rowId(project);
      const row = revisions().find((r) => r._id === req.params.revisionId && r.project_id === id);
      if (!row) return refuse(res, 404, "Revision not found");
      board.replace(id, row.elements.map((/** @type {Row} */ e) => ({ ...e })), now());
      tell(id, "restored", row._id);
      return ok(res, { restored: true, element_count: row.elements.length });
    });
    router.delete("/project-whiteboard/:id/revisions/:revisionId", (req, res) => {
      const project = find(req, res, { write: true });
      if (!project) return undefined;
      const list = revisions();
      const at = list.findIndex((r) => r._id === req.params.revisionId && r.project_id === rowId(project));
      if (at < 0) return refuse(res, 404, "Revision not found");
      list.splice(at, 1);
      tell(rowId(project), "deleted", String(req.params.revisionId));
      return res.status(204).end();
    });
  },
};
