// What a page gives the whiteboard engine to reach its board: REST-like
// operations and the realtime channel, without the engine ever naming an
// event or a path. Each binding (notebook, project board, war room) builds
// one over the same protocol.
import type { JoinAck, Participant } from "./wire";

export type BoardSelf = { actorId: string; actorName: string; actorKind: "employee" };

export type ElementEvent = { action: string; elements: unknown[] };
export type DraftEvent = { actorId: string; element: unknown };
export type CursorEvent = { actorId: string; actorName?: string; x: number; y: number };
export type SelectionEvent = { actorId: string; elementIds: string[] };
export type PresenceEvent = { participants: Participant[] };

export type TransportHandlers = {
  onJoined(ack: JoinAck): void;
  onElement(event: ElementEvent): void;
  onDraft(event: DraftEvent): void;
  onCursor(event: CursorEvent): void;
  onSelection(event: SelectionEvent): void;
  onPresence(event: PresenceEvent): void;
  onConnectionChange(connected: boolean): void;
};

export type WhiteboardTransport = {
  self(): BoardSelf;
  loadBoard(): Promise<{ board?: unknown; elements?: unknown }>;
  createElements(elements: Record<string, unknown>[]): Promise<unknown>;
  updateElements(patches: Record<string, unknown>[]): Promise<unknown>;
  deleteElements(ids: string[]): Promise<unknown>;
  loadImage?(key: string): Promise<string | null>;
  join(): void | Promise<unknown>;
  leave(): void;
  sendDraft(element: unknown): void;
  sendCursor(x: number, y: number): void;
  sendSelection(ids: string[]): void;
  subscribe(handlers: TransportHandlers): () => void;
};
