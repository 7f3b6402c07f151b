// Notebooks and their canvases: the team member's shelf (two notebooks, one
// shared with the manager who may draw, one in the trash) and a notebook the
// owner shares with her read-only; the canvas's elements and pictures (the
// board store's endpoints), and who may join a canvas on the realtime
// channel (board-channel.mjs).
import { boardElementRoutes, boardElements, demoElementDefaults } from "../board-store.mjs";
import { newId, rowId } from "../records.mjs";
import { ok, refuse } from "../replies.mjs";

/**
 * @typedef {import("../area.mjs").Row} Row
 * @typedef {import("../area.mjs").AreaContext} AreaContext
 */

const DAY_MS = 86_400_000;

/** @param {Date} now */
function demo(now) {
  const ago = (/** @type {number} */ days) => new Date(now.getTime() - days * DAY_MS).toISOString();
  /** @param {Row} fields */
  const book = (fields) => ({ tint: "slate", is_pinned: false, page_count: 0, links: [], shared_with: [], deleted_at: null, created_at: ago(10), updated_at: ago(1), ...fields });
  /** @param {string} notebook @param {Row} fields */
  const el = (notebook, fields) => ({
    notebook_id: notebook,
    ...demoElementDefaults(ago(2)),
    ...fields,
  });
  return {
    notebooks: [
      book({
        _id: "nb-checkout",
        owner_id: "emp-member",
        title: "Checkout sketches",
        tint: "amber",
        is_pinned: true,
        links: [{ _id: "nblink-1", entity_type: "task", entity_id: "task-checkout", project_id: "proj-site", label: "Design the checkout flow" }],
        shared_with: [{ _id: "nbshare-1", user_id: "user-emp-manager", name: "Georgi Ivanov", can_write: true }],
      }),
      book({ _id: "nb-retro", owner_id: "emp-member", title: "Retro notes", tint: "sage", page_count: 2 }),
      book({ _id: "nb-old", owner_id: "emp-member", title: "Old ideas", tint: "plum", deleted_at: ago(3) }),
      book({
        _id: "nb-brand",
        owner_id: "emp-owner",
        title: "Brand roadmap",
        tint: "ocean",
        shared_with: [{ _id: "nbshare-2", user_id: "user-emp-member", name: "Ana Petrova", can_write: false }],
      }),
    ],
    "notebook-elements": [
      el("nb-checkout", { element_id: "0b7e4c52-6a1f-4c1e-9a51-2f0d3c1a9e01", type: "note", x: 40, y: 40, w: 180, h: 140, fill: "#C9A765", text: "Checkout steps: basket, address, payment, done", z: 1 }),
      el("nb-checkout", { element_id: "0b7e4c52-6a1f-4c1e-9a51-2f0d3c1a9e02", type: "rect", x: 280, y: 60, w: 220, h: 120, z: 2 }),
      el("nb-checkout", { element_id: "0b7e4c52-6a1f-4c1e-9a51-2f0d3c1a9e03", type: "arrow", x: 220, y: 110, w: 60, h: 10, points: [220, 110, 280, 120], z: 3 }),
      el("nb-checkout", { element_id: "0b7e4c52-6a1f-4c1e-9a51-2f0d3c1a9e04", type: "text", x: 300, y: 100, w: 180, h: 24, text: "Payment form", font_size: 18, z: 4 }),
      el("nb-brand", { element_id: "0b7e4c52-6a1f-4c1e-9a51-2f0d3c1a9e05", type: "note", x: 0, y: 0, w: 180, h: 140, fill: "#8FAECB", text: "Q3: new logo", z: 1 }),
    ],
  };
}

/**
 * Who may be on a notebook's canvas: its owner and those it is shared with.
 * @type {import("../board-store.mjs").BoardAccess}
 */
export function notebookBoardAccess(id, me, ctx) {
  const nb = ctx.rows("notebooks").find((b) => b._id === id && !b.deleted_at);
  if (!nb || !me) return null;
  const share = nb.shared_with?.find((/** @type {Row} */ s) => s.user_id === me.platform_user_id);
  const owner = nb.owner_id === rowId(me);
  if (!owner && !share) return null;
  return { canWrite: owner || share?.can_write === true };
}

