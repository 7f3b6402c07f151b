// Notebooks and their canvases: the team member's shelf (two notebooks, one
// shared with the manager who may draw, one in the trash) and a notebook the
// owner shares with her read-only; the canvas's elements and pictures; and
// the whiteboard's realtime protocol on /ws: a join answered with `ok`,
// `boardId`, `canWrite` and the `participants`, presence on every join and
// leave, drafts, cursors and selections passed to the others on the board,
// and every stored change of the canvas told to everyone on it.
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
    stroke: null,
    fill: null,
    stroke_width: 3,
    opacity: 1,
    font_size: 18,
    rotation: 0,
    created_at: ago(2),
    updated_at: ago(2),
    deleted_at: null,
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

const ELEMENT_FIELDS = ["type", "x", "y", "w", "h", "points", "stroke", "fill", "stroke_width", "opacity", "font_size", "rotation", "z", "text", "image_key", "image_mime"];

/** @param {Row} row */
function publicElement(row) {
  const { notebook_id: _notebook, ...rest } = row;
  return rest;
}

/**
 * The first file part of a multipart body.
 * @param {Buffer} body @param {string} contentType
 */
function filePart(body, contentType) {
  const match = /boundary=(?:"([^"]+)"|([^;]+))/i.exec(contentType);
  if (!match) return null;
  const boundary = Buffer.from(`--${match[1] ?? match[2]}`);
  let at = body.indexOf(boundary);
  while (at >= 0) {
    const next = body.indexOf(boundary, at + boundary.length);
    if (next < 0) return null;
    const part = body.subarray(at + boundary.length + 2, next - 2);
    const split = part.indexOf("\r\n\r\n");
    if (split >= 0) {
      const head = part.subarray(0, split).toString("utf8");
      if (/filename=/i.test(head)) {
        const type = /content-type:\s*([^\r\n]+)/i.exec(head)?.[1]?.trim() ?? "application/octet-stream";
        return { mime: type, bytes: Buffer.from(part.subarray(split + 4)) };
      }
    }
    at = next;
  }
  return null;
}

