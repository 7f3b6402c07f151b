// A stand-in for the realtime socket in the board's tests: it keeps the
// listeners, records what is sent, answers a board join with the given board
// and write right, and lets a test fire a server event. Test-only; made in
// `vi.hoisted` and handed to the mock of the socket module.
type Listener = (...args: unknown[]) => void;

export function fakeBoardSocket(join: { connected: boolean; boardId: string; canWrite: boolean }) {
  const listeners = new Map<string, Set<Listener>>();
  const socket = {
    connected: join.connected,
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
      if (event === "whiteboard:join") ack?.({ ok: true, boardId: join.boardId, canWrite: join.canWrite, participants: [] });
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
