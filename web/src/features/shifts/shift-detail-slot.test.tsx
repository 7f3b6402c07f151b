import { screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

import type { FakeReply } from "../../api/testing/fake-http";
import { buildShiftList, buildTemplateView } from "../../domains/shifts/shift-views";
import { parseDay } from "../../domains/shifts/shift-time";
import { fakeHttpEachTest } from "../../test/fake-http-each-test";
import "../../test/cleanup";
import { renderWithQueries } from "../../test/render-with-queries";
import { loadTestTranslations } from "../../test/test-i18n";
import { sendWindowEvent } from "../../windows/window-events";
import { ShiftDetailSlot } from "./shift-detail-slot";

vi.mock("../../windows/window-events", () => ({ sendWindowEvent: vi.fn() }));
vi.setConfig({ testTimeout: 20_000 });
beforeAll(() => loadTestTranslations("en"));

let reply: FakeReply;
const http = fakeHttpEachTest(() => reply);
beforeEach(() => {
  reply = { status: 200, body: { data: {} } };
  vi.mocked(sendWindowEvent).mockClear();
});

const t = (key: string) => key;
const template = buildTemplateView({ _id: "day", name: "Day", startTime: "09:00", endTime: "17:00", break_duration_minutes: 30, breaks: [{ start_time: "12:45", duration_minutes: 30, label: "Lunch" }] });
const shifts = buildShiftList({
  shifts: [{ id: "s1", employeeId: "ana", templateId: "day", date: "2026-03-10", status: "scheduled", notes: "Front desk" }],
  templates: [template], employeeNames: new Map([["ana", "Ana Petrova"]]), today: parseDay("2026-03-01") as Date, t,
});

function open(onDelete = vi.fn(), onClose = vi.fn()) {
  renderWithQueries(<ShiftDetailSlot shift={shifts[0]!} shifts={shifts} canEdit onClose={onClose} onDelete={onDelete} />);
  return { dialog: screen.getByRole("dialog"), onDelete, onClose };
}
const patches = () => http.requests.filter((r) => r.method === "PATCH");

describe("saving a shift's detail", () => {
  it("sends an edited status alone, tells the other windows and leaves edit mode", async () => {
    const { dialog } = open();
    await userEvent.click(within(dialog).getByRole("button", { name: "Edit shift" }));
    await userEvent.click(within(dialog).getByLabelText("Status"));
    await userEvent.click(await screen.findByRole("option", { name: "Completed" }));
    await userEvent.click(within(dialog).getByRole("button", { name: "Save" }));
    await screen.findByTestId("shift-detail-view");
    expect(patches().map((r) => [r.path.replace(/^.*\/api\/v1/, ""), r.json])).toEqual([["/assigned-shifts/s1", { status: "completed" }]]);
    expect(sendWindowEvent).toHaveBeenCalledWith("shifts-changed", null);
  });

  it("sends nothing when nothing changed, and still tells the other windows", async () => {
    const { dialog } = open();
    await userEvent.click(within(dialog).getByRole("button", { name: "Edit shift" }));
    await userEvent.click(within(dialog).getByRole("button", { name: "Save" }));
    await screen.findByTestId("shift-detail-view");
    expect(patches()).toEqual([]);
    expect(sendWindowEvent).toHaveBeenCalledTimes(1);
  });

  it("keeps the edit and every value when the service refuses", async () => {
    reply = { status: 500, body: { message: "Database down" } };
    const { dialog } = open();
    await userEvent.click(within(dialog).getByRole("button", { name: "Edit shift" }));
    const notes = within(dialog).getByLabelText("Notes");
    await userEvent.clear(notes);
    await userEvent.type(notes, "Swap with Nikola");
    await userEvent.click(within(dialog).getByRole("button", { name: "Add Break" }));
    await userEvent.click(within(dialog).getByRole("button", { name: "Save" }));
    await vi.waitFor(() => expect(patches()).toHaveLength(1));
    await vi.waitFor(() => expect(within(dialog).getByRole("button", { name: "Save" })).toBeEnabled());
    expect(within(dialog).getByLabelText("Notes")).toHaveValue("Swap with Nikola");
    expect(within(dialog).getByText("Breaks (2)")).toBeInTheDocument();
    expect(sendWindowEvent).not.toHaveBeenCalled();
  });
});

describe("deleting from the detail", () => {
  it("asks once inline, then hands the id over and closes", async () => {
    const { dialog, onDelete, onClose } = open();
    await userEvent.click(within(dialog).getByRole("button", { name: "Delete" }));
    expect(onDelete).not.toHaveBeenCalled();
    const confirm = within(dialog).getByRole("group", { name: "Confirm delete?" });
    await userEvent.click(within(confirm).getByRole("button", { name: "Delete" }));
    expect(onDelete).toHaveBeenCalledWith("s1");
    expect(onClose).toHaveBeenCalled();
  });

  it("offers neither edit nor delete to those who may not change shifts", () => {
    renderWithQueries(<ShiftDetailSlot shift={shifts[0]!} shifts={shifts} canEdit={false} onClose={vi.fn()} onDelete={vi.fn()} />);
    expect(screen.queryByRole("button", { name: "Edit shift" })).toBeNull();
    expect(screen.queryByRole("button", { name: "Delete" })).toBeNull();
    expect(screen.getByText("Front desk")).toBeInTheDocument();
  });
});
