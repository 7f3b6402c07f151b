import { describe, expect, it } from "vitest";

import type { AiActivityEntry, AiEmployee } from "../../../api/records/ai-employees";
import { formatCountdown, lastUpdateSentence, liveViewFrameUrl, releaseNotes, secondsLeft } from "./machine-rules";
import {
  activityActionText,
  activityCountText,
  activityTarget,
  aiSessionStatus,
  currentSessionActivity,
  isInSession,
  sessionHours,
  sessionStartOf,
} from "./session-rules";

const NOW = Date.parse("2026-12-17T10:00:00Z");
const ai = (fields: Partial<AiEmployee>, sub: AiEmployee["ai"] = {}): AiEmployee => ({ id: "ai-1", name: "Vega", ...fields, ai: sub });

describe("aiSessionStatus", () => {
  const shift = [{ start: "2026-12-17T09:00:00Z", end: "2026-12-17T10:00:00Z" }];
  const cases: [string, AiEmployee, string, string][] = [
    ["paused wins over a session", ai({ activity_status: "productive" }, { state: "paused", session_reason: "task" }), "team:aiStripPaused", "offline"],
    ["incident while working", ai({ activity_status: "productive" }, { session_reason: "incident" }), "team:aiSessionReason_incident", "productive"],
    ["incident while idle", ai({ activity_status: "idle" }, { session_reason: "incident" }), "team:aiSessionReason_incident", "idle"],
    ["session, no activity status counts as working", ai({}, { session_reason: "task" }), "team:aiStripWorking", "productive"],
    ["session, off work", ai({ activity_status: "off_work" }, { session_reason: "task" }), "team:aiStripWaiting", "idle"],
    ["error with a session reads as the session", ai({ activity_status: "offline" }, { state: "error", session_reason: "task" }), "team:aiStripWaiting", "idle"],
    ["provisioning", ai({}, { state: "provisioning" }), "common:aiStateProvisioning", "online"],
    ["suspended", ai({}, { state: "suspended" }), "common:aiStateSuspended", "offline"],
    ["error", ai({}, { state: "error" }), "common:aiStateError", "break"],
    ["cap reached", ai({ activity_status: "idle" }, { state: "idle", idle_reason: "cap_reached" }), "team:aiStripCapReached", "offline"],
    ["idle", ai({ activity_status: "idle" }, { state: "idle" }), "common:activityIdle", "idle"],
    ["break", ai({ activity_status: "break" }, {}), "common:activityBreak", "break"],
    ["ready", ai({ activity_status: "ready" }, {}), "common:aiStateReady", "online"],
    ["inside a shift", ai({ activity_status: "offline", shift_intervals: [{ start: "2026-12-17T09:00:00Z", end: "2026-12-17T10:00:01Z" }] }), "common:activityIdle", "idle"],
    ["a shift's end is outside it", ai({ activity_status: "offline", shift_intervals: shift }), "common:aiStateReady", "online"],
    ["a shift's start is inside it", ai({ shift_intervals: [{ start: "2026-12-17T10:00:00Z", end: "2026-12-17T11:00:00Z" }] }), "common:activityIdle", "idle"],
  ];
  it.each(cases)("%s", (_name, employee, textKey, tone) => {
    expect(aiSessionStatus(employee, NOW)).toEqual({ textKey, tone });
  });
});

describe("the session", () => {
  it.each([
    ["a reason and not paused", { session_reason: "task", last_session_at: "2026-12-17T09:00:00Z" }, true, "2026-12-17T09:00:00Z"],
    ["a reason while paused", { session_reason: "task", state: "paused", last_session_at: "2026-12-17T09:00:00Z" }, false, null],
    ["no reason", { last_session_at: "2026-12-17T09:00:00Z" }, false, null],
    ["in session without a start", { session_reason: "task" }, true, null],
  ] as const)("%s", (_name, sub, inSession, start) => {
    const employee = ai({}, { ...sub });
    expect([isInSession(employee), sessionStartOf(employee)]).toEqual([inSession, start]);
  });

  it("counts session time from its start, never below zero", () => {
    expect(sessionHours("2026-12-17T08:30:00Z", NOW)).toBe(1.5);
    expect(sessionHours("2026-12-17T10:05:00Z", NOW)).toBe(0);
    expect(sessionHours(null, NOW)).toBeNull();
  });
});

describe("currentSessionActivity", () => {
  const rows: AiActivityEntry[] = [
    { at: "2026-12-17T09:50:00Z", tool: "browser.open", target: "https://example.com" },
    { at: "2026-12-17T09:40:00Z", tool: "update_task", task_id: "t-2", task_title: "Badge" },
    { at: "2026-12-17T09:30:00Z", tool: "add_task_note", task_id: "t-1", task_title: "Basket" },
    { at: "2026-12-17T09:20:00Z", tool: "update_task", task_id: "t-2", task_title: "Badge" },
    { at: "2026-12-17T08:50:00Z", tool: "update_task", task_id: "t-2", task_title: "Badge" },
  ];

  it("keeps the rows since the start, takes the newest task and when its run began", () => {
    const result = currentSessionActivity(rows, "2026-12-17T09:20:00Z");
    expect(result.rows.map((row) => row.at)).toEqual(rows.slice(0, 4).map((row) => row.at));
    expect(result.current?.task_id).toBe("t-2");
    expect(result.since).toBe("2026-12-17T09:20:00Z");
  });

  it("has no current task when no session row names one", () => {
    expect(currentSessionActivity(rows, "2026-12-17T09:45:00Z")).toEqual({ rows: rows.slice(0, 1), current: null, since: null });
  });

  it("counts no row without a known start", () => {
    expect(currentSessionActivity(rows, null)).toEqual({ rows: [], current: null, since: null });
  });
});

