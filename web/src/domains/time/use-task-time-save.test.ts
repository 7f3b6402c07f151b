// @vitest-environment jsdom
import { QueryClient } from "@tanstack/react-query";
import i18next from "i18next";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

import type { HoursMap, TimeEntry } from "../../api/records/time";
import { connectTestSession } from "../../test/test-session";
import { envelope, installFakeHttp, type FakeHttp, type FakeRequest } from "../../api/testing/fake-http";
import { listen } from "../../native/bridge";
import { useToastStore } from "../../ui/toast/toast-store";
import { loadTestTranslations } from "../../test/test-i18n";
import { saveTaskTimeDays, type TaskTimeDay } from "./use-task-time-save";

beforeAll(() => loadTestTranslations("en"));

const hours = (task: string, seconds = 1800): HoursMap => ({ "9": { productive: { duration: 3600, task_time: { [task]: seconds } } } });
const MON: TaskTimeDay = { date: "2026-12-14", hours: hours("B"), entries: [{ _id: "te-mon", date: "2026-12-14" }] };
const TUE: TaskTimeDay = { date: "2026-12-15", hours: hours("B"), entries: [{ _id: "te-tue-1" }, { _id: "te-tue-2" }] };

let http: FakeHttp;
let queryClient: QueryClient;
let edited: unknown[];
let stopListening: () => void;
// What the fake service answers; `stored` is what it holds after the bulk save.
let reply: { employee: Record<string, unknown> | null; bulkStatus: number; stored: TimeEntry[] };

const path = (r: FakeRequest) => `${r.method} ${r.path.replace("/api/v1", "")}`;
const toasts = () => useToastStore.getState().toasts.map((t) => [t.type, t.message]);

beforeEach(async () => {
  connectTestSession();
  reply = { employee: { _id: "emp", activity_status: "offline" }, bulkStatus: 200, stored: [] };
  http = installFakeHttp((r) => {
    if (r.path.endsWith("/employees/emp")) return reply.employee ? envelope(reply.employee) : { status: 404, body: { message: "Not found" } };
    if (r.path.endsWith("/time-entries/bulk-hours")) return reply.bulkStatus === 200 ? envelope({ updated: 1 }) : { status: reply.bulkStatus, body: { message: "no" } };
    if (r.path.endsWith("/time-entries")) return envelope(reply.stored);
    return { status: 404, body: { message: "Not found" } };
  });
  queryClient = new QueryClient();
  edited = [];
  stopListening = await listen("time-entry-edited", (e) => edited.push(e.payload));
  useToastStore.setState({ toasts: [] });
});

afterEach(() => {
  stopListening();
  http.restore();
});

const save = (days: TaskTimeDay[], ownId: string | null = "me") =>
  saveTaskTimeDays(days, { employeeId: "emp", ownId, queryClient, t: i18next.getFixedT("en", "performance") });

describe("refusing a colleague who is tracking", () => {
  const cases: Array<[who: string, employee: Record<string, unknown> | null, refused: boolean]> = [
    ["a productive colleague", { activity_status: "productive" }, true],
    ["a colleague on a break", { activity_status: "break" }, true],
    ["a colleague who is merely online", { activity_status: "online" }, false],
    ["an offline colleague", { activity_status: "offline" }, false],
    ["a colleague without a status", {}, false],
    ["an AI employee in a session", { kind: "ai", activity_status: "offline", ai: { session_reason: "task" } }, true],
    ["an idle AI employee", { kind: "ai", activity_status: "productive", ai: {} }, false],
    ["a colleague whose record cannot be read", null, false],
  ];
  it.each(cases)("%s", async (_who, employee, refused) => {
    reply.employee = employee && { _id: "emp", ...employee };
    expect(await save([MON])).toBe(!refused);
    const sent = http.requests.map(path);
    if (refused) {
      expect(sent).toEqual(["GET /employees/emp"]);
      expect(toasts()).toEqual([["error", "This employee is tracking right now — their running timer would overwrite this change. Try again after they stop."]]);
      expect(edited).toEqual([]);
    } else {
      expect(sent).toEqual(["GET /employees/emp", "PATCH /time-entries/bulk-hours"]);
    }
  });

  it("never asks about the signed-in user", async () => {
    reply.employee = { _id: "emp", activity_status: "productive" };
    expect(await save([MON], "emp")).toBe(true);
    expect(http.requests.map(path)).toEqual(["PATCH /time-entries/bulk-hours"]);
  });
});

