// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from "vitest";

import type { TransportHandlers } from "../../whiteboard/engine/transport";

// The window's socket, created on the first getSocket as the real one is.
const fake = vi.hoisted(() => {
  const listeners = new Map<string, Set<(p: unknown) => void>>();
  const emitted: unknown[][] = [];
  const state = { exists: false };
  const socket = {
    connected: true,
    on: (e: string, fn: (p: unknown) => void) => listeners.set(e, (listeners.get(e) ?? new Set()).add(fn)),
    off: (e: string, fn: (p: unknown) => void) => listeners.get(e)?.delete(fn),
    emit: (...args: unknown[]) => emitted.push(args.filter((a) => typeof a !== "function")),
    connect: () => undefined,
  };
  const push = (e: string, p: unknown) => listeners.get(e)?.forEach((fn) => fn(p));
  return { socket, listeners, emitted, state, push };
});
vi.mock("../../../realtime/socket", () => ({
  getSocket: () => {
    fake.state.exists = true;
    return fake.socket;
  },
  currentSocket: () => (fake.state.exists ? fake.socket : null),
}));

import { createWarRoomBoardTransport } from "./war-room-board-transport";

const self = { actorId: "user-1", actorName: "Elena", actorKind: "employee" as const };
const handlers = () =>
  ({ onJoined: vi.fn(), onElement: vi.fn(), onDraft: vi.fn(), onCursor: vi.fn(), onSelection: vi.fn(), onPresence: vi.fn(), onConnectionChange: vi.fn() }) satisfies TransportHandlers;

const offs: (() => void)[] = [];
afterEach(() => {
  for (const off of offs.splice(0)) off();
  fake.emitted.length = 0;
  fake.state.exists = false;
});

describe("war-room board events", () => {
  it.each([
    ["another room's team board", { projectId: "room-2", action: "created", elements: [] }, 0],
    ["this room's team board", { projectId: "room-1", action: "created", elements: [] }, 1],
    ["an event naming no board", { action: "created", elements: [] }, 1],
    ["the client board of this room", { projectId: "wrc-1", action: "created", elements: [] }, 0],
  ])("the team board hears %s: %i", (_what, payload, calls) => {
    const h = handlers();
    offs.push(createWarRoomBoardTransport("room-1", "team", "wrc-1", self).subscribe(h));
    fake.push("whiteboard:element", payload);
    expect(h.onElement).toHaveBeenCalledTimes(calls);
  });

  it("the client board joins, hears and speaks on the client side's key", () => {
    const transport = createWarRoomBoardTransport("room-1", "client", "wrc-1", self);
    const h = handlers();
    offs.push(transport.subscribe(h));
    transport.join();
    transport.sendCursor(3, 4);
    transport.sendSelection(["e1"]);
    fake.push("whiteboard:cursor", { projectId: "room-1", actorId: "u2", x: 1, y: 1 });
    fake.push("whiteboard:cursor", { projectId: "wrc-1", actorId: "u2", x: 1, y: 1 });
    expect(fake.emitted).toEqual([
      ["whiteboard:join", { projectId: "wrc-1" }],
      ["whiteboard:cursor", { projectId: "wrc-1", x: 3, y: 4 }],
      ["whiteboard:selection", { projectId: "wrc-1", elementIds: ["e1"] }],
    ]);
    expect(h.onCursor).toHaveBeenCalledTimes(1);
  });

  it("drops cursor and selection before the socket exists, and the join creates it", () => {
    const transport = createWarRoomBoardTransport("room-1", "team", undefined, self);
    transport.sendCursor(1, 1);
    transport.sendSelection([]);
    expect(fake.emitted).toEqual([]);
    transport.join();
    expect(fake.emitted).toEqual([["whiteboard:join", { projectId: "room-1" }]]);
  });
});
