// A stand-in for the realtime socket in suites that mock it: it keeps what
// was emitted and how often it was asked to connect, answers a whiteboard
// join with the answer it was given, and lets a case fire any event at the
// listeners that are on.
export type FakeJoinAnswer = { ok: boolean; boardId: string; canWrite: boolean; participants: unknown[] };

type Listener = (...args: unknown[]) => void;

export function createFakeSocket(joinAnswer: FakeJoinAnswer, connected: boolean) {
  const listeners = new Map<string, Set<Listener>>();
  const socket = {
    connected,
    emitted: [] as [string, unknown][],
    connects: 0,
    on(event: string, listener: Listener) {
      if (!listeners.has(event)) listeners.set(event, new Set());
      listeners.get(event)!.add(listener);
      return socket;
    },
    off(event: string, listener: Listener) {
      listeners.get(event)?.delete(listener);
      return socket;
    },
    emit(event: string, payload: unknown, ack?: (answer: unknown) => void) {
      socket.emitted.push([event, payload]);
      if (event === "whiteboard:join") ack?.(joinAnswer);
      return socket;
    },
    connect() {
      socket.connects += 1;
      return socket;
    },
    fire(event: string, ...args: unknown[]) {
      for (const listener of listeners.get(event) ?? []) listener(...args);
    },
    count: () => [...listeners.values()].reduce((n, set) => n + set.size, 0),
  };
  return { socket, listeners };
}
