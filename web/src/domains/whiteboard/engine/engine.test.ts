import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { BOARD_LIMIT_MESSAGE, joinRetryDelay, WhiteboardEngine, type ErrorKind } from "./engine";
import { element } from "./testing";
import { fakeTransport, type FakeTransport } from "./testing-transport";
import type { BoardElement } from "./types";
import { parseJoinAck } from "./wire";

let transport: FakeTransport;
let engine: WhiteboardEngine;
let errors: [string, ErrorKind][];
let dragging = false;

const shape = (id: string, over: Partial<BoardElement> = {}) => element({ type: "rect", element_id: id, x: 0, y: 0, w: 10, h: 10, ...over });
const idsOf = (list: unknown) => (list as { element_id: string }[]).map((el) => el.element_id);

async function open(board: unknown[] = []) {
  transport.board = board;
  engine = new WhiteboardEngine({
    transport,
    onError: (e, kind) => errors.push([e.message, kind]),
    isInteracting: () => dragging,
  });
  engine.start();
  await vi.advanceTimersByTimeAsync(0);
}

beforeEach(() => {
  vi.useFakeTimers();
  transport = fakeTransport();
  errors = [];
  dragging = false;
});

afterEach(() => {
  vi.useRealTimers();
});

describe("creating", () => {
  it("waits 250 ms for the first flush, then keeps flushes 700 ms apart", async () => {
    await open();
    void engine.createElements([shape("a")]);
    await vi.advanceTimersByTimeAsync(249);
    expect(transport.ops("create")).toHaveLength(0);
    await vi.advanceTimersByTimeAsync(1);
    expect(transport.ops("create").map((a) => idsOf(a[0]))).toEqual([["a"]]);

    void engine.createElements([shape("b")]);
    await vi.advanceTimersByTimeAsync(699);
    expect(transport.ops("create")).toHaveLength(1);
    await vi.advanceTimersByTimeAsync(1);
    expect(transport.ops("create").map((a) => idsOf(a[0]))).toEqual([["a"], ["b"]]);
  });

  it("flushes 201 shapes at once, in requests of 200 and 1", async () => {
    await open();
    const many = Array.from({ length: 201 }, (_, i) => shape(`s${i}`));
    const stored = engine.createElements(many);
    await vi.advanceTimersByTimeAsync(0);
    expect(transport.ops("create").map((a) => (a[0] as unknown[]).length)).toEqual([200, 1]);
    expect((await stored).every((el) => el.created_at === "stored")).toBe(true);
  });

  it("sends a move made before the flush inside the create request, with no update", async () => {
    await open();
    void engine.createElements([shape("a")]);
    await vi.advanceTimersByTimeAsync(100);
    void engine.updateElements([{ element_id: "a", x: 0 }], [{ element_id: "a", x: 40 }]);
    await vi.advanceTimersByTimeAsync(300);
    expect(transport.ops("update")).toHaveLength(0);
    expect((transport.ops("create")[0]![0] as BoardElement[])[0]!.x).toBe(40);
  });

  it("holds an update until the creation it depends on has been stored", async () => {
    await open();
    transport.holdCreates = true;
    void engine.createElements([shape("a")], { flushNow: true });
    await vi.advanceTimersByTimeAsync(0);
    void engine.updateElements([{ element_id: "a", x: 0 }], [{ element_id: "a", x: 5 }]);
    await vi.advanceTimersByTimeAsync(1000);
    expect(transport.ops("update")).toHaveLength(0);
    transport.release();
    await vi.advanceTimersByTimeAsync(0);
    expect(transport.ops("update")).toEqual([[[{ element_id: "a", x: 5 }]]]);
  });

  it("removes refused shapes, reports the failure once and forgets them in the history", async () => {
    await open();
    transport.refuse = (op) => (op === "create" ? new Error("no room") : undefined);
    const stored = await (async () => {
      const p = engine.createElements(Array.from({ length: 250 }, (_, i) => shape(`s${i}`)));
      await vi.advanceTimersByTimeAsync(0);
      return p;
    })();
    expect(stored).toEqual([]);
    expect(engine.size).toBe(0);
    expect(errors).toEqual([["no room", "create"]]);
    expect(engine.canUndo).toBe(false);
  });

  it.each([
    ["one more on a board of 4999 is taken", 1, 5000, []],
    ["two more are refused and neither is drawn", 2, 4999, [[BOARD_LIMIT_MESSAGE, "limit"]]],
  ])("%s", async (_name, adding, size, reported) => {
    await open(Array.from({ length: 4999 }, (_, i) => shape(`old${i}`)));
    await engine.createElements(Array.from({ length: adding }, (_, i) => shape(`new${i}`)), { flushNow: true });
    expect(engine.size).toBe(size);
    expect(errors).toEqual(reported);
  });
});

