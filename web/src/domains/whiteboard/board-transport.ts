// A board's transport over the service: its REST base for the elements and
// pictures, and the realtime channel for joining, drafts, cursors,
// selections and presence. Every payload carries the board's channel id as
// `projectId`, and only events for that channel (or naming none) are heard.
// The join goes through `getSocket`, which opens the channel when needed;
// the other emits are dropped while there is no channel.
import type { Socket } from "socket.io-client";

import { apiClient } from "../../api/client";
import type { BoardSelf, TransportHandlers, WhiteboardTransport } from "./engine/transport";
import { parseJoinAck, type JoinAck } from "./engine/wire";
import { keepReconnecting } from "../../realtime/reconnect";
import { currentSocket, getSocket } from "../../realtime/socket";
import { boardBasePath, fetchWhiteboardImage, type BoardRef } from "./board-images";

export type BoardTransportOptions = {
  board: BoardRef;
  channelId: string;
  self: () => BoardSelf;
  // A binding may adjust the acknowledgement before the engine sees it.
  adjustJoin?: (ack: JoinAck) => JoinAck | null;
};

type Payload = Record<string, unknown> & { projectId?: unknown };

export function createBoardTransport({ board, channelId, self, adjustJoin }: BoardTransportOptions): WhiteboardTransport {
  const base = boardBasePath(board);
  let handlers: TransportHandlers | null = null;
  const emit = (event: string, payload: Record<string, unknown>) => {
    currentSocket()?.emit(event, { projectId: channelId, ...payload });
  };
  const ours = (payload: unknown): payload is Payload => {
    if (!payload || typeof payload !== "object") return false;
    const id = (payload as Payload).projectId;
    return id === undefined || id === null || String(id) === channelId;
  };

  return {
    self,
    loadBoard: () => apiClient.get<{ board?: unknown; elements?: unknown }>(base),
    createElements: async (elements) => (await apiClient.post<{ elements?: unknown }>(`${base}/elements`, { elements }))?.elements,
    updateElements: async (elements) => (await apiClient.patch<{ elements?: unknown }>(`${base}/elements`, { elements }))?.elements,
    deleteElements: (ids) => apiClient.post<unknown>(`${base}/elements/delete`, { element_ids: ids }),
    loadImage: (key) => fetchWhiteboardImage(board, key),
    join: () => {
      getSocket().emit("whiteboard:join", { projectId: channelId }, (answer: unknown) => {
        const ack = parseJoinAck(answer);
        const adjusted = adjustJoin ? adjustJoin(ack) : ack;
        if (adjusted) handlers?.onJoined(adjusted);
      });
    },
    leave: () => emit("whiteboard:leave", {}),
    sendDraft: (element) => emit("whiteboard:draft", { element }),
    sendCursor: (x, y) => emit("whiteboard:cursor", { x, y }),
    sendSelection: (ids) => emit("whiteboard:selection", { elementIds: ids }),
    subscribe: (next) => {
      handlers = next;
      const socket: Socket = getSocket();
      const on = (event: string, handle: (p: Payload) => void) => {
        const listener = (p: unknown) => {
          if (ours(p)) handle(p);
        };
        socket.on(event, listener);
        return () => socket.off(event, listener);
      };
      const list = (v: unknown): unknown[] => (Array.isArray(v) ? v : []);
      const offs = [
        on("whiteboard:element", (p) => next.onElement({ action: String(p.action ?? ""), elements: list(p.elements) })),
        on("whiteboard:draft", (p) => next.onDraft({ actorId: String(p.actorId ?? ""), element: p.element ?? null })),
        on("whiteboard:cursor", (p) =>
          next.onCursor({ actorId: String(p.actorId ?? ""), actorName: typeof p.actorName === "string" ? p.actorName : "", x: Number(p.x), y: Number(p.y) }),
        ),
        on("whiteboard:selection", (p) => next.onSelection({ actorId: String(p.actorId ?? ""), elementIds: list(p.elementIds) as string[] })),
        on("whiteboard:presence", (p) => next.onPresence({ participants: list(p.participants) as never })),
      ];
      const onConnect = () => next.onConnectionChange(true);
      const onDisconnect = () => next.onConnectionChange(false);
      socket.on("connect", onConnect);
      socket.on("disconnect", onDisconnect);
      const stopReconnecting = keepReconnecting(socket);
      next.onConnectionChange(socket.connected);
      return () => {
        for (const off of offs) off();
        socket.off("connect", onConnect);
        socket.off("disconnect", onDisconnect);
        stopReconnecting();
        handlers = null;
      };
    },
  };
}
