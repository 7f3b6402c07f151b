// The dashboard's realtime listener: pushes name a domain and the cached
// queries of that domain go stale, so open pages refetch over REST; the small
// and frequent ones (notification counts, chat messages, presence) are applied
// in place. Mounted by the application root with enabled = this is the
// dashboard window. Handlers run on the page's event loop and are detached,
// with their timers, when the session or the window changes.
import { useQueryClient, type QueryClient } from "@tanstack/react-query";
import { useEffect } from "react";

import { sendWindowEvent } from "../windows/window-events";
import type { ChatMessage } from "../api/records/communication";
import { appendChatMessage, chatKeys, replaceChatMessage } from "../api/resources/communication/chat";
import { notificationKeys } from "../api/resources/communication/notifications";
import { aiEmployeeKeys } from "../api/resources/people/ai-employees";
import { departmentKeys, employeeKeys, teamKeys } from "../api/resources/people/organisation";
import { useAuthStore } from "../stores/auth-store";
import { PERFORMANCE_KEYS } from "./domains";
import { createDomainThrottle, invalidateKey, runDomainInvalidation } from "./invalidation";
import { disconnectSocket, getSocket } from "./socket";

const PERFORMANCE_EVERY_MS = 60_000;
const RESYNC_SPREAD_MS = 2_000;

function bumpCount(client: QueryClient, key: readonly unknown[]): void {
  client.setQueryData(key, (old: unknown) => {
    if (old && typeof old === "object" && typeof (old as { count?: unknown }).count === "number") {
      return { ...(old as object), count: (old as { count: number }).count + 1 };
    }
    return old;
  });
}

function isRecordOf(value: unknown, employeeId: string): boolean {
  if (!value || typeof value !== "object") return false;
  const rec = value as Record<string, unknown>;
  return [rec.id, rec._id].some((v) => v !== undefined && v !== null && String(v) === employeeId);
}

function applyPresence(client: QueryClient, employeeId: string, status: unknown, at: unknown): void {
  const patch = (r: unknown) => {
    if (!r || typeof r !== "object") return r;
    const rec = r as Record<string, unknown>;
    const ids = [rec.id, rec._id, rec.employee_id].map((v) => (v === undefined || v === null ? null : String(v)));
    return ids.includes(employeeId) ? { ...rec, activity_status: status, activity_status_updated_at: at } : r;
  };
  for (const head of [employeeKeys.all, teamKeys.all, departmentKeys.all]) {
    for (const [key, value] of client.getQueriesData({ queryKey: head })) {
      if (Array.isArray(value)) client.setQueryData(key, value.map(patch));
      else if (value && typeof value === "object" && Array.isArray((value as { data?: unknown }).data)) {
        client.setQueryData(key, { ...(value as object), data: (value as { data: unknown[] }).data.map(patch) });
      } else if (head === employeeKeys.all && isRecordOf(value, employeeId)) {
        // One employee's own record (the profile drawer reads it) shows the
        // new status as the lists do, rather than the one it was read with.
        client.setQueryData(key, { ...(value as object), activity_status: status, activity_status_updated_at: at });
      }
    }
  }
  const ai = client.getQueryData([...aiEmployeeKeys.all, employeeId]);
  if (ai && typeof ai === "object") client.setQueryData([...aiEmployeeKeys.all, employeeId], { ...(ai as object), activity_status: status, activity_status_updated_at: at });
}