describe("updating and deleting", () => {
  it("puts the elements back and reports once when several update chunks fail", async () => {
    const stored = Array.from({ length: 300 }, (_, i) => shape(`s${i}`, { x: 1 }));
    await open(stored);
    transport.refuse = (op) => (op === "update" ? new Error("refused") : undefined);
    await engine.updateElements(
      stored.map((el) => ({ element_id: el.element_id, x: 1 })),
      stored.map((el) => ({ element_id: el.element_id, x: 99 })),
    );
    expect(transport.ops("update")).toHaveLength(2);
    expect(engine.list().every((el) => el.x === 1)).toBe(true);
    expect(errors).toEqual([["refused", "update"]]);
    expect(engine.canUndo).toBe(false);
  });

  it("puts back the elements of a refused deletion", async () => {
    await open([shape("a", { z: 1 }), shape("b", { z: 2 })]);
    transport.refuse = (op) => (op === "delete" ? new Error("locked") : undefined);
    await engine.deleteElements(["a"]);
    expect(engine.list().map((el) => el.element_id)).toEqual(["a", "b"]);
    expect(errors).toEqual([["locked", "delete"]]);
  });

  it("deletes a queued shape without a request, and undo brings it back under a new id", async () => {
    await open();
    void engine.createElements([shape("a")]);
    await engine.deleteElements(["a"]);
    await vi.advanceTimersByTimeAsync(1000);
    expect(transport.calls.filter((c) => c.op === "create" || c.op === "delete")).toEqual([]);

    await engine.undo();
    await vi.advanceTimersByTimeAsync(0);
    const [again] = engine.list();
    expect(again!.element_id).not.toBe("a");
    expect(idsOf(transport.ops("create")[0]![0])).toEqual([again!.element_id]);
    expect(engine.getSelection()).toEqual([again!.element_id]);

    await engine.redo();
    expect(transport.ops("delete")).toEqual([[[again!.element_id]]]);
    expect(engine.size).toBe(0);
  });

  it("coalesces style changes into one update whose before is the first state", async () => {
    await open([shape("a", { stroke: "#111", stroke_width: 2 })]);
    engine.applyStyle([{ element_id: "a", stroke: "#111" }], [{ element_id: "a", stroke: "#222" }]);
    await vi.advanceTimersByTimeAsync(100);
    engine.applyStyle([{ element_id: "a", stroke: "#222", stroke_width: 2 }], [{ element_id: "a", stroke: "#333", stroke_width: 6 }]);
    await vi.advanceTimersByTimeAsync(249);
    expect(transport.ops("update")).toHaveLength(0);
    await vi.advanceTimersByTimeAsync(1);
    expect(transport.ops("update")).toEqual([[[{ element_id: "a", stroke: "#333", stroke_width: 6 }]]]);

    await engine.undo();
    expect(transport.ops("update")[1]).toEqual([[{ element_id: "a", stroke: "#111", stroke_width: 2 }]]);
    expect(engine.get("a")).toMatchObject({ stroke: "#111", stroke_width: 2 });
  });

  it("keeps waiting with a coalesced flush while the user drags", async () => {
    await open([shape("a")]);
    dragging = true;
    engine.applyStyle([{ element_id: "a", opacity: 1 }], [{ element_id: "a", opacity: 0.5 }]);
    await vi.advanceTimersByTimeAsync(2000);
    expect(transport.ops("update")).toHaveLength(0);
    dragging = false;
    await vi.advanceTimersByTimeAsync(700);
    expect(transport.ops("update")).toHaveLength(1);
  });

  it("records a creation after the style changes that came before it", async () => {
    await open([shape("a")]);
    engine.applyStyle([{ element_id: "a", fill: null }], [{ element_id: "a", fill: "#C9A765" }]);
    void engine.createElements([shape("b")]);
    await vi.advanceTimersByTimeAsync(1000);
    expect(engine.history.undoStack.map((e) => e.kind)).toEqual(["update", "create"]);
  });
});