/** @type {import("../area.mjs").Area} */
export const notebooksArea = {
  demo,

  routes(router, ctx) {
    /** @type {Map<string, { mime: string; bytes: Buffer }>} */
    const pictures = new Map();
    const books = () => ctx.rows("notebooks");
    const elements = () => ctx.rows("notebook-elements");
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
        element_count: elements().filter((e) => e.notebook_id === nb._id).length,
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
    /** @param {string} id @param {string} action @param {unknown[]} list */
    const tell = (id, action, list) => ctx.realtime?.().to(`wb:${id}`).emit("whiteboard:element", { projectId: id, action, elements: list });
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
        elements()
          .filter((e) => e.notebook_id === b._id && typeof e.text === "string" && e.text.toLowerCase().includes(q))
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
      return ok(res, { board: { _id: nb._id, title: nb.title }, elements: elements().filter((e) => e.notebook_id === nb._id).map(publicElement) });
    });
    router.post("/notebooks/:id/canvas/elements", (req, res) => {
      const nb = find(req, res, { write: true });
      if (!nb) return undefined;
      const list = Array.isArray(req.body?.elements) ? req.body.elements : [];
      if (elements().filter((e) => e.notebook_id === nb._id).length + list.length > 5000) return refuse(res, 400, "Board limit reached (5000 elements).");
      const stored = list.map((/** @type {Row} */ raw) => {
        /** @type {Row} */
        const row = { notebook_id: nb._id, element_id: String(raw.element_id), created_at: now(), updated_at: now(), deleted_at: null };
        for (const key of ELEMENT_FIELDS) if (key in raw) row[key] = raw[key];
        const at = elements().findIndex((e) => e.element_id === row.element_id);
        if (at >= 0) elements().splice(at, 1);
        elements().push(row);
        return publicElement(row);
      });
      tell(nb._id, "created", stored);
      return ok(res, { elements: stored });
    });
    router.patch("/notebooks/:id/canvas/elements", (req, res) => {
      const nb = find(req, res, { write: true });
      if (!nb) return undefined;
      const patches = Array.isArray(req.body?.elements) ? req.body.elements : [];
      const stored = patches.flatMap((/** @type {Row} */ patch) => {
        const row = elements().find((e) => e.notebook_id === nb._id && e.element_id === patch.element_id);
        if (!row) return [];
        for (const key of ELEMENT_FIELDS) if (key in patch) row[key] = patch[key];
        row.updated_at = now();
        return [publicElement(row)];
      });
      tell(nb._id, "updated", stored);
      return ok(res, { elements: stored });
    });
    router.post("/notebooks/:id/canvas/elements/delete", (req, res) => {
      const nb = find(req, res, { write: true });
      if (!nb) return undefined;
      const ids = new Set(Array.isArray(req.body?.element_ids) ? req.body.element_ids : []);
      const list = elements();
      const gone = list.filter((e) => e.notebook_id === nb._id && ids.has(e.element_id));
      for (const row of gone) list.splice(list.indexOf(row), 1);
      tell(nb._id, "deleted", gone.map((row) => ({ element_id: row.element_id })));
      return ok(res, { deleted: gone.length });
    });
    router.post("/notebooks/:id/canvas/images", (req, res, next) => {
      const nb = find(req, res, { write: true });
      if (!nb) return undefined;
      const chunks = /** @type {Buffer[]} */ ([]);
      req.on("data", (c) => chunks.push(c));
      req.on("error", next);
      req.on("end", () => {
        const file = filePart(Buffer.concat(chunks), String(req.headers["content-type"] ?? ""));
        if (!file) return refuse(res, 400, "No picture in the upload");
        const key = `${nb._id}/${newId("img")}`;
        pictures.set(key, file);
        return ok(res, { image_key: key, mime: file.mime }, 201);
      });
      return undefined;
    });
    router.get("/notebooks/:id/canvas/images/:key", (req, res) => {
      const nb = find(req, res);
      if (!nb) return undefined;
      const picture = pictures.get(req.params.key);
      if (!picture) return refuse(res, 404, "No such picture");
      res.setHeader("Content-Type", picture.mime);
      return res.end(picture.bytes);
    });
  },

  realtime(socket, ctx) {
    const me = ctx.rows("employees").find((e) => rowId(e) === socket.data.employeeId);
    const actorId = String(me?.platform_user_id ?? "");
    const actorName = String(me?.name ?? "");
    const channel = /** @type {import("socket.io").Namespace} */ (ctx.realtime?.());
    /** @type {Set<string>} */
    const boards = new Set();
    /** @param {string} id */
    const participants = async (id) => {
      const sockets = await channel.in(`wb:${id}`).fetchSockets();
      const seen = new Map();
      for (const s of sockets) seen.set(s.data.actorId, { actorId: s.data.actorId, actorName: s.data.actorName, actorKind: "employee" });
      return [...seen.values()];
    };
    /** @param {string} id */
    const presence = async (id) => channel.to(`wb:${id}`).emit("whiteboard:presence", { projectId: id, participants: await participants(id) });
    socket.data.actorId = actorId;
    socket.data.actorName = actorName;
    /** @param {unknown} payload */
    const boardOf = (payload) => {
      const id = payload && typeof payload === "object" ? String(/** @type {Row} */ (payload).projectId ?? "") : "";
      return boards.has(id) ? id : null;
    };

    socket.on("whiteboard:join", async (payload, ack) => {
      const answer = typeof ack === "function" ? ack : () => undefined;
      const id = payload && typeof payload === "object" ? String(payload.projectId ?? "") : "";
      const nb = ctx.rows("notebooks").find((b) => b._id === id && !b.deleted_at);
      const share = nb?.shared_with?.find((/** @type {Row} */ s) => s.user_id === actorId);
      const owner = nb?.owner_id === socket.data.employeeId;
      if (!nb || (!owner && !share)) return answer({ ok: false });
      boards.add(id);
      await socket.join(`wb:${id}`);
      answer({ ok: true, boardId: id, canWrite: owner || share?.can_write === true, participants: await participants(id) });
      return presence(id);
    });
    socket.on("whiteboard:leave", async (payload) => {
      const id = boardOf(payload);
      if (!id) return;
      boards.delete(id);
      await socket.leave(`wb:${id}`);
      await presence(id);
    });
    for (const event of ["whiteboard:draft", "whiteboard:cursor", "whiteboard:selection"]) {
      socket.on(event, (payload) => {
        const id = boardOf(payload);
        if (!id) return;
        socket.to(`wb:${id}`).emit(event, { ...payload, projectId: id, actorId, actorName });
      });
    }
    socket.on("disconnect", () => {
      for (const id of boards) void presence(id);
    });
  },
};