export function attachRealtimeHandlers(client: QueryClient): () => void {
  const socket = getSocket();
  const throttle = createDomainThrottle((domain) => runDomainInvalidation(client, domain));
  const timers = new Set<ReturnType<typeof setTimeout>>();
  const myId = () => useAuthStore.getState().employee?.id ?? null;

  const onNotification = () => {
    bumpCount(client, notificationKeys.unreadCount);
    void client.invalidateQueries({
      predicate: (q) =>
        q.queryKey[0] === notificationKeys.all[0] &&
        !(q.queryKey.length === 2 && q.queryKey[1] === notificationKeys.unreadCount[1]),
    });
  };
  const onChat = (payload: { message?: ChatMessage } | undefined) => {
    const m = payload?.message;
    if (!m?._id || !m.conversation_id) return;
    appendChatMessage(client, m);
    const own = m.author_kind === "employee" && String(m.author_employee_id ?? "") === myId();
    if (!own) bumpCount(client, chatKeys.unreadCount);
    void client.invalidateQueries({ queryKey: chatKeys.conversations });
    void client.invalidateQueries({ queryKey: [...chatKeys.conversation, m.conversation_id] });
  };
  const onChatUpdated = (payload: { message?: ChatMessage } | undefined) => {
    const m = payload?.message;
    if (m?._id && m.conversation_id) replaceChatMessage(client, m);
  };
  const onInvalidate = (payload: { domain?: unknown; id?: unknown } | undefined) => {
    const domain = payload?.domain;
    if (typeof domain !== "string" || domain === "") return;
    if (domain === "roles" || (domain === "employees" && payload?.id !== undefined && String(payload.id) === myId())) {
      void useAuthStore.getState().refreshEmployee().catch(() => undefined);
    }
    throttle.push(domain);
  };
  const onForceDisconnect = () => {
    disconnectSocket();
    sendWindowEvent("logout-request", null);
  };
  const onPresence = (payload: { employeeId?: unknown; status?: unknown; at?: unknown } | undefined) => {
    if (payload?.employeeId === undefined || payload.employeeId === null || payload.status === undefined) return;
    applyPresence(client, String(payload.employeeId), payload.status, payload.at);
  };
  const onConnect = () => {
    console.log("[rt] connected", socket.id, socket.recovered);
    if (socket.recovered) return;
    const timer = setTimeout(() => {
      timers.delete(timer);
      void client.invalidateQueries();
    }, Math.floor(Math.random() * RESYNC_SPREAD_MS));
    timers.add(timer);
  };
  const onConnectError = (error: Error) => console.warn("[rt] connect_error", error?.message);
  const onDisconnect = (reason: string) => {
    if (reason === "io server disconnect") socket.connect();
  };
  const onResume = () => {
    if (document.hidden) return;
    if (!socket.connected) socket.connect();
    console.log("[rt] resume → reconnect+resync", socket.connected);
    void client.invalidateQueries();
  };
  const performance = setInterval(() => {
    if (document.hidden) return;
    for (const key of PERFORMANCE_KEYS) void invalidateKey(client, key);
  }, PERFORMANCE_EVERY_MS);

  // One table for attaching and detaching, so no listener outlives the session.
  const listeners = Object.entries({
    notification: onNotification,
    "chat-message": onChat,
    "chat-message-updated": onChatUpdated,
    invalidate: onInvalidate,
    "force-disconnect": onForceDisconnect,
    "presence-update": onPresence,
    connect: onConnect,
    connect_error: onConnectError,
    disconnect: onDisconnect,
  });
  for (const [event, listener] of listeners) socket.on(event, listener);
  document.addEventListener("visibilitychange", onResume);
  window.addEventListener("focus", onResume);

  return () => {
    for (const [event, listener] of listeners) socket.off(event, listener);
    document.removeEventListener("visibilitychange", onResume);
    window.removeEventListener("focus", onResume);
    clearInterval(performance);
    for (const t of timers) clearTimeout(t);
    throttle.clear();
  };
}

export function useRealtimeSync(enabled: boolean): void {
  const client = useQueryClient();
  const signedIn = useAuthStore((s) => s.isAuthenticated && !!s.accessToken);
  const employeeId = useAuthStore((s) => s.employee?.id ?? null);
  useEffect(() => {
    if (!enabled) return;
    if (!signedIn) {
      disconnectSocket();
      return;
    }
    return attachRealtimeHandlers(client);
  }, [enabled, signedIn, employeeId, client]);
}
