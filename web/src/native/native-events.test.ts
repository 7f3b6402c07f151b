// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from "vitest";

import type { NativeHost } from "./native-backend";

const host = window as Window & NativeHost;

// A fresh bridge inside a stand-in shell, so deliveries come the way the
// desktop side sends them.
async function shellBridge() {
  host.__corvaneBridge = { label: "main", queue: [], deliver() {} };
  host.webkit = { messageHandlers: { corvane: { postMessage: () => undefined } } };
  vi.resetModules();
  const bridge = await import("./bridge");
  bridge.connectBridge();
  await Promise.resolve();
  return { bridge, deliver: (event: string, payload: unknown) => host.__corvaneBridge!.deliver({ kind: "event", event, payload }) };
}

afterEach(() => {
  delete host.webkit;
  delete host.__corvaneBridge;
  vi.restoreAllMocks();
});

const nativeRecord = {
  category: "productive",
  timer_state: "productive",
  confidence: 0.92,
  source: "rules",
  reason: "matched app",
  window_title: "Checkout — Figma",
  app_name: "figma",
  matched_entity_id: "task-1",
  matched_entity_label: "Checkout",
  matched_project_id: null,
  match_level: "task",
  match_source: "app",
  match_confidence: 0.8,
  match_reason: "",
  suggested_project_id: null,
  suggested_project_label: null,
  suggest_candidate_ids: [],
  suggested_alt_project_id: null,
  suggested_alt_project_label: null,
  pin_challenge_id: null,
  pin_challenge_label: null,
  attribution_deliberating: false,
};
const gap = { gap_start_ms: 1_781_000_000_000, gap_end_ms: 1_781_000_600_000, gap_seconds: 600, gap_state: "break" };

describe("events from the desktop side", () => {
  it.each([
    { name: "a whole activity record", event: "activity-classified", payload: nativeRecord },
    { name: "a record with a confidence written as null", event: "activity-classified", payload: { timer_state: "idle", confidence: null } },
    { name: "a record with a field added later", event: "activity-classified", payload: { timer_state: "idle", confidence: 0.9, focus_score: 3 } },
    { name: "a resume with its gap", event: "system-resumed", payload: gap },
    { name: "a resume without the gap's seconds", event: "system-resumed", payload: { ...gap, gap_seconds: undefined } },
    { name: "the lock", event: "session-locked", payload: null },
    { name: "the unlock", event: "session-unlocked", payload: null },
    { name: "a focus change", event: "focus", payload: { focused: false } },
    { name: "a resize", event: "resized", payload: { width: 420, height: 40 } },
    { name: "a window that failed to open", event: "error", payload: { label: "dashboard", error: "no display" } },
    { name: "a page's own event, whatever it carries", event: "timer-auto-hide", payload: 42 },
  ])("hears $name", async ({ event, payload }) => {
    const warned = vi.spyOn(console, "warn").mockImplementation(() => undefined);
    const { bridge, deliver } = await shellBridge();
    const heard = vi.fn();
    await bridge.listen(event, heard);
    deliver(event, payload);
    expect(heard).toHaveBeenCalledTimes(1);
    expect(heard.mock.calls[0]![0].payload).toEqual(payload);
    expect(warned).not.toHaveBeenCalled();
  });

  it.each([
    { name: "a record that is not an object", event: "activity-classified", payload: "productive", field: "payload" },
    { name: "a confidence written as text", event: "activity-classified", payload: { timer_state: "break", confidence: "0.9" }, field: "confidence" },
    { name: "a state that is not text", event: "activity-classified", payload: { timer_state: 3, confidence: 0.9 }, field: "timer_state" },
    { name: "candidates that are not ids", event: "activity-classified", payload: { ...nativeRecord, suggest_candidate_ids: [1, 2] }, field: "suggest_candidate_ids" },
    { name: "a resume without its end", event: "system-resumed", payload: { gap_start_ms: 1, gap_state: "break" }, field: "gap_end_ms" },
    { name: "a resume with its start as text", event: "system-resumed", payload: { ...gap, gap_start_ms: "1781000000000" }, field: "gap_start_ms" },
    { name: "a resume without its state", event: "system-resumed", payload: { ...gap, gap_state: undefined }, field: "gap_state" },
    { name: "a resume with no payload", event: "system-resumed", payload: null, field: "payload" },
    { name: "an unlock carrying something", event: "session-unlocked", payload: { at: 1 }, field: "payload" },
    { name: "a focus change without its flag", event: "focus", payload: {}, field: "focused" },
    { name: "a move with its place as text", event: "moved", payload: { x: "10", y: 20 }, field: "x" },
  ])("drops $name with a warning", async ({ event, payload, field }) => {
    const warned = vi.spyOn(console, "warn").mockImplementation(() => undefined);
    const { bridge, deliver } = await shellBridge();
    const heard = vi.fn();
    const other = vi.fn();
    await bridge.listen(event, heard);
    await bridge.listen(event, other);
    deliver(event, payload);
    expect(heard).not.toHaveBeenCalled();
    expect(other).not.toHaveBeenCalled();
    expect(warned).toHaveBeenCalledTimes(1);
    expect(String(warned.mock.calls[0]![0])).toMatch(new RegExp(`^\\[bridge\\] dropped a malformed ${event} payload \\(.*${field}`));
  });
});
