import { screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

import { fakeHttpEachTest } from "../../../test/fake-http-each-test";
import { envelope, type FakeReply } from "../../../api/testing/fake-http";
import "../../../test/cleanup";
import { loadTestTranslations } from "../../../test/test-i18n";
import type { ScheduleEntry, ShiftBand } from "../entries";
import { useToastStore } from "../../../ui/toast/toast-store";
import { ScheduleContext, type ScheduleContextValue } from "../schedule-context";
import { ScheduleDialogs, type ScheduleDialog } from "./schedule-dialogs";
import { renderWithQueries } from "../../../test/render-with-queries";

vi.setConfig({ testTimeout: 20_000 });
beforeAll(() => loadTestTranslations("en"));

const DATE = "2026-03-10";
const context: ScheduleContextValue = {
  currentUserId: "me",
  currentUserName: "Ana Petrova",
  currentUserTeamId: "t1",
  allEmployees: [
    { id: "me", name: "Ana Petrova", team_id: "t1" },
    { id: "ivo", name: "Ivo Georgiev", team_id: "t1" },
  ],
  teams: [],
  departments: [],
  canEditEvents: false,
  canManageEmployee: () => false,
  holidays: new Map(),
};

const entry = (over: Partial<ScheduleEntry>): ScheduleEntry => ({
  id: "e1",
  title: "Sprint planning",
  description: "",
  date: DATE,
  startHour: 9,
  startMinute: 30,
  endHour: 10,
  endMinute: 30,
  type: "meeting",
  employeeId: "me",
  employeeName: "Ana Petrova",
  ...over,
});

const http = fakeHttpEachTest((r) => reply(r.method, r.path.replace(/^.*\/api\/v1/, "")));
let reply: (method: string, path: string) => FakeReply;
const sent = () => http.requests.filter((r) => r.method !== "GET");

beforeEach(() => {
  reply = () => envelope({ _id: "new" });
  useToastStore.setState({ toasts: [] });
});

function renderDialog(dialog: ScheduleDialog, entries: ScheduleEntry[] = [], bands: ShiftBand[] = []) {
  const setDialog = vi.fn();
  renderWithQueries(
    <ScheduleContext.Provider value={context}>
      <ScheduleDialogs dialog={dialog} setDialog={setDialog} entries={entries} bands={bands} />
    </ScheduleContext.Provider>,
  );
  return setDialog;
}

const endHour = () => (screen.getByLabelText("End (h)") as HTMLSelectElement).value;
const endMinute = () => (screen.getByLabelText("End (min)") as HTMLSelectElement).value;

describe("EventDialog", () => {
  it("sets the end from the kind's length and clears what the kind has no use for", async () => {
    const user = userEvent.setup();
    renderDialog({ kind: "event-create", date: DATE });
    await user.type(screen.getByPlaceholderText("Room, link, or address..."), "Room 4");
    await user.click(screen.getByRole("button", { name: /Training/ }));
    expect([endHour(), endMinute()]).toEqual(["11", "0"]);
    expect(screen.getByPlaceholderText("Room, link, or address...")).toHaveValue("Room 4");
    await user.click(screen.getByRole("button", { name: /Break/ }));
    expect([endHour(), endMinute()]).toEqual(["9", "30"]);
    expect(screen.queryByPlaceholderText("Room, link, or address...")).toBeNull();
    // Back to a meeting: the location typed before is gone.
    await user.click(screen.getByRole("button", { name: /Meeting/ }));
    expect(screen.getByPlaceholderText("Room, link, or address...")).toHaveValue("");
  });

  it("blocks saving over another meeting of the same person and only warns over a task", async () => {
    const user = userEvent.setup();
    renderDialog({ kind: "event-create", date: DATE }, [entry({}), entry({ id: "e2", type: "task", title: "Polish", startHour: 9, startMinute: 0 })]);
    await user.type(screen.getByPlaceholderText(/Sprint Planning/), "Review");
    expect(screen.getByText("Time conflict")).toBeInTheDocument();
    expect(screen.getByText(/Conflicts with "Sprint planning" \(.+\) — change the time to proceed/)).toBeInTheDocument();
    expect(screen.getByText(/Overlaps with "Polish"/)).toBeInTheDocument();
    expect(screen.getByRole("button", { name: "Create" })).toBeDisabled();
    // Moved past the meeting, only the task overlaps: a warning, save allowed.
    await user.selectOptions(screen.getByLabelText("Start (h)"), "10");
    await user.selectOptions(screen.getByLabelText("Start (min)"), "30");
    await user.selectOptions(screen.getByLabelText("End (h)"), "11");
    expect(screen.queryByText("Time conflict")).toBeNull();
    expect(screen.getByRole("button", { name: "Create" })).toBeEnabled();
  });

  it("moving the start past the end moves the end with it, keeping the event's length", async () => {
    const user = userEvent.setup();
    renderDialog({ kind: "event-create", date: DATE });
    expect(screen.getByLabelText("End (h)")).toHaveValue("10");
    await user.selectOptions(screen.getByLabelText("Start (h)"), "14");
    expect(screen.getByLabelText("End (h)")).toHaveValue("15");
    await user.selectOptions(screen.getByLabelText("Start (min)"), "30");
    expect(screen.getByLabelText("End (h)")).toHaveValue("15");
    expect(screen.getByLabelText("End (min)")).toHaveValue("30");
  });

  it("stays open with every typed value when the save fails, and closes after one that works", async () => {
    const user = userEvent.setup();
    reply = (method) => (method === "POST" ? { status: 422, body: { message: "Not ready", code: "SHIFTS_NOT_READY" } } : envelope({}));
    const setDialog = renderDialog({ kind: "event-create", date: DATE });
    await user.type(screen.getByPlaceholderText(/Sprint Planning/), "Retro");
    await user.type(screen.getByPlaceholderText("Add any additional details..."), "Bring notes");
    await user.click(screen.getByRole("button", { name: "Create" }));
    await waitFor(() => expect(useToastStore.getState().toasts.map((t) => t.message)).toContain(
      "Company Settings is incomplete. Configure the working-hours fields in General settings before creating shifts.",
    ));
    expect(setDialog).not.toHaveBeenCalled();
    expect(screen.getByPlaceholderText(/Sprint Planning/)).toHaveValue("Retro");
    expect(screen.getByPlaceholderText("Add any additional details...")).toHaveValue("Bring notes");

    reply = () => envelope({ _id: "new" });
    await user.click(screen.getByRole("button", { name: "Create" }));
    await waitFor(() => expect(setDialog).toHaveBeenCalledWith(null));
    const body = sent().at(-1)?.json as Record<string, unknown>;
    expect(body).toMatchObject({ title: "Retro", description: "Bring notes", type: "meeting", user_id: "me", organizer_id: "me" });
  });

  it("asks which occurrences an edit of a repeating event applies to before sending", async () => {
    const user = userEvent.setup();
    const occurrence = "2026-03-10T09:30:00.000Z";
    renderDialog({
      kind: "event-edit",
      entry: entry({ id: `s1@${occurrence}`, seriesId: "s1", occurrenceStart: occurrence, recurring: true, rrule: "FREQ=DAILY" }),
    });
    await user.clear(screen.getByPlaceholderText(/Sprint Planning/));
    await user.type(screen.getByPlaceholderText(/Sprint Planning/), "Planning moved");
    await user.click(screen.getByRole("button", { name: "Save" }));
    expect(await screen.findByText("Edit recurring event")).toBeInTheDocument();
    expect(sent()).toHaveLength(0);
    await user.click(screen.getByRole("button", { name: "This event" }));
    await waitFor(() => expect(sent()).toHaveLength(1));
    const [patch] = sent();
    expect(patch?.method).toBe("PATCH");
    expect(patch?.path).toMatch(/\/events\/s1$/);
    expect(patch?.json).toMatchObject({ title: "Planning moved", scope: "this", occurrence_start: occurrence });
    expect(patch?.json).not.toHaveProperty("recurrence");
  });

  it("splits an edited event around a lunch break: the event keeps the first block, the rest is created", async () => {
    const user = userEvent.setup();
    const lunch = { startHour: 12, startMinute: 0, endHour: 12, endMinute: 30, label: "Lunch" };
    const band: ShiftBand = { id: "b1", date: DATE, startHour: 9, startMinute: 0, endHour: 17, endMinute: 30, name: "Day", color: "blue", employeeId: "me", breaks: [lunch] };
    const setDialog = renderDialog({ kind: "event-edit", entry: entry({ startHour: 9, startMinute: 0, endHour: 17, endMinute: 0 }) }, [], [band]);
    expect(screen.getByText("Break overlap detected")).toBeInTheDocument();
    await user.click(screen.getByRole("button", { name: "Save" }));
    await user.click(await screen.findByRole("button", { name: "Split into 2" }));
    await waitFor(() => expect(setDialog).toHaveBeenCalledWith(null));
    const [patch, post] = sent();
    const local = (iso: unknown) => new Date(String(iso)).toTimeString().slice(0, 5);
    const times = (r: typeof patch) => {
      const body = r?.json as Record<string, unknown>;
      return [r?.method, local(body.start_date), local(body.end_date)];
    };
    expect(sent()).toHaveLength(2);
    expect(patch?.path).toMatch(/\/events\/e1$/);
    expect(times(patch)).toEqual(["PATCH", "09:00", "12:00"]);
    expect(times(post)).toEqual(["POST", "12:30", "17:00"]);
  });

  it("does not make the blocks twice when a split that failed half-way is tried again", async () => {
    const user = userEvent.setup();
    const lunch = { startHour: 12, startMinute: 0, endHour: 12, endMinute: 30, label: "Lunch" };
    const band: ShiftBand = { id: "b1", date: DATE, startHour: 9, startMinute: 0, endHour: 17, endMinute: 30, name: "Day", color: "blue", employeeId: "me", breaks: [lunch] };
    let posts = 0;
    reply = (method) => {
      if (method !== "POST") return envelope({});
      posts += 1;
      return posts === 2 ? { status: 500, body: { message: "Service down" } } : envelope({ _id: `made-${posts}` });
    };
    const setDialog = renderDialog({ kind: "event-create", date: DATE }, [], [band]);
    await user.type(screen.getByPlaceholderText(/Sprint Planning/), "Workshop");
    await user.selectOptions(screen.getByLabelText("Start (h)"), "9");
    await user.selectOptions(screen.getByLabelText("End (h)"), "17");
    await user.click(screen.getByRole("button", { name: "Create" }));
    await user.click(await screen.findByRole("button", { name: "Split into 2" }));
    await waitFor(() => expect(useToastStore.getState().toasts.map((t) => t.message)).toContain("Failed to create event: Service down"));
    expect(setDialog).not.toHaveBeenCalled();

    await user.click(screen.getByRole("button", { name: "Create" }));
    await user.click(await screen.findByRole("button", { name: "Split into 2" }));
    await waitFor(() => expect(setDialog).toHaveBeenCalledWith(null));
    expect(sent().map((r) => `${r.method} ${r.path.replace(/^.*\/api\/v1/, "")}`)).toEqual(["POST /events", "POST /events", "PATCH /events/made-1", "POST /events"]);
  });

  it("links a task event to a project's task and subtask: the ids of project and task are sent, the subtask fills the title", async () => {
    const user = userEvent.setup();
    const lists: Record<string, unknown[]> = {
      "/projects": [{ _id: "p1", name: "Checkout", client_id: "c1", client_name: "Northwind", status_id: "s1", status_details: { name: "In Progress", order: 1 } }],
      "/project-statuses": [{ _id: "s1", name: "In Progress", order: 1, is_system: true }],
      "/tasks": [{ _id: "t1", title: "Payment form", project_id: "p1" }, { _id: "t2", title: "Elsewhere", project_id: "p9" }],
      "/subtasks": [{ _id: "st1", title: "Card field states", task_id: "t1" }],
    };
    reply = (method, path) => (method === "GET" ? envelope(lists[path.split("?")[0]!] ?? []) : envelope({ _id: "new" }));
    renderDialog({ kind: "event-create", date: DATE });
    await user.click(screen.getByRole("button", { name: /Task/ }));
    await user.click(screen.getByRole("button", { name: /Standalone task/ }));
    await user.click(await screen.findByRole("option", { name: "Checkout" }));
    const taskSelect = screen.getByRole("combobox", { name: "Select task..." });
    expect(screen.getAllByRole("option").map((o) => o.textContent)).toContain("Payment form");
    expect(screen.queryByRole("option", { name: "Elsewhere" })).toBeNull();
    await user.selectOptions(taskSelect, "t1");
    expect(screen.getByPlaceholderText("Auto-filled from task selection")).toHaveValue("Payment form");
    await user.selectOptions(screen.getByRole("combobox", { name: "Subtask (optional)" }), "st1");
    expect(screen.getByPlaceholderText("Auto-filled from task selection")).toHaveValue("Card field states");
    await user.click(screen.getByRole("button", { name: "Create" }));
    await waitFor(() => expect(sent()).toHaveLength(1));
    const body = sent()[0]?.json as Record<string, unknown>;
    expect(body).toMatchObject({ type: "task", title: "Card field states", project_id: "p1", task_id: "t1" });
    expect(body).not.toHaveProperty("subtask_id");
  });
});