describe("remote changes", () => {
  it("lets a shape being dragged ignore a remote change until it is released", async () => {
    await open([shape("a", { x: 0 })]);
    engine.setPreviews([shape("a", { x: 50 })]);
    transport.handlers.onElement({ action: "updated", elements: [shape("a", { x: 300 })] });
    expect(engine.shownList()[0]!.x).toBe(50);
    expect(engine.get("a")!.x).toBe(0);
  });

  it("consumes the echo of an own deletion and forgets others' deletions in the history", async () => {
    await open([shape("a"), shape("b")]);
    await engine.updateElements([{ element_id: "b", x: 0 }], [{ element_id: "b", x: 3 }]);
    await engine.deleteElements(["a"]);
    transport.handlers.onElement({ action: "deleted", elements: [{ element_id: "a" }, { element_id: "b" }] });
    expect(engine.size).toBe(0);
    expect(engine.history.undoStack.map((e) => e.kind)).toEqual(["delete"]);
  });

  it("empties the board on clear but keeps shapes waiting to be created", async () => {
    await open([shape("a")]);
    void engine.createElements([shape("mine")]);
    transport.handlers.onElement({ action: "cleared", elements: [] });
    expect(engine.list().map((el) => el.element_id)).toEqual(["mine"]);
    expect(engine.canUndo).toBe(false);
  });

  it("ignores its own actor, fades cursors after 2.5 s and drops them after 8 s", async () => {
    await open();
    transport.handlers.onCursor({ actorId: "me", x: 1, y: 1 });
    transport.handlers.onCursor({ actorId: "ana", x: 4, y: 5 });
    expect(engine.remoteCursors().map((c) => [c.name, c.stale])).toEqual([["Someone", false]]);
    await vi.advanceTimersByTimeAsync(2800);
    expect(engine.remoteCursors()[0]!.stale).toBe(true);
    await vi.advanceTimersByTimeAsync(5600);
    expect(engine.remoteCursors()).toEqual([]);
  });

  it("drops the drafts, cursors and selections of people who left", async () => {
    await open([shape("a")]);
    transport.handlers.onDraft({ actorId: "ana", element: shape("d") });
    transport.handlers.onSelection({ actorId: "ana", elementIds: ["a"] });
    transport.handlers.onCursor({ actorId: "ivo", actorName: "Ivo", x: 0, y: 0 });
    transport.handlers.onPresence({ participants: [{ actorId: "ivo", actorName: "Ivo" }] });
    expect(engine.remoteDrafts()).toEqual([]);
    expect(engine.remoteSelections()).toEqual([]);
    expect(engine.remoteCursors().map((c) => c.name)).toEqual(["Ivo"]);
  });
});

describe("joining and connection", () => {
  it("retries a join answered with retry after 0.5, 1, 2 and 4 s, then turns read-only", async () => {
    await open();
    const joinsAt: number[] = [];
    const start = Date.now();
    transport.join = () => {
      joinsAt.push(Date.now() - start);
      queueMicrotask(() => transport.handlers.onJoined(parseJoinAck({ ok: false, retry: true })));
    };
    transport.handlers.onJoined(parseJoinAck({ ok: false, retry: true }));
    await vi.advanceTimersByTimeAsync(20_000);
    expect(joinsAt).toEqual([500, 1500, 3500, 7500]);
    expect(engine.canWrite).toBe(false);
    expect([1, 2, 3, 4, 5].map(joinRetryDelay)).toEqual([500, 1000, 2000, 4000, 4000]);
  });

  it.each([
    ["ok with canWrite", { ok: true, canWrite: true }, true],
    ["ok without canWrite", { ok: true, canWrite: false }, false],
    ["a refusal without retry", { ok: false }, false],
    ["canWrite that is not exactly true", { ok: true, canWrite: "yes" }, false],
  ])("a join answered %s leaves writing %s", async (_name, answer, writable) => {
    await open();
    transport.handlers.onJoined(parseJoinAck(answer));
    expect(engine.canWrite).toBe(writable);
  });

  it("clears the others on a lost connection and reloads on its return, keeping queued shapes", async () => {
    await open([shape("a")]);
    transport.handlers.onCursor({ actorId: "ana", x: 0, y: 0 });
    transport.handlers.onPresence({ participants: [{ actorId: "ana", actorName: "Ana" }] });
    transport.handlers.onConnectionChange(false);
    expect(engine.remoteCursors()).toEqual([]);
    expect(engine.participants).toEqual([]);

    void engine.createElements([shape("mine")]);
    transport.board = [shape("a"), shape("b")];
    transport.handlers.onConnectionChange(true);
    await vi.advanceTimersByTimeAsync(0);
    expect(transport.ops("join")).toHaveLength(2);
    expect(transport.ops("load")).toHaveLength(2);
    expect(engine.list().map((el) => el.element_id).sort()).toEqual(["a", "b", "mine"]);
  });

  it("flushes what waits and leaves the channel when closed", async () => {
    await open();
    void engine.createElements([shape("a")]);
    await engine.close();
    expect(transport.ops("create")).toHaveLength(1);
    expect(transport.calls.slice(-2).map((c) => c.op)).toEqual(["draft", "leave"]);
  });
});

describe("join acknowledgement", () => {
  it.each([
    [undefined, { ok: false, boardId: null, canWrite: false, retry: false }],
    [{ ok: true, canWrite: true, boardId: "b1", participants: [] }, { ok: true, boardId: "b1", canWrite: true, retry: false, participants: [] }],
    [{ ok: "true", canWrite: true, retry: 1, participants: {} }, { ok: false, boardId: null, canWrite: false, retry: false }],
  ])("normalises %j", (answer, ack) => {
    expect(parseJoinAck(answer)).toEqual(ack);
  });
});
