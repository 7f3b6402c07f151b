// What every whiteboard of the double shares: the element and picture
// endpoints under a board's REST base, and the realtime protocol on /ws.
// A board kind says where its elements live and who may see or change a
// board; the channel asks each kind in turn when someone joins.
//
// The channel: `whiteboard:join` acknowledged with `ok`, `boardId`,
// `canWrite` and the `participants`, presence on every join and leave,
// drafts, cursors and selections passed to the others on the board, and
// every stored change of a board told to everyone on it as
// `whiteboard:element`. Every payload names its board as `projectId`.
import { newId, rowId } from "./records.mjs";
import { ok, refuse } from "./replies.mjs";

/**
 * @typedef {import("./area.mjs").Row} Row
 * @typedef {import("./area.mjs").AreaContext} AreaContext
 * @typedef {import("express").Request} Request
 * @typedef {import("express").Response} Response
 * @typedef {(req: Request, res: Response, need?: { write?: boolean }) => string | null} FindBoard
 *   the board's id when the caller may see it (and change it, with `write`),
 *   else null after refusing
 * @typedef {(id: string, me: Row | undefined, ctx: AreaContext) => { canWrite: boolean } | null} BoardAccess
 */

export const BOARD_ELEMENT_LIMIT = 5000;

/**
 * What a demo board's element is where its own fields say nothing: a plain
 * shape in the default pen, drawn at `at` and never deleted.
 * @param {string} at
 */
export const demoElementDefaults = (at) => ({
  stroke: null,
  fill: null,
  stroke_width: 3,
  opacity: 1,
  font_size: 18,
  rotation: 0,
  created_at: at,
  updated_at: at,
  deleted_at: null,
});

const ELEMENT_FIELDS = ["type", "x", "y", "w", "h", "points", "stroke", "fill", "stroke_width", "opacity", "font_size", "rotation", "z", "text", "image_key", "image_mime"];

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

/**
 * One kind of board's elements: stored in `collection`, each row naming its
 * board in `owner`.
 * @param {AreaContext} ctx @param {{ collection: string; owner: string }} kind
 */
export function boardElements(ctx, { collection, owner }) {
  const rows = () => ctx.rows(collection);
  /** @param {Row} row */
  const shown = (row) => {
    const { [owner]: _board, ...rest } = row;
    return rest;
  };
  return {
    /** @param {string} id */
    of: (id) => rows().filter((e) => e[owner] === id),
    /** @param {string} id */
    shownOf: (id) => rows().filter((e) => e[owner] === id).map(shown),
    shown,
    /** Puts a board back to the given elements, as they were frozen. @param {string} id @param {Row[]} list @param {string} at */
    replace(id, list, at) {
      const all = rows();
      for (let i = all.length - 1; i >= 0; i -= 1) if (all[i]?.[owner] === id) all.splice(i, 1);
      for (const el of list) all.push({ ...el, [owner]: id, updated_at: at, deleted_at: null });
    },
  };
}

/** @param {AreaContext} ctx @param {string} id @param {string} action @param {unknown[]} list */
export function tellBoard(ctx, id, action, list) {
  ctx.realtime?.().to(`wb:${id}`).emit("whiteboard:element", { projectId: id, action, elements: list });
}

/**
 * The element and picture endpoints under `base` (with an `:id` parameter).
 * @param {import("express").Router} router @param {AreaContext} ctx
 * @param {{ base: string; collection: string; owner: string; find: FindBoard }} kind
 */
export function boardElementRoutes(router, ctx, { base, collection, owner, find }) {
  /** @type {Map<string, { mime: string; bytes: Buffer }>} */
  const pictures = new Map();
  const store = boardElements(ctx, { collection, owner });
  const now = () => new Date(ctx.clock.now()).toISOString();

  router.post(`${base}/elements`, (req, res) => {
    const id = find(req, res, { write: true });
    if (!id) return undefined;
    const list = Array.isArray(req.body?.elements) ? req.body.elements : [];
    if (store.of(id).length + list.length > BOARD_ELEMENT_LIMIT) return refuse(res, 400, `Board limit reached (${BOARD_ELEMENT_LIMIT} elements).`);
    const all = ctx.rows(collection);
    const stored = list.map((/** @type {Row} */ raw) => {
      /** @type {Row} */
      const row = { [owner]: id, element_id: String(raw.element_id), created_at: now(), updated_at: now(), deleted_at: null };
      for (const key of ELEMENT_FIELDS) if (key in raw) row[key] = raw[key];
      const at = all.findIndex((e) => e.element_id === row.element_id);
      if (at >= 0) all.splice(at, 1);
      all.push(row);
      return store.shown(row);
    });
    tellBoard(ctx, id, "created", stored);
    return ok(res, { elements: stored });
  });
  router.patch(`${base}/elements`, (req, res) => {
    const id = find(req, res, { write: true });
    if (!id) return undefined;
    const patches = Array.isArray(req.body?.elements) ? req.body.elements : [];
    const stored = patches.flatMap((/** @type {Row} */ patch) => {
      const row = store.of(id).find((e) => e.element_id === patch.element_id);
      if (!row) return [];
      for (const key of ELEMENT_FIELDS) if (key in patch) row[key] = patch[key];
      row.updated_at = now();
      return [store.shown(row)];
    });
    tellBoard(ctx, id, "updated", stored);
    return ok(res, { elements: stored });
  });
  router.post(`${base}/elements/delete`, (req, res) => {
    const id = find(req, res, { write: true });
    if (!id) return undefined;
    const ids = new Set(Array.isArray(req.body?.element_ids) ? req.body.element_ids : []);
    const all = ctx.rows(collection);
    const gone = store.of(id).filter((e) => ids.has(e.element_id));
    for (const row of gone) all.splice(all.indexOf(row), 1);
    tellBoard(ctx, id, "deleted", gone.map((row) => ({ element_id: row.element_id })));
    return ok(res, { deleted: gone.length });
  });
  router.post(`${base}/images`, (req, res, next) => {
    const id = find(req, res, { write: true });
    if (!id) return undefined;
    const chunks = /** @type {Buffer[]} */ ([]);
    req.on("data", (c) => chunks.push(c));
    req.on("error", next);
    req.on("end", () => {
      const file = filePart(Buffer.concat(chunks), String(req.headers["content-type"] ?? ""));
      if (!file) return refuse(res, 400, "No picture in the upload");
      const key = `${id}/${newId("img")}`;
      pictures.set(key, file);
      return ok(res, { image_key: key, mime: file.mime }, 201);
    });
    return undefined;
  });
  router.get(`${base}/images/:key`, (req, res) => {
    const id = find(req, res);
    if (!id) return undefined;
    const picture = pictures.get(String(req.params.key));
    if (!picture) return refuse(res, 404, "No such picture");
    res.setHeader("Content-Type", picture.mime);
    return res.end(picture.bytes);
  });
}

/**
 * The realtime side of every board kind on one connection.
 * @param {readonly BoardAccess[]} kinds
 * @returns {(socket: import("socket.io").Socket, ctx: AreaContext) => void}
 */
export function boardChannel(kinds) {
  return (socket, ctx) => {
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
      const access = id ? kinds.map((kind) => kind(id, me, ctx)).find((a) => a !== null) : undefined;
      if (!access) return answer({ ok: false });
      boards.add(id);
      await socket.join(`wb:${id}`);
      answer({ ok: true, boardId: id, canWrite: access.canWrite, participants: await participants(id) });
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
  };
}
