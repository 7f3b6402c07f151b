import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import type { TransportHandlers } from "../../../domains/whiteboard/engine/transport";

const fake = await vi.hoisted(async () => ({
  ...(await import("../../../test/fake-socket")).createFakeSocket({ ok: true, boardId: "b1", canWrite: false, participants: [] }, false),
  exists: { value: false },
}));

vi.mock("../../../realtime/socket", () => ({
  getSocket: () => {
    fake.exists.value = true;
    return fake.socket;
  },
  currentSocket: () => (fake.exists.value ? fake.socket : null),
}));

import { boardActor, createProjectBoardTransport as createTransport } from "./project-board-transport";

// Every subscription a case leaves open is closed after it, so that window
// listeners do not reach the next case.
const open: (() => void)[] = [];
function createProjectBoardTransport(projectId: string, self: typeof actor) {
  const transport = createTransport(projectId, self);
  const subscribe = transport.subscribe.bind(transport);
  transport.subscribe = (next) => {
    const off = subscribe(next);
    open.push(off);
    return off;
  };
  return transport;
}
afterEach(() => {
  for (const off of open.splice(0)) off();
});

function handlers(): TransportHandlers & Record<string, ReturnType<typeof vi.fn>> {
  return {
    onJoined: vi.fn(),
    onElement: vi.fn(),
    onDraft: vi.fn(),
    onCursor: vi.fn(),
    onSelection: vi.fn(),
    onPresence: vi.fn(),
    onConnectionChange: vi.fn(),
  } as never;
}

const actor = { actorId: "u1", actorName: "Ana", actorKind: "employee" as const };

beforeEach(() => {
  fake.socket.connected = false;
  fake.socket.emitted = [];
  fake.socket.connects = 0;
  fake.exists.value = false;
  fake.listeners.clear();
});

describe("boardActor", () => {
  it.each([
    ["a full record", { platform_user_id: "u7", name: "Ana Petrova" }, { actorId: "u7", actorName: "Ana Petrova", actorKind: "employee" }],
    ["no platform user", { platform_user_id: null, name: "Ana Petrova" }, { actorId: "", actorName: "Ana Petrova", actorKind: "employee" }],
    ["no name", { platform_user_id: "u7", name: "" }, { actorId: "u7", actorName: "Teammate", actorKind: "employee" }],
    ["nobody signed in", null, { actorId: "", actorName: "Teammate", actorKind: "employee" }],
  ])("%s", (_name, employee, self) => {
    expect(boardActor(employee)).toEqual(self);
  });
});

describe("the project board's transport", () => {
  it("drops cursor, draft, selection and leave while there is no connection", () => {
    const transport = createProjectBoardTransport("p1", actor);
    transport.sendCursor(1, 2);
    transport.sendDraft(null);
    transport.sendSelection(["e1"]);
    transport.leave();
    expect(fake.exists.value).toBe(false);
    expect(fake.socket.emitted).toEqual([]);
  });

  it("joins under the project id and hands the acknowledgement to the subscriber", () => {
    const transport = createProjectBoardTransport("p1", actor);
    const on = handlers();
    transport.subscribe(on);
    transport.join();
    expect(fake.socket.emitted).toEqual([["whiteboard:join", { projectId: "p1" }]]);
    expect(on.onJoined).toHaveBeenCalledWith(expect.objectContaining({ ok: true, canWrite: false }));
    transport.sendCursor(3, 4);
    expect(fake.socket.emitted[1]).toEqual(["whiteboard:cursor", { projectId: "p1", x: 3, y: 4 }]);
  });

  it.each([
    ["this project", { projectId: "p1" }, 1],
    ["no project named", {}, 1],
    ["another project", { projectId: "p2" }, 0],
  ])("takes element events for %s", (_name, scope, calls) => {
    const on = handlers();
    createProjectBoardTransport("p1", actor).subscribe(on);
    fake.socket.fire("whiteboard:element", { ...scope, action: "created", elements: [] });
    fake.socket.fire("whiteboard:cursor", { ...scope, actorId: "u2", x: 1, y: 1 });
    expect(on.onElement).toHaveBeenCalledTimes(calls);
    expect(on.onCursor).toHaveBeenCalledTimes(calls);
  });

  it.each([
    ["io server disconnect", 1],
    ["transport close", 0],
  ])("after a disconnect for %s it reconnects %i time(s)", (reason, connects) => {
    const on = handlers();
    createProjectBoardTransport("p1", actor).subscribe(on);
    fake.socket.fire("disconnect", reason);
    expect(on.onConnectionChange).toHaveBeenLastCalledWith(false);
    expect(fake.socket.connects).toBe(connects);
  });

  it("tells the current state at once, reconnects on focus and removes every listener", () => {
    const on = handlers();
    const off = createProjectBoardTransport("p1", actor).subscribe(on);
    expect(on.onConnectionChange).toHaveBeenCalledWith(false);
    window.dispatchEvent(new Event("focus"));
    expect(fake.socket.connects).toBe(1);
    off();
    expect(fake.socket.count()).toBe(0);
    window.dispatchEvent(new Event("focus"));
    expect(fake.socket.connects).toBe(1);
  });
});
