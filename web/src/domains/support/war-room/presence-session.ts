// One stay in a war room's live channel over the realtime socket: join with
// its acknowledged retries, the room's presence, who types, and leaving.
// Framework-free so the React hook only wires it; the socket and the timers
// are handed in, so a test drives it with fakes. Single event loop.

export type WarRoomOccupant = { actorKind: string; actorId: string; actorName: string; roleLabel: string };
export type PresenceStatus = "idle" | "joining" | "joined" | "unavailable";
export type PresenceState = { occupants: WarRoomOccupant[]; typing: string[]; status: PresenceStatus };

type Listener = (payload: unknown) => void;
export type PresenceSocket = {
  readonly connected: boolean;
  on(event: string, listener: Listener): unknown;
  off(event: string, listener: Listener): unknown;
  emit(event: string, ...args: unknown[]): unknown;
};
export type PresenceTimers = {
  set(run: () => void, ms: number): unknown;
  clear(handle: unknown): void;
};

export const IDLE_PRESENCE: PresenceState = { occupants: [], typing: [], status: "idle" };
export const MAX_JOIN_RETRIES = 4;
export const JOIN_RETRY_BASE_MS = 500;
export const TYPING_TTL_MS = 4000;

const realTimers: PresenceTimers = {
  set: (run, ms) => setTimeout(run, ms),
  clear: (handle) => clearTimeout(handle as ReturnType<typeof setTimeout>),
};

type Raw = Record<string, unknown>;
const text = (v: unknown): string => (typeof v === "string" ? v : typeof v === "number" ? String(v) : "");
const record = (v: unknown): Raw | null => (v && typeof v === "object" ? (v as Raw) : null);

function occupantOf(v: unknown): WarRoomOccupant | null {
  const r = record(v);
  if (!r) return null;
  return { actorKind: text(r.actorKind), actorId: text(r.actorId), actorName: text(r.actorName), roleLabel: text(r.roleLabel) };
}

export type PresenceSession = { sendTyping(): void; stop(): void };

export function startPresenceSession(
  socket: PresenceSocket,
  roomId: string,
  onChange: (state: PresenceState) => void,
  timers: PresenceTimers = realTimers,
): PresenceSession {
  let state: PresenceState = { occupants: [], typing: [], status: "joining" };
  let stopped = false;
  let retries = 0;
  let attempt = 0;
  let retryTimer: unknown = null;
  const typists = new Map<string, { name: string; timer: unknown }>();

  const publish = (next: Partial<PresenceState>) => {
    state = { ...state, ...next };
    onChange(state);
  };
  const ours = (payload: unknown): payload is Raw => text(record(payload)?.roomId) === roomId;
  const cancelRetry = () => {
    if (retryTimer !== null) timers.clear(retryTimer);
    retryTimer = null;
  };

  const join = () => {
    attempt += 1;
    const mine = attempt;
    socket.emit("war-room:join", { roomId }, (answer: unknown) => {
      if (stopped || mine !== attempt) return;
      const ack = record(answer) ?? {};
      if (ack.ok === true) {
        retries = 0;
        publish({ status: "joined" });
        return;
      }
      if (ack.retry === true && retries < MAX_JOIN_RETRIES) {
        const wait = JOIN_RETRY_BASE_MS * 2 ** retries;
        retries += 1;
        retryTimer = timers.set(() => {
          retryTimer = null;
          if (!stopped) join();
        }, wait);
        return;
      }
      publish({ occupants: [], status: "unavailable" });
    });
  };

  const onConnect = () => {
    if (stopped) return;
    cancelRetry();
    retries = 0;
    publish({ status: "joining" });
    join();
  };
  const onPresence = (payload: unknown) => {
    if (stopped || !ours(payload)) return;
    const list = Array.isArray(payload.participants) ? payload.participants : [];
    const occupants = list.map(occupantOf).filter((o): o is WarRoomOccupant => o !== null);
    publish(payload.evicted === true ? { occupants, status: "unavailable" } : { occupants });
  };
  const typingNames = () => [...typists.values()].map((t) => t.name);
  const onTyping = (payload: unknown) => {
    if (stopped || !ours(payload)) return;
    const actorId = text(payload.actorId);
    if (actorId === "") return;
    const ttl = typeof payload.ttlMs === "number" && payload.ttlMs > 0 ? payload.ttlMs : TYPING_TTL_MS;
    const before = typists.get(actorId);
    if (before) timers.clear(before.timer);
    const timer = timers.set(() => {
      typists.delete(actorId);
      if (!stopped) publish({ typing: typingNames() });
    }, ttl);
    typists.set(actorId, { name: text(payload.actorName) || before?.name || "", timer });
    publish({ typing: typingNames() });
  };

  socket.on("war-room:presence", onPresence as Listener);
  socket.on("war-room:typing", onTyping as Listener);
  socket.on("connect", onConnect as Listener);
  publish({});
  // A socket still connecting buffers the join; its connect then joins again,
  // so only a connected socket is joined here.
  if (socket.connected) join();

  return {
    sendTyping: () => {
      if (!stopped) socket.emit("war-room:typing", { roomId });
    },
    stop: () => {
      if (stopped) return;
      stopped = true;
      cancelRetry();
      // A dropped connection already took us out of the channel.
      if (socket.connected) socket.emit("war-room:leave", { roomId });
      socket.off("war-room:presence", onPresence as Listener);
      socket.off("war-room:typing", onTyping as Listener);
      socket.off("connect", onConnect as Listener);
      for (const t of typists.values()) timers.clear(t.timer);
      typists.clear();
    },
  };
}
