// A war room's two boards on the shared board transport: the team's board
// on the room's own channel and the board shared with the client on the
// client side's key, which every outgoing event names instead of the room.
// War-room boards keep no revisions, so none are listened to.
import { createBoardTransport } from "../../whiteboard/board-transport";
import type { BoardRef } from "../../whiteboard/board-images";
import type { BoardSelf, WhiteboardTransport } from "../../whiteboard/engine/transport";

export type WarRoomBoardKind = "team" | "client";

export const FALLBACK_ACTOR_NAME = "Teammate";

export function warRoomBoardSelf(employee: { platform_user_id?: unknown; name?: unknown } | null | undefined): BoardSelf {
  const id = employee?.platform_user_id;
  const name = employee?.name;
  return {
    actorId: typeof id === "string" || typeof id === "number" ? String(id) : "",
    actorName: typeof name === "string" && name !== "" ? name : FALLBACK_ACTOR_NAME,
    actorKind: "employee",
  };
}

export const warRoomBoardRef = (roomId: string, board: WarRoomBoardKind): BoardRef => ({ kind: board === "client" ? "war-room-client" : "war-room", id: roomId });

export const warRoomBoardChannel = (roomId: string, board: WarRoomBoardKind, subjectId: string | undefined): string =>
  board === "client" ? (subjectId ?? "") : roomId;

export function createWarRoomBoardTransport(roomId: string, board: WarRoomBoardKind, subjectId: string | undefined, self: BoardSelf): WhiteboardTransport {
  const base = createBoardTransport({ board: warRoomBoardRef(roomId, board), channelId: warRoomBoardChannel(roomId, board, subjectId), self: () => self });
  return {
    ...base,
    createElements: async (elements) => (await base.createElements(elements)) ?? [],
    updateElements: async (patches) => (await base.updateElements(patches)) ?? [],
  };
}
