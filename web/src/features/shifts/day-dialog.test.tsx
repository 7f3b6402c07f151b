import { render, screen, within } from "@testing-library/react";
import type { ReactNode } from "react";
import { beforeAll, describe, expect, it, vi } from "vitest";

import "../../test/cleanup";
import { loadTestTranslations } from "../../test/test-i18n";
import { buildLeaveByEmployee } from "../../domains/shifts/page-records";
import { EMPTY_SHIFTS_CONTEXT, ShiftsPageContext, type ShiftsPageContextValue } from "../../domains/shifts/shifts-page-context";
import { parseDay } from "../../domains/shifts/shift-time";
import { buildShiftList, buildTemplateView } from "../../domains/shifts/shift-views";
import { ShiftDayDetailDialog } from "./day-dialog";

vi.setConfig({ testTimeout: 20_000 });
beforeAll(() => loadTestTranslations("en"));

const t = (key: string) => key;
const templates = [buildTemplateView({ _id: "night", name: "Night", startTime: "22:00", endTime: "06:00" }), buildTemplateView({ _id: "day", name: "Day", startTime: "09:00", endTime: "17:00" })];
// Monday night runs on into Tuesday 2026-03-10, which also holds a day shift.
const shifts = buildShiftList({
  shifts: [
    { id: "n1", employeeId: "ana", templateId: "night", date: "2026-03-09" },
    { id: "d1", employeeId: "ana", templateId: "day", date: "2026-03-10" },
  ],
  templates, employeeNames: new Map([["ana", "Ana Petrova"]]), today: parseDay("2026-03-01") as Date, t,
});

function withContext(children: ReactNode, more: Partial<ShiftsPageContextValue> = {}) {
  const value: ShiftsPageContextValue = {
    ...EMPTY_SHIFTS_CONTEXT,
    currentUserId: "me",
    allEmployees: [{ id: "ana", name: "Ana Petrova", team_id: "t" }],
    holidays: [{ id: "h", name: "Liberation Day", date: "2026-03-03", category: "publicHoliday" }],
    ...more,
  };
  return <ShiftsPageContext.Provider value={value}>{children}</ShiftsPageContext.Provider>;
}

const noop = () => {};
const base = { shifts, canEdit: true, onClose: noop, onShiftClick: noop, onDeleteShift: noop, onAssignShift: noop, onTimeOff: noop };

describe("ShiftDayDetailDialog", () => {
  it("describes the user's empty Saturday", () => {
    render(withContext(<ShiftDayDetailDialog {...base} date={parseDay("2026-03-07") as Date} />));
    const dialog = screen.getByRole("dialog");
    expect(within(dialog).getByText("Weekend · 0 shifts")).toBeTruthy();
    expect(within(dialog).getByText("No shifts scheduled for this day.")).toBeTruthy();
  });

  it("names another employee's holiday and pending leave, with no conflict note and no removal", () => {
    const leave = buildLeaveByEmployee([], [{ employee_id: "ana", request_type: "vacation", requested_dates: ["2026-03-03"] }], new Map());
    const one = buildShiftList({ shifts: [{ id: "x", employeeId: "ana", templateId: "day", date: "2026-03-03" }], templates, employeeNames: new Map(), today: parseDay("2026-03-01") as Date, t });
    render(withContext(<ShiftDayDetailDialog {...base} shifts={one} employeeId="ana" onRemoveLeave={noop} date={parseDay("2026-03-03") as Date} />, { leaveByEmployee: leave }));
    const dialog = screen.getByRole("dialog");
    expect(within(dialog).getByText("Ana Petrova · Liberation Day · On leave — Vacation (pending) · 1 shift")).toBeTruthy();
    expect(within(dialog).queryByText(/conflict/)).toBeNull();
    expect(within(dialog).queryByRole("button", { name: "Remove leave" })).toBeNull();
  });

  it("counts a continuation out of the conflict note and gives it no delete button", () => {
    const leave = buildLeaveByEmployee([{ employee_id: "ana", requested_dates: ["2026-03-10"] }], [], new Map());
    const day = parseDay("2026-03-10") as Date;
    const { unmount } = render(withContext(<ShiftDayDetailDialog {...base} employeeId="ana" onRemoveLeave={noop} date={day} />, { leaveByEmployee: leave }));
    const dialog = screen.getByRole("dialog");
    expect(within(dialog).getByText("— 1 shift conflict")).toBeTruthy();
    expect(within(dialog).getAllByRole("button", { name: "Remove shift" })).toHaveLength(1);
    expect(within(dialog).getByRole("button", { name: "Remove leave" })).toBeTruthy();
    unmount();
    render(withContext(<ShiftDayDetailDialog {...base} employeeId="ana" date={day} />, { leaveByEmployee: leave }));
    expect(screen.queryByRole("button", { name: "Remove leave" })).toBeNull();
  });
});