describe("a save", () => {
  it("stores every day in one request, tells the timer and reads the figures again", async () => {
    const spy = vi.spyOn(queryClient, "invalidateQueries");
    expect(await save([MON, { date: "", hours: {} }, TUE])).toBe(true);
    const bulk = http.requests.find((r) => r.path.endsWith("bulk-hours"))!;
    expect(bulk.json).toEqual({ user_id: "emp", days: [{ date: MON.date, hours: MON.hours }, { date: TUE.date, hours: TUE.hours }] });
    await vi.waitFor(() => expect(edited).toHaveLength(2));
    expect(edited).toEqual([
      { date: MON.date, hours: MON.hours, userId: "emp", entryId: "te-mon" },
      { date: TUE.date, hours: TUE.hours, userId: "emp" },
    ]);
    expect(spy.mock.calls.map(([f]) => f?.queryKey)).toEqual([
      ["performanceSummary"], ["teamActivitySummary"], ["teamPerformanceSummary"], ["timeEntries"], ["attributionRollup"], ["attributionBreakdown"],
    ]);
  });

  it("with no dated day succeeds without a request", async () => {
    expect(await save([{ date: "", hours: {} }])).toBe(true);
    expect(http.requests).toEqual([]);
  });

  it("refused by the service for lack of rights says so", async () => {
    reply.bulkStatus = 403;
    expect(await save([MON])).toBe(false);
    expect(toasts()).toEqual([["error", "You don't have permission to edit this employee's time"]]);
  });
});

describe("a save that fails", () => {
  const tuesdayKept: TimeEntry = { _id: "x", date: "2026-12-15T00:00:00.000Z", hours: TUE.hours };
  const mondayOld: TimeEntry = { _id: "y", date: "2026-12-14", hours: hours("A") };
  const cases: Array<[name: string, stored: TimeEntry[], ok: boolean, toast: string | null, announced: string[]]> = [
    ["with nothing stored says it could not save", [mondayOld], false, "Couldn't save changes", []],
    [
      "half-way tells what was saved and announces only that",
      [mondayOld, tuesdayKept],
      false,
      "Saved 1 of 2 days — 1 failed. The saved days are already booked; re-check the amount before retrying.",
      ["2026-12-15"],
    ],
    ["after everything was stored counts as saved", [{ ...mondayOld, hours: MON.hours }, tuesdayKept], true, null, ["2026-12-14", "2026-12-15"]],
  ];
  it.each(cases)("%s", async (_name, stored, ok, toast, announced) => {
    reply.bulkStatus = 500;
    reply.stored = stored;
    const spy = vi.spyOn(queryClient, "invalidateQueries");
    expect(await save([MON, TUE])).toBe(ok);
    const readBack = http.requests.find((r) => r.method === "GET" && r.path.endsWith("/time-entries"))!;
    expect([readBack.query.get("date_from"), readBack.query.get("date_to")]).toEqual(["2026-12-14", "2026-12-15T23:59:59.999Z"]);
    expect(toasts()).toEqual(toast ? [["error", toast]] : []);
    if (announced.length > 0) await vi.waitFor(() => expect(edited).toHaveLength(announced.length));
    expect(edited.map((e) => (e as { date: string }).date)).toEqual(announced);
    expect(spy.mock.calls.map(([f]) => f?.queryKey)).toContainEqual(["timeEntries"]);
  });

  it("when the days cannot be read back either, says it could not save", async () => {
    reply.bulkStatus = 500;
    http.setHandler((r) => (r.path.endsWith("/employees/emp") ? envelope({ _id: "emp" }) : { status: 502, body: { message: "down" } }));
    expect(await save([MON, TUE])).toBe(false);
    expect(toasts()).toEqual([["error", "Couldn't save changes"]]);
  });
});