describe("activity texts", () => {
  it.each([
    ["a title", { task_title: "Basket", task_id: "task-123456789", target: "x" }, "Basket"],
    ["the end of the task id", { task_id: "task-123456789" }, "#456789"],
    ["the target", { target: "conv-ai" }, "conv-ai"],
    ["nothing", {}, ""],
  ])("the target of a row with %s", (_name, row, text) => {
    expect(activityTarget(row)).toBe(text);
  });

  it.each([
    [{ tool: "set_task_status", task_title: "Basket", status_name: "Done" }, "team:aiStripVerbStatus", { title: "Basket", status: "Done" }],
    [{ tool: "set_task_status", task_title: "Basket" }, "team:aiStripVerbStatus", { title: "Basket", status: "—" }],
    [{ tool: "update_task", task_title: "Basket" }, "team:aiStripVerbEdit", { title: "Basket" }],
    [{ tool: "add_task_note", task_id: "abcdef123456" }, "team:aiStripVerbNote", { title: "#123456" }],
    [{ tool: "browser.open", target: "https://example.com" }, "team:aiStripVerbOther", { title: "https://example.com", tool: "browser.open" }],
  ])("the sentence of %o", (row, key, values) => {
    expect(activityActionText(row)).toEqual({ key, values });
  });

  it.each([
    [1, "1"],
    [49, "49"],
    [50, "50+"],
  ])("%i rows count as %s", (count, shown) => {
    expect(activityCountText(count)).toEqual({ key: "team:aiStripUpdates", values: { count, shown } });
  });
});

describe("the live-view link", () => {
  it.each([
    [245, "4:05"],
    [61, "1:01"],
    [60, "1:00"],
    [0, "0:00"],
    [-3, "0:00"],
    [3600, "60:00"],
    [Number.NaN, "0:00"],
  ])("formatCountdown(%d) is %s", (seconds, text) => {
    expect(formatCountdown(seconds)).toBe(text);
  });

  it.each([
    ["61 s ahead", "2026-12-17T10:01:01Z", 61],
    ["half a second ahead rounds up", "2026-12-17T10:00:00.500Z", 1],
    ["passed", "2026-12-17T09:59:00Z", 0],
    ["missing", undefined, 0],
    ["unreadable", "soon", 0],
  ])("seconds left when %s", (_name, expiresAt, left) => {
    expect(secondsLeft(expiresAt, NOW)).toBe(left);
  });

  const DASHBOARD = "https://app.corvane.example";
  it.each([
    ["https of another origin", "https://view.fleet.example/s/abc?t=1", "https://view.fleet.example/s/abc?t=1"],
    ["the dashboard's own origin", "https://app.corvane.example/view", null],
    ["the dashboard's origin with an explicit port", "https://app.corvane.example:443/view", null],
    ["http", "http://view.fleet.example/s/abc", null],
    ["relative", "/view/abc", null],
    ["protocol-relative", "//view.fleet.example/s", null],
    ["javascript", "javascript:alert(1)", null],
    ["data", "data:text/html,<b>x</b>", null],
    ["empty", "", null],
    ["not text", 42, null],
  ])("%s", (_name, url, framed) => {
    expect(liveViewFrameUrl(url, DASHBOARD)).toBe(framed);
  });
});

describe("the last software change", () => {
  it.each([
    [{ outcome: "rolled_back", to: "2.1" }, "team:aiDetailUpdateRolledBack", { to: "2.1" }],
    [{ outcome: "failed", to: "2.1", kind: "rebuild" }, "team:aiDetailUpdateFailed", { to: "2.1" }],
    [{ outcome: "ok", kind: "rebuild", from: "img-4", to: "img-5" }, "team:aiDetailUpdateRebuilt", { versions: "img-4 → img-5" }],
    [{ kind: "runtime", to: "2.1" }, "team:aiDetailUpdateUpdated", { versions: "2.1" }],
  ])("%o", (update, key, values) => {
    expect(lastUpdateSentence({ at: "2026-12-01T10:00:00Z", ...update })).toEqual({ key, values });
  });

  it.each([
    ["bg", { notes_en: "Faster", notes_bg: "По-бързо" }, "По-бързо"],
    ["bg", { notes_en: "Faster", notes_bg: "" }, "Faster"],
    ["en", { notes_en: "Faster", notes_bg: "По-бързо" }, "Faster"],
    ["en", {}, ""],
  ])("release notes in %s", (language, notes, text) => {
    expect(releaseNotes(notes, language)).toBe(text);
  });
});