/** @type {import("../area.mjs").Area} */
export const notebooksArea = {
  demo,

  routes(router, ctx) {
    const books = () => ctx.rows("notebooks");
    const canvas = boardElements(ctx, { collection: "notebook-elements", owner: "notebook_id" });
    /** @param {import("express").Request} req */
    const actorOf = (req) => ctx.me(req)?.platform_user_id ?? "";
    /** @param {Row} nb @param {import("express").Request} req */
    const isOwner = (nb, req) => nb.owner_id === ctx.employeeOf(req);
    /** @param {Row} nb @param {import("express").Request} req */
    const shareOf = (nb, req) => (nb.shared_with ?? []).find((/** @type {Row} */ s) => s.user_id === actorOf(req));
    /** @param {Row} nb @param {import("express").Request} req */
    const mayWrite = (nb, req) => isOwner(nb, req) || shareOf(nb, req)?.can_write === true;
    /** @param {Row} nb @param {import("express").Request} [req] */
    const shown = (nb, req) => {
      const owner = ctx.rows("employees").find((e) => rowId(e) === nb.owner_id);
      /** @type {Row} */
      const view = {
        ...nb,
        element_count: canvas.of(nb._id).length,
        owner_name: owner?.name ?? "",
      };
      if (req && !isOwner(nb, req)) view.can_write = shareOf(nb, req)?.can_write === true;
      return view;
    };
    /** @param {import("express").Request} req @param {import("express").Response} res @param {{ own?: boolean; write?: boolean }} need */
    const find = (req, res, need = {}) => {
      const nb = books().find((b) => b._id === req.params.id && !b.deleted_at);
      if (!nb || (!isOwner(nb, req) && !shareOf(nb, req))) {
        refuse(res, 404, "Notebook not found");
        return null;
      }
      if ((need.own && !isOwner(nb, req)) || (need.write && !mayWrite(nb, req))) {
        refuse(res, 403, "You may not change this notebook");
        return null;
      }
      return nb;
    };
    const now = () => new Date(ctx.clock.now()).toISOString();

    router.get("/notebooks", (req, res) => {
      const linked = typeof req.query.linked_to === "string" ? req.query.linked_to : null;
      const own = books().filter((b) => b.owner_id === ctx.employeeOf(req) && !b.deleted_at);
      const list = linked ? own.filter((b) => (b.links ?? []).some((/** @type {Row} */ l) => l.entity_id === linked)) : own;
      return ok(res, list.map((b) => shown(b)));
    });
    router.get("/notebooks/trash", (req, res) => ok(res, books().filter((b) => b.owner_id === ctx.employeeOf(req) && b.deleted_at).map((b) => shown(b))));
    router.get("/notebooks/shared-with-me", (req, res) =>
      ok(res, books().filter((b) => !b.deleted_at && !isOwner(b, req) && shareOf(b, req)).map((b) => shown(b, req))),
    );
    router.get("/notebooks/search", (req, res) => {
      const q = String(req.query.q ?? "").trim().toLowerCase();
      if (q.length < 2) return ok(res, []);
      const open = books().filter((b) => !b.deleted_at && (isOwner(b, req) || shareOf(b, req)));
      const hits = open.flatMap((b) =>
        canvas
          .of(b._id)
          .filter((e) => typeof e.text === "string" && e.text.toLowerCase().includes(q))
          .map((e) => ({
            notebook_id: b._id,
            element_id: e.element_id,
            snippet: e.text,
            notebook_title: b.title,
            tint: b.tint,
            is_shared_with_me: !isOwner(b, req),
            owner_name: shown(b).owner_name,
          })),
      );
      return ok(res, hits);
    });
    router.post("/notebooks", (req, res) => {
      const { title, tint } = req.body ?? {};
      const nb = { _id: newId("nb"), owner_id: ctx.employeeOf(req), title: String(title ?? "").slice(0, 120) || "Untitled notebook", tint: tint ?? "slate", is_pinned: false, page_count: 0, links: [], shared_with: [], deleted_at: null, created_at: now(), updated_at: now() };
      books().push(nb);
      return ok(res, shown(nb), 201);
    });
    router.get("/notebooks/:id", (req, res) => {
      const nb = find(req, res);
      return nb ? ok(res, shown(nb, req)) : undefined;
    });
    router.patch("/notebooks/:id", (req, res) => {
      const nb = find(req, res, { own: true });
      if (!nb) return undefined;
      for (const key of ["title", "tint", "is_pinned", "page_count"]) if (key in (req.body ?? {})) nb[key] = req.body[key];
      nb.updated_at = now();
      return ok(res, shown(nb));
    });
    router.delete("/notebooks/:id", (req, res) => {
      const nb = find(req, res, { own: true });
      if (!nb) return undefined;
      nb.deleted_at = now();
      return res.status(204).end();
    });
    router.post("/notebooks/:id/restore", (req, res) => {
      const nb = books().find((b) => b._id === req.params.id && b.owner_id === ctx.employeeOf(req) && b.deleted_at);
      if (!nb) return refuse(res, 404, "Notebook not found");
      nb.deleted_at = null;
      return ok(res, shown(nb));
    });
    router.delete("/notebooks/:id/purge", (req, res) => {
      const list = books();
      const at = list.findIndex((b) => b._id === req.params.id && b.owner_id === ctx.employeeOf(req));
      if (at < 0) return refuse(res, 404, "Notebook not found");
      list.splice(at, 1);
      return res.status(204).end();
    });
    router.post("/notebooks/:id/share", (req, res) => {
      const nb = find(req, res, { own: true });
      if (!nb) return undefined;
      const canWrite = req.body?.can_write === true;
      for (const userId of Array.isArray(req.body?.user_ids) ? req.body.user_ids : []) {
        const person = ctx.rows("employees").find((e) => e.platform_user_id === userId);
        const existing = nb.shared_with.find((/** @type {Row} */ s) => s.user_id === userId);
        if (existing) existing.can_write = canWrite;
        else nb.shared_with.push({ _id: newId("nbshare"), user_id: userId, name: person?.name ?? "", can_write: canWrite });
      }
      return ok(res, shown(nb));
    });
    router.delete("/notebooks/:id/share/:userId", (req, res) => {
      const nb = find(req, res, { own: true });
      if (!nb) return undefined;
      nb.shared_with = nb.shared_with.filter((/** @type {Row} */ s) => s.user_id !== req.params.userId);
      return res.status(204).end();
    });
    router.post("/notebooks/:id/links", (req, res) => {
      const nb = find(req, res, { own: true });
      if (!nb) return undefined;
      const { entity_type, entity_id } = req.body ?? {};
      const source = ctx.rows(entity_type === "task" ? "tasks" : "projects").find((r) => rowId(r) === entity_id);
      if (!source) return refuse(res, 404, "Nothing to link");
      nb.links.push({ _id: newId("nblink"), entity_type, entity_id, project_id: entity_type === "task" ? source.project_id : entity_id, label: source.title ?? source.name ?? "" });
      return ok(res, shown(nb));
    });
    router.delete("/notebooks/:id/links/:linkId", (req, res) => {
      const nb = find(req, res, { own: true });
      if (!nb) return undefined;
      nb.links = nb.links.filter((/** @type {Row} */ l) => l._id !== req.params.linkId);
      return res.status(204).end();
    });

    router.get("/notebooks/:id/canvas", (req, res) => {
      const nb = find(req, res);
      if (!nb) return undefined;
      return ok(res, { board: { _id: nb._id, title: nb.title }, elements: canvas.shownOf(nb._id) });
    });
    boardElementRoutes(router, ctx, {
      base: "/notebooks/:id/canvas",
      collection: "notebook-elements",
      owner: "notebook_id",
      find: (req, res, need) => find(req, res, need)?._id ?? null,
    });
  },
};
