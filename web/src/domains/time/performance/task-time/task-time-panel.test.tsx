import { screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

import type { HoursMap, TimeEntry } from "../../../../api/records/time";
import { fakeHttpEachTest } from "../../../../test/fake-http-each-test";
import { envelope, type FakeRequest } from "../../../../api/testing/fake-http";
import { SIGNED_OUT, useAuthStore } from "../../../../stores/auth-store";
import { buildEmployeeCopy } from "../../../../stores/employee-copy";
import { useToastStore } from "../../../../ui/toast/toast-store";
import "../../../../test/cleanup";
import { renderWithQueries } from "../../../../test/render-with-queries";
import { loadTestTranslations } from "../../../../test/test-i18n";
import { TaskTimeAllocationDialog } from "../../task-time-allocation-dialog";
import { TaskTimePanel } from "./task-time-panel";

vi.setConfig({ testTimeout: 20_000 });
beforeAll(() => loadTestTranslations("en"));

const DAY = "2026-12-15";
const p = (duration: number, task_time: Record<string, number> = {}) => ({ productive: { duration, task_time } });
// Task A from 09:00 to 11:00 and again 14:00-15:00, one hour of a task that
// was deleted, and 30 minutes booked to nothing.
const dayHours = (): HoursMap => ({
  "9": p(3600, { A: 3600 }),
  "10": p(3600, { A: 1800 }),
  "14": p(3600, { A: 3600 }),
  "16": p(3600, { GONE: 3600 }),
});

type Service = {
  entries: TimeEntry[];
  breakdown: Record<string, unknown>;
  employee: Record<string, unknown>;
};
let service: Service;
const http = fakeHttpEachTest(handle);

const WORK: Record<string, unknown[]> = {
  tasks: [
    { _id: "A", title: "Checkout flow", project_id: "P", assignee_id: "emp", status_name: "In Progress", due_date: "2026-12-20" },
    { _id: "B", title: "Payment page", project_id: "P", assignee_id: "emp", status_name: "To Do", actual_hours: 3 },
    { _id: "C", title: "Old release", project_id: "P", assignee_id: "emp", status_name: "Done" },
    { _id: "D", title: "Someone else's", project_id: "P", assignee_id: "other", status_name: "To Do" },
  ],
  subtasks: [{ _id: "S", task_id: "A", title: "Card form", assignee_id: "emp", status_name: "To Do", due_date: "2026-12-16" }],
  projects: [{ _id: "P", name: "Web shop" }],
};

function handle(r: FakeRequest) {
  const resource = r.path.replace(/^\/api\/v1\//, "");
  if (resource === "time-entries") return envelope(service.entries.filter((e) => (e.date ?? "") >= (r.query.get("date_from") ?? "") && (e.date ?? "").slice(0, 10) <= (r.query.get("date_to") ?? "").slice(0, 10)));
  if (resource === "time-entries/attribution-breakdown") return envelope(service.breakdown);
  if (resource === "time-entries/bulk-hours") {
    for (const day of (r.json as { days: { date: string; hours: HoursMap }[] }).days) {
      service.entries = service.entries.map((e) => (e.date === day.date ? { ...e, hours: day.hours } : e));
    }
    return envelope({ updated: 1 });
  }
  if (resource === "employees/emp") return envelope(service.employee);
  if (r.method === "PATCH") return envelope({});
  return envelope(WORK[resource] ?? []);
}

beforeEach(() => {
  service = {
    entries: [{ _id: "te1", user_id: "emp", date: DAY, hours: dayHours() }],
    breakdown: { assigned: [], unassigned_minutes: 0, days: [] },
    employee: { _id: "emp", activity_status: "offline" },
  };
  useAuthStore.setState({ isAuthenticated: true, employee: buildEmployeeCopy({ id: "manager", name: "Mira" }) });
  useToastStore.setState({ toasts: [] });
});

afterEach(() => {
  useAuthStore.setState(SIGNED_OUT);
});

function renderWithClient(node: React.ReactNode) {
  return renderWithQueries(node);
}

const rows = (panel: HTMLElement) =>
  within(panel)
    .getAllByRole("listitem")
    .map((li) => [...li.querySelectorAll("p, span")].map((el) => el.textContent).join(" | "));
const bulkBodies = () => http.requests.filter((r) => r.path.endsWith("bulk-hours")).map((r) => r.json as { days: { date: string; hours: HoursMap }[] });
const toasts = () => useToastStore.getState().toasts.map((t) => t.message);

async function panel() {
  const section = await screen.findByRole("region", { name: "Task time" });
  await waitFor(() => expect(within(section).getAllByText("Checkout flow").length).toBeGreaterThan(0));
  return section;
}

describe("a day", () => {
  it("shows a block per run of hours, deleted entities and the unassigned time", async () => {
    renderWithClient(<TaskTimePanel date={DAY} userId="emp" />);
    const section = await panel();
    expect(within(section).getByText("Tue, Dec 15")).toBeInTheDocument();
    expect(rows(section)).toEqual([
      "Checkout flow | Web shop · 09:00 – 11:00 | 1h 30m",
      "Checkout flow | Web shop · 14:00 – 15:00 | 1h",
      "Deleted task | 16:00 – 17:00 | 1h",
      "Unassigned | Productive time not booked to a task | 30m",
    ]);
  });

  it("reassigns one block to another task, offering only the employee's other open work", async () => {
    const user = userEvent.setup();
    renderWithClient(<TaskTimePanel date={DAY} userId="emp" />);
    const section = await panel();
    await user.click(within(section).getAllByRole("button", { name: "Reassign" })[0]!);
    const dialog = await screen.findByRole("dialog", { name: "Reassign time" });
    const offered = (section: string) => within(within(dialog).getByRole("region", { name: section })).getAllByRole("button").map((b) => b.textContent);
    expect([offered("My tasks"), offered("My subtasks")]).toEqual([["Payment pageWeb shop"], ["Card formCheckout flow"]]);
    await user.type(within(dialog).getByRole("searchbox"), "card");
    expect(within(dialog).queryByText("Payment page")).not.toBeInTheDocument();
    await user.click(within(dialog).getByRole("button", { name: /Card form/ }));

    await waitFor(() => expect(toasts()).toEqual(["Task time updated"]));
    const [body] = bulkBodies();
    expect(body!.days.map((d) => d.date)).toEqual([DAY]);
    const hours = body!.days[0]!.hours;
    expect([hours["9"]!.productive, hours["10"]!.productive, hours["14"]!.productive!.task_time]).toEqual([
      { duration: 3600, source: "auto", subtask_time: { S: 3600 } },
      { duration: 3600, source: "auto", subtask_time: { S: 1800 } },
      { A: 3600 },
    ]);
    await waitFor(() => expect(rows(section)[0]).toBe("Checkout flow | Web shop · 14:00 – 15:00 | 1h"));
  });

  it("unassigns a block of a deleted task", async () => {
    const user = userEvent.setup();
    renderWithClient(<TaskTimePanel date={DAY} userId="emp" />);
    const section = await panel();
    const gone = within(section).getByText("Deleted task").closest("li")!;
    await user.click(within(gone).getByRole("button", { name: "Unassign" }));
    await waitFor(() => expect(toasts()).toEqual(["Task time updated"]));
    expect(bulkBodies()[0]!.days[0]!.hours["16"]!.productive).toEqual({ duration: 3600, source: "auto" });
  });

  it("holds every button back while a save runs", async () => {
    let release: () => void = () => undefined;
    const held = new Promise<void>((done) => (release = done));
    http.setHandler(async (r) => {
      if (r.path.endsWith("bulk-hours")) await held;
      return handle(r);
    });
    const user = userEvent.setup();
    renderWithClient(<TaskTimePanel date={DAY} userId="emp" />);
    const section = await panel();
    await user.click(within(section).getAllByRole("button", { name: "Unassign" })[1]!);
    await waitFor(() => expect(within(section).getAllByRole("button").every((b) => (b as HTMLButtonElement).disabled)).toBe(true));
    release();
    await waitFor(() => expect(toasts()).toEqual(["Task time updated"]));
    await waitFor(() => expect(within(section).getAllByRole("button").some((b) => (b as HTMLButtonElement).disabled)).toBe(false));
  });

  it("changes nothing for a colleague who is tracking right now", async () => {
    service.employee = { _id: "emp", activity_status: "productive" };
    const user = userEvent.setup();
    renderWithClient(<TaskTimePanel date={DAY} userId="emp" />);
    const section = await panel();
    await user.click(within(section).getAllByRole("button", { name: "Unassign" })[0]!);
    await waitFor(() => expect(toasts()).toHaveLength(1));
    expect(toasts()[0]).toMatch(/^This employee is tracking right now/);
    expect(bulkBodies()).toEqual([]);
  });

  it("is not shown without blocks and with less than a minute unassigned", async () => {
    service.entries = [{ _id: "te1", date: DAY, hours: { "9": p(59) } }];
    const { container } = renderWithClient(<TaskTimePanel date={DAY} userId="emp" />);
    await waitFor(() => expect(http.requests.some((r) => r.path.endsWith("/time-entries"))).toBe(true));
    expect(container).toBeEmptyDOMElement();
  });

  it("assigns unassigned time through the allocation dialog and clears the target's own hours", async () => {
    service.breakdown = { assigned: [], unassigned_minutes: 30, days: [{ date: DAY, unassigned_minutes: 30 }] };
    const user = userEvent.setup();
    renderWithClient(<TaskTimePanel date={DAY} userId="emp" />);
    const section = await panel();
    await user.click(within(section).getByRole("button", { name: "Assign" }));
    await user.click(within(await screen.findByRole("dialog", { name: "Assign time" })).getByRole("button", { name: /Payment page/ }));
    const dialog = await screen.findByRole("dialog", { name: "Allocate unassigned time" });
    expect(within(dialog).getByText("Book part of the unassigned pool to Payment page")).toBeInTheDocument();
    await waitFor(() => expect(within(dialog).getByLabelText("Minutes to allocate")).toHaveValue("30"));
    await user.click(within(dialog).getByRole("button", { name: "Allocate" }));
    await waitFor(() => expect(toasts()).toEqual(["30m allocated to Payment page"]));
    expect(bulkBodies()[0]!.days[0]!.hours["10"]!.productive!.task_time).toEqual({ A: 1800, B: 1800 });
    await waitFor(() =>
      expect(http.requests.filter((r) => r.method === "PATCH" && r.path.endsWith("/tasks/B")).map((r) => r.json)).toEqual([{ actual_hours: 0 }]),
    );
    expect(screen.queryByRole("dialog")).not.toBeInTheDocument();
  });
});

describe("a week", () => {
  beforeEach(() => {
    service.breakdown = {
      assigned: [
        { kind: "project", id: "P", minutes: 30, first_date: "2026-12-14", last_date: "2026-12-14" },
        { kind: "task", id: "A", minutes: 60, first_date: "2026-12-14", last_date: "2026-12-15" },
        { kind: "task", id: "B", minutes: 120, first_date: "2026-12-16", last_date: "2026-12-16" },
      ],
      unassigned_minutes: 45,
    };
  });

  it("lists one block per booked entity, larger first within a kind", async () => {
    renderWithClient(<TaskTimePanel date={DAY} userId="emp" period="week" />);
    const section = await panel();
    expect(within(section).getByText("Dec 14 – Dec 20 · Reassign and Unassign apply across the whole period")).toBeInTheDocument();
    expect(rows(section)).toEqual([
      "Payment page | Web shop · Wed, Dec 16 | 2h",
      "Checkout flow | Web shop · Dec 14 – Dec 15 | 1h",
      "Web shop | Project time · Mon, Dec 14 | 30m",
      "Unassigned | Productive time not booked to a task | 45m",
    ]);
  });

  it("reports that nothing is left when the time was moved elsewhere meanwhile", async () => {
    service.entries = [{ _id: "te0", date: "2026-12-16", hours: { "9": p(3600, { A: 3600 }) } }];
    const user = userEvent.setup();
    renderWithClient(<TaskTimePanel date={DAY} userId="emp" period="week" />);
    const section = await panel();
    const row = within(section).getByText("Payment page").closest("li")!;
    await user.click(within(row).getByRole("button", { name: "Unassign" }));
    await waitFor(() => expect(toasts()).toEqual(["That time was already assigned elsewhere — nothing left to take"]));
    expect(bulkBodies()).toEqual([]);
  });

  it("reassigns an entity on every day it still has time", async () => {
    service.entries = [
      { _id: "te0", date: "2026-12-14", hours: { "9": p(3600, { A: 600 }) } },
      { _id: "te1", date: "2026-12-15", hours: { "9": p(3600, { B: 600 }) } },
    ];
    const user = userEvent.setup();
    renderWithClient(<TaskTimePanel date={DAY} userId="emp" period="week" />);
    const section = await panel();
    const row = within(section).getByText("Checkout flow").closest("li")!;
    await user.click(within(row).getByRole("button", { name: "Reassign" }));
    await user.click(within(await screen.findByRole("dialog")).getByRole("button", { name: /Payment page/ }));
    await waitFor(() => expect(toasts()).toEqual(["Task time updated"]));
    const read = http.requests.find((r) => r.path.endsWith("/time-entries") && r.query.get("date_from") === "2026-12-14")!;
    expect(read.query.get("date_to")).toBe("2026-12-15T23:59:59.999Z");
    expect(bulkBodies()[0]!.days.map((d) => [d.date, d.hours["9"]!.productive!.task_time])).toEqual([["2026-12-14", { B: 600 }]]);
  });
});

describe("the allocation dialog", () => {
  const WEEK = [
    { date: "2026-12-14", unassigned_minutes: 45 },
    { date: "2026-12-15", unassigned_minutes: 60 },
  ];

  function openDialog(onAllocated = vi.fn()) {
    service.breakdown = { assigned: [], unassigned_minutes: 105, days: WEEK };
    renderWithClient(
      <TaskTimeAllocationDialog
        open
        onClose={() => undefined}
        userId="emp"
        dateFrom="2026-12-14"
        dateTo="2026-12-20"
        target={{ kind: "task", id: "B", title: "Payment page" }}
        onAllocated={onAllocated}
      />,
    );
    return screen.findByRole("dialog", { name: "Allocate unassigned time" });
  }

  it("proposes nothing for a week and spreads an amount from the newest day back", async () => {
    const user = userEvent.setup();
    const dialog = await openDialog();
    await within(dialog).findByText("1h 45m unassigned");
    expect(within(dialog).getByText("2026-12-14 – 2026-12-20")).toBeInTheDocument();
    expect(within(dialog).getByLabelText("Hours to allocate")).toHaveValue("");
    expect(within(dialog).getByRole("button", { name: "Allocate" })).toBeDisabled();
    await user.type(within(dialog).getByLabelText("Hours to allocate"), "1");
    await user.type(within(dialog).getByLabelText("Minutes to allocate"), "30");
    expect(within(dialog).getByLabelText("Minutes to take from Tue, Dec 15")).toHaveValue("60");
    expect(within(dialog).getByLabelText("Minutes to take from Mon, Dec 14")).toHaveValue("30");
    expect(within(dialog).getByText("1h 30m from 2 days")).toBeInTheDocument();
    await user.clear(within(dialog).getByLabelText("Minutes to allocate"));
    await user.type(within(dialog).getByLabelText("Minutes to allocate"), "75");
    expect(within(dialog).getByLabelText("Minutes to allocate")).toHaveValue("59");
    await user.clear(within(dialog).getByLabelText("Hours to allocate"));
    await user.type(within(dialog).getByLabelText("Hours to allocate"), "x");
    expect(within(dialog).getByText("59m from 1 day")).toBeInTheDocument();
  });

  it("holds back more than is free and writes a day's change back into the amount", async () => {
    const user = userEvent.setup();
    const dialog = await openDialog();
    await within(dialog).findByText("1h 45m unassigned");
    await user.type(within(dialog).getByLabelText("Hours to allocate"), "2");
    expect(within(dialog).getByRole("alert")).toHaveTextContent("That's more than the 1h 45m available");
    expect(within(dialog).getByRole("button", { name: "Allocate" })).toBeDisabled();
    const monday = within(dialog).getByLabelText("Minutes to take from Mon, Dec 14");
    await user.clear(monday);
    await user.type(monday, "99");
    expect(monday).toHaveValue("45");
    expect(within(dialog).getByLabelText("Hours to allocate")).toHaveValue("1");
    expect(within(dialog).getByLabelText("Minutes to allocate")).toHaveValue("45");
    expect(within(dialog).queryByRole("alert")).not.toBeInTheDocument();
  });

  it("saves nothing when the free time was booked elsewhere meanwhile", async () => {
    service.entries = [{ _id: "te1", date: "2026-12-15", hours: { "9": p(3600, { A: 3600 }) } }];
    const user = userEvent.setup();
    const onAllocated = vi.fn();
    const dialog = await openDialog(onAllocated);
    await within(dialog).findByText("1h 45m unassigned");
    await user.type(within(dialog).getByLabelText("Minutes to allocate"), "20");
    await user.click(within(dialog).getByRole("button", { name: "Allocate" }));
    await waitFor(() => expect(toasts()).toEqual(["That time was already assigned elsewhere — nothing left to take"]));
    expect(bulkBodies()).toEqual([]);
    expect(onAllocated).not.toHaveBeenCalled();
    expect(screen.getByRole("dialog")).toBeInTheDocument();
  });
});
