// A transport for the engine's tests: it records every call, answers writes
// with the records it was sent (or refuses chosen ones), and lets a test
// play the service's side of the channel through `handlers`.
import type { TransportHandlers, WhiteboardTransport } from "./transport";

export type FakeCall = { op: string; args: unknown[] };

export type FakeTransport = WhiteboardTransport & {
  calls: FakeCall[];
  handlers: TransportHandlers;
  board: unknown[];
  // Decide the fate of one write: undefined answers it, an Error refuses it.
  refuse: (op: string, payload: unknown[]) => Error | undefined;
  // Holds creation answers until `release` is called.
  holdCreates: boolean;
  release(): void;
  ops(op: string): unknown[][];
};

export function fakeTransport(actorId = "me"): FakeTransport {
  const held: (() => void)[] = [];
  const t: FakeTransport = {
    calls: [],
    handlers: null as unknown as TransportHandlers,
    board: [],
    refuse: () => undefined,
    holdCreates: false,
    release() {
      for (const go of held.splice(0)) go();
    },
    ops(op) {
      return t.calls.filter((c) => c.op === op).map((c) => c.args);
    },
    self: () => ({ actorId, actorName: "Me", actorKind: "employee" }),
    loadBoard: async () => {
      t.calls.push({ op: "load", args: [] });
      return { board: { title: "Plan" }, elements: t.board };
    },
    createElements: (elements) => {
      t.calls.push({ op: "create", args: [elements] });
      const answer = () => {
        const refusal = t.refuse("create", elements);
        return refusal ? Promise.reject(refusal) : Promise.resolve(elements.map((el) => ({ ...el, created_at: "stored" })));
      };
      if (!t.holdCreates) return answer();
      return new Promise((resolve, reject) => held.push(() => answer().then(resolve, reject)));
    },
    updateElements: async (patches) => {
      t.calls.push({ op: "update", args: [patches] });
      const refusal = t.refuse("update", patches);
      if (refusal) throw refusal;
      return [];
    },
    deleteElements: async (ids) => {
      t.calls.push({ op: "delete", args: [ids] });
      const refusal = t.refuse("delete", ids);
      if (refusal) throw refusal;
      return undefined;
    },
    join: () => {
      t.calls.push({ op: "join", args: [] });
    },
    leave: () => t.calls.push({ op: "leave", args: [] }),
    sendDraft: (el) => t.calls.push({ op: "draft", args: [el] }),
    sendCursor: (x, y) => t.calls.push({ op: "cursor", args: [x, y] }),
    sendSelection: (ids) => t.calls.push({ op: "selection", args: [ids] }),
    subscribe: (handlers) => {
      t.handlers = handlers;
      return () => undefined;
    },
  };
  return t;
}
