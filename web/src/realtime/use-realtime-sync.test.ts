// @vitest-environment jsdom
import { QueryClient } from "@tanstack/react-query";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { useAuthStore } from "../stores/auth-store";

const fake = vi.hoisted(() => {
  const handlers = new Map<string, Set<(...args: unknown[]) => void>>();
  const socket = {
    id: "sock-1",
    recovered: true,
    connected: true,
    connect: vi.fn(),
    on: (event: string, fn: (...args: unknown[]) => void) => {
      if (!handlers.has(event)) handlers.set(event, new Set());
      handlers.get(event)!.add(fn);
    },
    off: (event: string, fn: (...args: unknown[]) => void) => handlers.get(event)?.delete(fn),
  };
  const push = (event: string, payload?: unknown) => handlers.get(event)?.forEach((fn) => fn(payload));
  return { socket, push, disconnect: vi.fn(), handlers };
});
vi.mock("./socket", () => ({ getSocket: () => fake.socket, disconnectSocket: fake.disconnect, currentSocket: () => fake.socket }));

const { attachRealtimeHandlers } = await import("./use-realtime-sync");

let client: QueryClient;
let detach: () => void;
const refreshEmployee = vi.fn(async () => undefined);

beforeEach(() => {
  vi.useFakeTimers();
  vi.spyOn(console, "log").mockImplementation(() => undefined);
  client = new QueryClient();
  useAuthStore.setState({ employee: { id: "me" } as never, refreshEmployee });
  refreshEmployee.mockClear();
  detach = attachRealtimeHandlers(client);
});

afterEach(() => {
  detach();
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe("realtime pushes", () => {
  it.each([
    { name: "someone else's message raises the unread count each time it arrives", author: "other", want: 5 },
    { name: "the user's own message does not", author: "me", want: 3 },
  ])("$name", ({ author, want }) => {
    client.setQueryData(["chat", "unread-count"], { count: 3 });
    client.setQueryData(["chat", "messages", "c1"], { pages: [{ data: [] }] });
    const message = { _id: "m1", conversation_id: "c1", author_kind: "employee", author_employee_id: author };
    fake.push("chat-message", { message });
    fake.push("chat-message", { message });
    expect(client.getQueryData(["chat", "unread-count"])).toEqual({ count: want });
    // The page keeps one copy of a message that arrived twice.
    expect(client.getQueryData<{ pages: Array<{ data: unknown[] }> }>(["chat", "messages", "c1"])!.pages[0]!.data).toHaveLength(1);
  });

  it("refreshes the user's own employee copy even when the throttle holds the invalidation back", () => {
    fake.push("invalidate", { domain: "employees", id: "other" });
    fake.push("invalidate", { domain: "employees", id: "me" });
    fake.push("invalidate", { domain: "employees", id: "me" });
    expect(refreshEmployee).toHaveBeenCalledTimes(2);
  });

  it("marks a domain's queries stale, large lists only while shown", async () => {
    client.setQueryData(["projects", "list"], []);
    client.setQueryData(["departments"], []);
    const spy = vi.spyOn(client, "invalidateQueries");
    fake.push("invalidate", { domain: "projects" });
    fake.push("invalidate", { domain: "departments" });
    fake.push("invalidate", { domain: "no-such-domain" });
    expect(client.getQueryState(["projects", "list"])!.isInvalidated).toBe(true);
    expect(spy.mock.calls.find((c) => (c[0] as { queryKey: string[] }).queryKey[0] === "projects")![0]).toMatchObject({ refetchType: "active" });
    expect(spy.mock.calls.find((c) => (c[0] as { queryKey: string[] }).queryKey[0] === "departments")![0]).toMatchObject({ refetchType: "all" });
  });

  it("applies presence to cached member lists without a request", () => {
    client.setQueryData(["teams", "t1", "members"], { data: [{ _id: "e7", activity_status: "offline" }, { _id: "e8" }] });
    fake.push("presence-update", { employeeId: "e7", status: "productive", at: "2026-06-10T09:00:00Z" });
    expect(client.getQueryData(["teams", "t1", "members"])).toEqual({
      data: [{ _id: "e7", activity_status: "productive", activity_status_updated_at: "2026-06-10T09:00:00Z" }, { _id: "e8" }],
    });
  });

  it("applies presence to the cached record of that employee alone", () => {
    const at = "2026-06-10T09:00:00Z";
    client.setQueryData(["employees", "e7"], { _id: "e7", name: "Elena", activity_status: "offline" });
    client.setQueryData(["employees", "me"], { id: "e7", activity_status: "offline" });
    client.setQueryData(["employees", "e8"], { _id: "e8", activity_status: "offline" });
    client.setQueryData(["employees", "me", "notificationPreferences"], { employee_id: "e7", email: true });
    client.setQueryData(["teams", "e7"], { _id: "e7", name: "a team that shares the id" });
    fake.push("presence-update", { employeeId: "e7", status: "productive", at });
    expect(client.getQueryData(["employees", "e7"])).toEqual({ _id: "e7", name: "Elena", activity_status: "productive", activity_status_updated_at: at });
    expect(client.getQueryData(["employees", "me"])).toEqual({ id: "e7", activity_status: "productive", activity_status_updated_at: at });
    expect(client.getQueryData(["employees", "e8"])).toEqual({ _id: "e8", activity_status: "offline" });
    expect(client.getQueryData(["employees", "me", "notificationPreferences"])).toEqual({ employee_id: "e7", email: true });
    expect(client.getQueryData(["teams", "e7"])).toEqual({ _id: "e7", name: "a team that shares the id" });
  });

  it("resynchronises everything within 2 s of a connect that was not recovered", () => {
    client.setQueryData(["goals"], []);
    fake.socket.recovered = false;
    fake.push("connect");
    expect(client.getQueryState(["goals"])!.isInvalidated).toBe(false);
    vi.advanceTimersByTime(2000);
    expect(client.getQueryState(["goals"])!.isInvalidated).toBe(true);
    fake.socket.recovered = true;
  });

  it("ends the session everywhere on force-disconnect", () => {
    fake.push("force-disconnect", {});
    expect(fake.disconnect).toHaveBeenCalled();
  });
});
