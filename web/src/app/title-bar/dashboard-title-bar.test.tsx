import { act, fireEvent, screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

import { fakeHttpEachTest } from "../../test/fake-http-each-test";
import { listPage, type FakeReply } from "../../api/testing/fake-http";
import "../../test/cleanup";
import { loadTestTranslations } from "../../test/test-i18n";
import { emit, registerBrowserCommand } from "../../native/bridge";
import { SIGNED_OUT, useAuthStore } from "../../stores/auth-store";
import { buildEmployeeCopy } from "../../stores/employee-copy";
import { DashboardTitleBar } from "./dashboard-title-bar";
import { localDateText } from "./local-day";
import { renderWithQueries } from "../../test/render-with-queries";

vi.setConfig({ testTimeout: 20_000 });
beforeAll(() => loadTestTranslations("en"));

const TODAY = localDateText(new Date());
const list = (items: unknown[]): FakeReply => listPage(items, 1, 100, items.length);

fakeHttpEachTest((r) => list(data[r.path.replace(/^.*\/api\/v1/, "")] ?? []));
let data: Record<string, unknown[]>;
let windowCalls: string[];
let undo: Array<() => void>;

beforeEach(() => {
  data = {};
  windowCalls = [];
  undo = ["minimize", "toggle_maximize", "close", "start_dragging"].map((cmd) =>
    registerBrowserCommand(`plugin:window|${cmd}`, () => {
      windowCalls.push(cmd);
      return null;
    }),
  );
  undo.push(registerBrowserCommand("plugin:window|is_maximized", () => true));
  useAuthStore.setState({ isAuthenticated: true, employee: buildEmployeeCopy({ id: "me", name: "Ana Petrova", access_level: 5 }) });
});

afterEach(() => {
  undo.forEach((u) => u());
  useAuthStore.setState(SIGNED_OUT);
});

function renderBar() {
  return renderWithQueries(<DashboardTitleBar />, { queries: { staleTime: Infinity } });
}

const dayShift = { _id: "tpl", name: "Day shift", startTime: "09:00", endTime: "17:30", breaks: [{ start_time: "12:30", duration_minutes: 30, label: "Lunch" }] };

describe("DashboardTitleBar", () => {
  it("shows today's shift as a timeline with the employee's own events and the breaks", async () => {
    data["/shift-templates"] = [dayShift];
    data["/assigned-shifts"] = [{ _id: "s1", employeeId: "me", templateId: "tpl", date: TODAY }];
    data["/events"] = [
      { _id: "e1", title: "Design review", type: "meeting", start_date: `${TODAY}T10:00:00`, end_date: `${TODAY}T11:00:00`, attendee_ids: ["me"] },
      { _id: "e2", title: "Someone else's", type: "meeting", start_date: `${TODAY}T14:00:00`, user_id: "other" },
    ];
    renderBar();
    expect(await screen.findByText("Day shift")).toBeInTheDocument();
    const timeline = screen.getByRole("group", { name: "09:00–17:30" });
    expect(within(timeline).getByLabelText("Design review — 10:00–11:00")).toBeInTheDocument();
    expect(within(timeline).getByLabelText("Lunch — 12:30–13:00")).toBeInTheDocument();
    expect(within(timeline).queryByLabelText(/Someone else's/)).toBeNull();
    // The times are on the timeline, so the detail text is left out.
    expect(screen.queryByText("09:00 - 17:30")).toBeNull();

    // The wheel zooms in and a shift change would bring the whole day back.
    vi.spyOn(timeline, "getBoundingClientRect").mockReturnValue({ left: 0, width: 1440, top: 0, height: 32, right: 1440, bottom: 32, x: 0, y: 0, toJSON: () => ({}) });
    expect(timeline.dataset.view).toBe("0-1440");
    fireEvent.wheel(timeline, { deltaY: -5000, clientX: 600 });
    expect(timeline.dataset.view).toBe("575-635");
  });

  it("an overnight shift shows its times as text and no timeline", async () => {
    data["/shift-templates"] = [{ _id: "tpl-n", name: "Night shift", startTime: "22:00", endTime: "06:00" }];
    data["/assigned-shifts"] = [{ _id: "s1", templateId: "tpl-n" }];
    renderBar();
    expect(await screen.findByText("Night shift")).toBeInTheDocument();
    expect(screen.getByText("22:00 - 06:00")).toBeInTheDocument();
    expect(screen.queryByTestId("shift-timeline")).toBeNull();
  });

  it("a holiday wins over an approved leave on the same day", async () => {
    data["/company-holidays"] = [{ _id: "h", name: "Founders' Day", date: TODAY }];
    data["/time-off-requests"] = [{ _id: "r", status: "approved", requested_dates: [TODAY], leave_type_name: "Vacation" }];
    renderBar();
    expect(await screen.findByText("Founders' Day")).toBeInTheDocument();
    expect(screen.getByTestId("day-status")).toHaveAttribute("data-day", "holiday");
  });

  it("mirrors the timer only while the bar is collapsed or hidden", async () => {
    renderBar();
    expect(await screen.findByText("Off Day")).toBeInTheDocument();
    await act(() => emit("timer-update", { activityState: "productive", elapsedSeconds: 3725, isRunning: true }));
    expect(screen.queryByRole("timer")).toBeNull();
    await act(() => emit("timer-collapsed", { collapsed: true }));
    expect(screen.getByRole("timer")).toHaveTextContent("01:02:05");
    await act(() => emit("timer-collapsed", { collapsed: false }));
    expect(screen.queryByRole("timer")).toBeNull();
    await act(() => emit("timer-auto-hide", { hide: true }));
    await act(() => emit("timer-update", { activityState: "break", elapsedSeconds: 10, isRunning: true }));
    expect(screen.getByRole("timer")).toHaveTextContent("00:00:10");
  });

  it("window buttons: minimise, restore for a maximised window, close; the bar itself drags", async () => {
    renderBar();
    await userEvent.click(screen.getByRole("button", { name: "Minimize" }));
    await userEvent.click(await screen.findByRole("button", { name: "Restore" }));
    await userEvent.click(screen.getByRole("button", { name: "Close" }));
    fireEvent.mouseDown(screen.getByText("Corvane"), { button: 0 });
    expect(windowCalls).toEqual(["minimize", "toggle_maximize", "close", "start_dragging"]);
  });
});
