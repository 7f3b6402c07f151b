import { screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

import { connectTestSession } from "../../../../test/test-session";
import { envelope, installFakeHttp, type FakeHttp, type FakeReply, type FakeRequest } from "../../../../api/testing/fake-http";
import { listen } from "../../../../native/bridge";
import { SIGNED_OUT, useAuthStore } from "../../../../stores/auth-store";
import { buildEmployeeCopy } from "../../../../stores/employee-copy";
import { useToastStore } from "../../../../ui/toast/toast-store";
import "../../../../test/cleanup";
import { loadTestTranslations } from "../../../../test/test-i18n";
import { DayEditDialog } from "./day-edit-dialog";
import { renderRouted } from "../../../../test/render-with-queries";

vi.setConfig({ testTimeout: 20_000 });
beforeAll(() => loadTestTranslations("en"));

const DAY = "2026-11-16";

// Two entries of the day: the timer's own and an older copy.
const ENTRIES = () => [
  {
    _id: "te-old",
    user_id: "e2",
    date: `${DAY}T00:00:00.000Z`,
    hours: { 9: { idle: { duration: 600, source: "auto" } } },
  },
  {
    _id: "te-day",
    user_id: "e2",
    date: DAY,
    hours: {
      9: { productive: { duration: 1800, source: "auto", task_time: { k1: 1800 } } },
      14: { break: { duration: 900, source: "manual" } },
    },
  },
];

type Route = (request: FakeRequest) => FakeReply | undefined;

let http: FakeHttp;
let route: Route;
let entries: ReturnType<typeof ENTRIES>;
let colleague: Record<string, unknown>;
let heard: unknown[];
let stopListening: () => void;

const writes = () => http.requests.filter((r) => r.method !== "GET").map((r) => `${r.method} ${r.path.replace("/api/v1", "")}`);

beforeEach(async () => {
  connectTestSession();
  entries = ENTRIES();
  colleague = { _id: "e2", name: "Ana Petrova", team_id: "team-b", activity_status: "offline" };
  route = () => undefined;
  http = installFakeHttp((request) => {
    const own = route(request);
    if (own) return own;
    const path = request.path.replace("/api/v1", "");
    if (request.method === "GET" && path === "/time-entries") return envelope(entries);
    if (request.method === "GET" && path === "/employees/e2") return { status: 200, body: { data: colleague } };
    if (request.method === "PATCH") return { status: 200, body: { data: { _id: "te-day", ...(request.json as object) } } };
    if (request.method === "POST") return { status: 201, body: { data: { _id: "te-new", ...(request.json as object) } } };
    if (request.method === "DELETE") return { status: 204 };
    return envelope([]);
  });
  heard = [];
  stopListening = await listen("time-entry-edited", (e) => heard.push(e.payload));
  useAuthStore.setState({ isAuthenticated: true, employee: buildEmployeeCopy({ id: "me", name: "Georgi Ivanov", team_id: "team-a" }) });
});

afterEach(() => {
  stopListening();
  http.restore();
  useAuthStore.setState(SIGNED_OUT);
  useToastStore.setState({ toasts: [] });
});

function open(userId = "e2") {
  const onClose = vi.fn();
  renderRouted(<DayEditDialog open onClose={onClose} date={DAY} userId={userId} />);
  return onClose;
}

const cell = (state: string, hour: string) => screen.getByRole("textbox", { name: `${state} minutes at ${hour}` });
const toasts = () => useToastStore.getState().toasts.map((t) => `${t.type}: ${t.message}`);
const saveButton = () => screen.getByRole("button", { name: "Save" });

describe("the day edit", () => {
  it("asks for the whole day, merges both entries into the grid and caps an hour at 60 minutes", async () => {
    const user = userEvent.setup();
    open();
    expect(await screen.findByRole("textbox", { name: "Productive minutes at 09:00" })).toHaveValue("30");
    const read = http.requests.find((r) => r.path.endsWith("/time-entries"))!;
    expect(Object.fromEntries(["user_id", "date_from", "date_to"].map((k) => [k, read.query.get(k)]))).toEqual({
      user_id: "e2",
      date_from: DAY,
      date_to: `${DAY}T23:59:59.999Z`,
    });
    expect(cell("Idle", "09:00")).toHaveValue("10");
    expect(cell("Break", "14:00")).toHaveValue("15");
    expect(within(screen.getByRole("row", { name: /09:00/ })).getByText("Auto")).toBeInTheDocument();
    expect(within(screen.getByRole("row", { name: /14:00/ })).getByText("Manual")).toBeInTheDocument();

    await user.clear(cell("Break", "09:00"));
    await user.type(cell("Break", "09:00"), "45");
    expect(cell("Break", "09:00")).toHaveValue("20");
    expect(screen.getByRole("status")).toHaveTextContent("An hour holds at most 60 minutes: Break at 09:00 was limited to 20.");
    await user.clear(cell("Break", "09:00"));
    await user.type(cell("Break", "09:00"), "5");
    expect(screen.getByRole("status")).toHaveTextContent("");
  });

  it("saving untouched keeps the records whole in the dated entry, removes the other and tells every window", async () => {
    const user = userEvent.setup();
    const onClose = open();
    await screen.findByRole("textbox", { name: "Productive minutes at 09:00" });
    await user.click(saveButton());
    await waitFor(() => expect(onClose).toHaveBeenCalled());
    expect(writes()).toEqual(["PATCH /time-entries/te-day", "DELETE /time-entries/te-old"]);
    const hours = {
      9: { productive: { duration: 1800, source: "auto", task_time: { k1: 1800 } }, idle: { duration: 600, source: "auto" } },
      14: { break: { duration: 900, source: "manual" } },
    };
    const patch = http.requests.find((r) => r.method === "PATCH")!;
    expect(patch.json).toEqual({ hours });
    expect(patch.headers.has("x-timer-agent")).toBe(false);
    await waitFor(() => expect(heard).toEqual([{ date: DAY, hours, entryId: "te-day", userId: "e2" }]));
    expect(toasts()).toEqual(["success: Time updated"]);
  });

  it("a correction becomes a corrected record without its task seconds, and an added hour is written", async () => {
    const user = userEvent.setup();
    open();
    await screen.findByRole("textbox", { name: "Productive minutes at 09:00" });
    await user.clear(cell("Productive", "09:00"));
    await user.type(cell("Productive", "09:00"), "45");
    await user.selectOptions(screen.getByRole("combobox", { name: "Add hour…" }), "16");
    await user.click(screen.getByRole("button", { name: "Add" }));
    await user.type(cell("Overtime", "16:00"), "5");
    await user.clear(cell("Break", "14:00"));
    await user.click(saveButton());
    await waitFor(() => expect(writes()).toContain("PATCH /time-entries/te-day"));
    expect(http.requests.find((r) => r.method === "PATCH")!.json).toEqual({
      hours: {
        9: { productive: { duration: 2700, source: "corrected" }, idle: { duration: 600, source: "auto" } },
        16: { overtime: { duration: 300, source: "corrected" } },
      },
    });
  });

  it("creates the day's entry in the colleague's team when none carries the date", async () => {
    entries = [entries[0]!];
    const user = userEvent.setup();
    open();
    await screen.findByRole("textbox", { name: "Idle minutes at 09:00" });
    await user.click(saveButton());
    await waitFor(() => expect(writes()).toEqual(["POST /time-entries", "DELETE /time-entries/te-old"]));
    expect(http.requests.find((r) => r.method === "POST")!.json).toEqual({
      date: DAY,
      user_id: "e2",
      team_id: "team-b",
      hours: { 9: { idle: { duration: 600, source: "auto" } } },
    });
  });

  it.each<[name: string, setUp: () => void, message: string, expectedWrites: string[]]>([
    [
      "a refusal of the service",
      () => (route = (r) => (r.method === "PATCH" ? { status: 403, body: { message: "Forbidden" } } : undefined)),
      "error: You don't have permission to edit this employee's time",
      ["PATCH /time-entries/te-day"],
    ],
    [
      "any other failure",
      () => (route = (r) => (r.method === "PATCH" ? { status: 500, body: { message: "boom" } } : undefined)),
      "error: Couldn't save changes",
      ["PATCH /time-entries/te-day"],
    ],
    [
      "a colleague whose timer runs",
      () => (colleague = { ...colleague, activity_status: "productive" }),
      "error: This employee is tracking right now — their running timer would overwrite this change. Try again after they stop.",
      [],
    ],
  ])("%s keeps the dialog and the typed values and removes nothing", async (_, setUp, message, expectedWrites) => {
    setUp();
    const user = userEvent.setup();
    const onClose = open();
    await screen.findByRole("textbox", { name: "Productive minutes at 09:00" });
    await user.clear(cell("Productive", "09:00"));
    await user.type(cell("Productive", "09:00"), "40");
    await user.click(saveButton());
    await waitFor(() => expect(toasts()).toEqual([message]));
    expect(writes()).toEqual(expectedWrites);
    expect(onClose).not.toHaveBeenCalled();
    expect(cell("Productive", "09:00")).toHaveValue("40");
    expect(heard).toEqual([]);
    expect(saveButton()).toBeEnabled();
  });

  it("a save whose old entry stays says so and shows the day as the service now holds it", async () => {
    route = (r) => (r.method === "DELETE" ? { status: 500, body: { message: "boom" } } : undefined);
    const user = userEvent.setup();
    const onClose = open();
    await screen.findByRole("textbox", { name: "Productive minutes at 09:00" });
    await user.clear(cell("Productive", "09:00"));
    await user.type(cell("Productive", "09:00"), "40");
    // What the service holds after the write: the corrected entry and the
    // old one it could not remove.
    route = (r) => {
      if (r.method === "DELETE") return { status: 500, body: { message: "boom" } };
      if (r.method === "PATCH") {
        entries[1]!.hours = (r.json as { hours: typeof entries[1]["hours"] }).hours;
      }
      return undefined;
    };
    await user.click(saveButton());
    await waitFor(() =>
      expect(toasts()).toEqual([
        "warning: Time updated, but 1 older entry of this day couldn't be removed. The day now shows what the service holds; save again to merge it.",
      ]),
    );
    await waitFor(() => expect(http.requests.filter((r) => r.method === "GET" && r.path.endsWith("/time-entries"))).toHaveLength(2));
    expect(await screen.findByRole("textbox", { name: "Productive minutes at 09:00" })).toHaveValue("40");
    // The old entry's idle minutes now count twice, as in the service's sums.
    expect(cell("Idle", "09:00")).toHaveValue("20");
    expect(onClose).not.toHaveBeenCalled();
    expect(heard).toHaveLength(1);
  });

  it("drops the answer for a day no longer shown", async () => {
    let releaseFirst: () => void = () => undefined;
    const firstHeld = new Promise<void>((resolve) => (releaseFirst = resolve));
    route = (r) => {
      if (r.method !== "GET" || !r.path.endsWith("/time-entries")) return undefined;
      return r.query.get("date_from") === DAY ? undefined : envelope([{ _id: "te-15", date: "2026-11-15", hours: { 7: { idle: { duration: 300 } } } }]);
    };
    let firstAnswered = false;
    http.setHandler(async (request) => {
      if (request.method === "GET" && request.query.get("date_from") === DAY) {
        await firstHeld;
        firstAnswered = true;
      }
      const own = route(request);
      return own ?? envelope(entries);
    });
    const user = userEvent.setup();
    open();
    await user.click(screen.getByRole("button", { name: "Previous day" }));
    expect(await screen.findByRole("textbox", { name: "Idle minutes at 07:00" })).toHaveValue("5");
    releaseFirst();
    await waitFor(() => expect(firstAnswered).toBe(true));
    // Let the late answer travel through the bridge's reads.
    for (let i = 0; i < 10; i += 1) await new Promise((resolve) => setTimeout(resolve, 0));
    expect(screen.queryByRole("textbox", { name: "Productive minutes at 09:00" })).toBeNull();
    expect(screen.getByRole("textbox", { name: "Idle minutes at 07:00" })).toBeInTheDocument();
  });

  it("editing oneself reads no employee record and uses one's own team", async () => {
    entries = [];
    const user = userEvent.setup();
    open("me");
    await screen.findByText("No tracked time for this day yet. Add an hour below.");
    await user.selectOptions(screen.getByRole("combobox", { name: "Add hour…" }), "8");
    await user.click(screen.getByRole("button", { name: "Add" }));
    await user.type(cell("Productive", "08:00"), "30");
    await user.click(saveButton());
    await waitFor(() => expect(writes()).toEqual(["POST /time-entries"]));
    expect(http.requests.some((r) => r.path.includes("/employees/"))).toBe(false);
    expect(http.requests.find((r) => r.method === "POST")!.json).toMatchObject({ user_id: "me", team_id: "team-a" });
  });
});
