import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { startPresenceSession, type PresenceSocket, type PresenceState } from "./presence-session";

type Ack = (answer: unknown) => void;

// A socket that records what is sent and lets the test answer joins and
// push events.
function fakeSocket(connected = true) {
  const listeners = new Map<string, Set<(...a: unknown[]) => void>>();
  const sent: { event: string; payload: unknown }[] = [];
  const acks: Ack[] = [];
  const socket: PresenceSocket & { connected: boolean } = {
    connected,
    on: (event, fn) => listeners.set(event, (listeners.get(event) ?? new Set()).add(fn as never)),
    off: (event, fn) => listeners.get(event)?.delete(fn as never),
    emit: (event, payload, ack) => {
      sent.push({ event, payload });
      if (typeof ack === "function") acks.push(ack as Ack);
    },
  };
  const push = (event: string, payload: unknown) => {
    for (const fn of listeners.get(event) ?? []) fn(payload);
  };
  const listening = () => [...listeners.values()].reduce((n, s) => n + s.size, 0);
  return { socket, sent, acks, push, listening, joins: () => sent.filter((s) => s.event === "war-room:join").length };
}

function start(connected = true, roomId = "room-1") {
  const fake = fakeSocket(connected);
  const states: PresenceState[] = [];
  const session = startPresenceSession(fake.socket, roomId, (s) => states.push(s));
  return { ...fake, session, last: () => states[states.length - 1]! };
}

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

describe("joining", () => {
  it("joins at once, and on ok is joined", () => {
    const s = start();
    expect(s.last().status).toBe("joining");
    expect(s.sent[0]).toEqual({ event: "war-room:join", payload: { roomId: "room-1" } });
    s.acks[0]!({ ok: true });
    expect(s.last().status).toBe("joined");
  });

  it("retries after 500, 1000, 2000 and 4000 ms, then gives up", () => {
    const s = start();
    const waits: number[] = [];
    for (let i = 0; i < 4; i += 1) {
      s.acks[i]!({ ok: false, retry: true });
      const before = Date.now();
      const joins = s.joins();
      while (s.joins() === joins) vi.advanceTimersByTime(100);
      waits.push(Date.now() - before);
    }
    s.acks[4]!({ ok: false, retry: true });
    expect(waits).toEqual([500, 1000, 2000, 4000]);
    expect(s.last().status).toBe("unavailable");
    vi.advanceTimersByTime(60_000);
    expect(s.joins()).toBe(5);
  });

  it.each([[{ ok: false }], [null], ["nope"]])("a refusal without retry (%j) leaves it unavailable with nobody shown", (answer) => {
    const s = start();
    s.push("war-room:presence", { roomId: "room-1", participants: [{ actorId: "u1", actorName: "Georgi" }] });
    s.acks[0]!(answer);
    expect(s.last()).toMatchObject({ status: "unavailable", occupants: [] });
  });

  it("a reconnect cancels the pending retry, starts the count again and joins", () => {
    const s = start();
    s.acks[0]!({ ok: false, retry: true });
    s.push("connect", undefined);
    expect(s.joins()).toBe(2);
    expect(s.last().status).toBe("joining");
    vi.advanceTimersByTime(10_000);
    expect(s.joins()).toBe(2);
    // The first attempt's acknowledgement no longer counts.
    s.acks[0]!({ ok: true });
    expect(s.last().status).toBe("joining");
    s.acks[1]!({ ok: true });
    expect(s.last().status).toBe("joined");
  });

  it("a socket still connecting is joined once it connects, not twice", () => {
    const s = start(false);
    expect(s.joins()).toBe(0);
    s.socket.connected = true;
    s.push("connect", undefined);
    expect(s.joins()).toBe(1);
  });
});

describe("presence and typing", () => {
  it("applies only this room's events; eviction makes it unavailable", () => {
    const s = start();
    s.acks[0]!({ ok: true });
    s.push("war-room:presence", { roomId: "room-2", participants: [{ actorId: "x" }] });
    s.push("war-room:typing", { roomId: "room-2", actorId: "x", actorName: "Other" });
    expect(s.last()).toMatchObject({ occupants: [], typing: [] });
    s.push("war-room:presence", { roomId: "room-1", participants: [{ actorKind: "employee", actorId: "u1", actorName: "Georgi", roleLabel: "Scribe" }] });
    expect(s.last().occupants).toEqual([{ actorKind: "employee", actorId: "u1", actorName: "Georgi", roleLabel: "Scribe" }]);
    s.push("war-room:presence", { roomId: "room-1" });
    expect(s.last().occupants).toEqual([]);
    s.push("war-room:presence", { roomId: "room-1", participants: [], evicted: true });
    expect(s.last().status).toBe("unavailable");
  });

  it("keeps a typist 4 s after the last signal, counts an actor once and honours ttlMs", () => {
    const s = start();
    s.push("war-room:typing", { roomId: "room-1", actorId: "u1", actorName: "Georgi" });
    vi.advanceTimersByTime(3000);
    s.push("war-room:typing", { roomId: "room-1", actorId: "u1", actorName: "Georgi" });
    s.push("war-room:typing", { roomId: "room-1", actorId: "u2", actorName: "Ana", ttlMs: 1000 });
    expect(s.last().typing).toEqual(["Georgi", "Ana"]);
    vi.advanceTimersByTime(1000);
    expect(s.last().typing).toEqual(["Georgi"]);
    vi.advanceTimersByTime(2999);
    expect(s.last().typing).toEqual(["Georgi"]);
    vi.advanceTimersByTime(1);
    expect(s.last().typing).toEqual([]);
    s.push("war-room:typing", { roomId: "room-1", actorName: "Nobody" });
    expect(s.last().typing).toEqual([]);
  });

  it("sends typing for the room until stopped", () => {
    const s = start();
    s.session.sendTyping();
    s.session.stop();
    s.session.sendTyping();
    expect(s.sent.filter((x) => x.event === "war-room:typing")).toEqual([{ event: "war-room:typing", payload: { roomId: "room-1" } }]);
  });
});

describe("leaving", () => {
  it("sends leave, drops its listeners and timers, and applies nothing late", () => {
    const s = start();
    s.acks[0]!({ ok: false, retry: true });
    s.push("war-room:typing", { roomId: "room-1", actorId: "u1", actorName: "Georgi" });
    const before = s.last();
    s.session.stop();
    expect(s.sent.at(-1)).toEqual({ event: "war-room:leave", payload: { roomId: "room-1" } });
    expect(s.listening()).toBe(0);
    vi.advanceTimersByTime(10_000);
    expect(s.joins()).toBe(1);
    expect(s.last()).toBe(before);
    expect(vi.getTimerCount()).toBe(0);
  });
});
