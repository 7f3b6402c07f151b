// A war room's live side: its presence channel on /ws and its two boards.
//
// `war-room:join {roomId}` is acknowledged `{ ok, retry }` (a room the user
// may not see: `ok` false, no retry), then everyone in the room hears
// `war-room:presence {roomId, participants}`, one entry per person, with
// the role they hold in the room; `war-room:leave` and a dropped connection
// tell the others again. `war-room:typing {roomId}` reaches the others as
// `{roomId, actorId, actorName, ttlMs}`. A second person for a check is a
// second socket client signed in as someone else.
//
// Boards: the team's at /war-rooms/:id/whiteboard on the room's channel,
// the client's at /war-rooms/:id/client-whiteboard on the room's client key,
// which exists once the client is let in; drawing on the client's board
// also needs an open room.
import { boardElementRoutes, boardElements } from "../board-store.mjs";
import { idText, rowId } from "../records.mjs";
import { ok, refuse } from "../replies.mjs";
import { mayChangeRooms, maySeeRooms } from "./war-rooms.mjs";

/** @typedef {import("../area.mjs").Row} Row @typedef {import("../area.mjs").AreaContext} AreaContext */

const ELEMENTS = "war-room-board-elements";
const TYPING_TTL_MS = 4000;

/** @type {import("../board-store.mjs").BoardAccess} */
export function warRoomBoardAccess(id, me, ctx) {
  if (!maySeeRooms(me)) return null;
  const rooms = ctx.rows("war-rooms");
  const team = rooms.find((r) => rowId(r) === id);
  if (team) return { canWrite: mayChangeRooms(me) };
  const client = rooms.find((r) => r.client_participation_enabled && idText(r.client_participation_subject_id) === id);
  if (client) return { canWrite: mayChangeRooms(me) && client.status === "open" };
  return null;
}

/** @param {import("express").Router} router @param {AreaContext} ctx */
function boardRoutes(router, ctx) {
  const store = boardElements(ctx, { collection: ELEMENTS, owner: "board_key" });
  for (const side of ["team", "client"]) {
    const base = side === "team" ? "/war-rooms/:id/whiteboard" : "/war-rooms/:id/client-whiteboard";
    /** @param {import("express").Request} req @param {import("express").Response} res @param {{ write?: boolean }} [need] */
    const find = (req, res, need = {}) => {
      const me = ctx.me(req);
      const room = ctx.rows("war-rooms").find((r) => rowId(r) === req.params.id);
      /** @type {[number, string] | null} */
      let refusal = null;
      if (!room || !maySeeRooms(me)) refusal = [404, "War room not found"];
      else if (side === "client" && !(room.client_participation_enabled && room.client_participation_subject_id)) refusal = [409, "The client is not in this room"];
      else if (need.write && !mayChangeRooms(me)) refusal = [403, "You may not draw on this board"];
      else if (need.write && side === "client" && room.status !== "open") refusal = [409, "This war room is closed"];
      if (refusal || !room) {
        refuse(res, ...(refusal ?? [404, "War room not found"]));
        return null;
      }
      return side === "team" ? rowId(room) : idText(room.client_participation_subject_id);
    };
    router.get(base, (req, res) => {
      const key = find(req, res);
      if (!key) return undefined;
      return ok(res, { board: { _id: `wb-${key}`, title: side === "team" ? "Team canvas" : "Shared with client" }, elements: store.shownOf(key) });
    });
    boardElementRoutes(router, ctx, { base, collection: ELEMENTS, owner: "board_key", find });
  }
}

/** @param {import("socket.io").Socket} socket @param {AreaContext} ctx */
function presenceChannel(socket, ctx) {
  const channel = ctx.realtime();
  // On the channel, `me` is the socket's own employee whatever it is given.
  const me = ctx.me(/** @type {never} */ (null));
  const actorId = String(me?.platform_user_id ?? "");
  const actorName = String(me?.name ?? "");
  socket.data.warRoomActor = { actorId, actorName };
  /** @type {Set<string>} */
  const rooms = new Set();
  /** @param {unknown} payload */
  const roomOf = (payload) => (payload && typeof payload === "object" ? String(/** @type {Row} */ (payload).roomId ?? "") : "");
  /** @param {string} id */
  const tell = async (id) => {
    const room = ctx.rows("war-rooms").find((r) => rowId(r) === id);
    const seen = new Map();
    for (const s of await channel.in(`wr:${id}`).fetchSockets()) {
      const who = s.data.warRoomActor;
      if (!who || seen.has(who.actorId)) continue;
      const held = (room?.participants ?? []).find((/** @type {Row} */ p) => !p.left_at && idText(p.actor_id) === who.actorId);
      seen.set(who.actorId, { actorKind: "employee", actorId: who.actorId, actorName: who.actorName, roleLabel: held?.role_label ?? "" });
    }
    channel.to(`wr:${id}`).emit("war-room:presence", { roomId: id, participants: [...seen.values()] });
  };

  socket.on("war-room:join", async (payload, ack) => {
    const answer = typeof ack === "function" ? ack : () => undefined;
    const id = roomOf(payload);
    if (!id || !maySeeRooms(me) || !ctx.rows("war-rooms").some((r) => rowId(r) === id)) return answer({ ok: false, retry: false });
    rooms.add(id);
    await socket.join(`wr:${id}`);
    answer({ ok: true });
    return tell(id);
  });
  socket.on("war-room:leave", async (payload) => {
    const id = roomOf(payload);
    if (!rooms.delete(id)) return;
    await socket.leave(`wr:${id}`);
    await tell(id);
  });
  socket.on("war-room:typing", (payload) => {
    const id = roomOf(payload);
    if (!rooms.has(id)) return;
    socket.to(`wr:${id}`).emit("war-room:typing", { roomId: id, actorId, actorName, ttlMs: TYPING_TTL_MS });
  });
  socket.on("disconnect", () => {
    for (const id of rooms) void tell(id);
  });
}

/** @type {import("../area.mjs").Area} */
export const warRoomLiveArea = {
  routes: boardRoutes,
  realtime: presenceChannel,
};
