import { fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { beforeAll, describe, expect, it, vi } from "vitest";

import "../../../test/cleanup";
import { loadTestTranslations } from "../../../test/test-i18n";
import { buildLeaveByEmployee } from "../page-records";
import { EMPTY_SHIFTS_CONTEXT, ShiftsPageContext, type ShiftsPageContextValue } from "../shifts-page-context";
import { parseDay } from "../shift-time";
import { buildShiftList, buildTemplateView } from "../shift-views";
import { AssignShiftsDialog, type AssignShiftsDialogProps } from "./assign-shifts-dialog";

vi.setConfig({ testTimeout: 20_000 });
beforeAll(() => loadTestTranslations("en"));

const templates = [buildTemplateView({ _id: "day", name: "Day", startTime: "09:00", endTime: "17:00" }), buildTemplateView({ _id: "night", name: "Night", startTime: "22:00", endTime: "06:00" })];
// Monday's night leaves three hours' rest before a Tuesday 09:00 start; Tuesday already holds a day shift.
const shifts = buildShiftList({
  shifts: [
    { id: "n1", employeeId: "ana", templateId: "night", date: "2026-03-02" },
    { id: "d1", employeeId: "ana", templateId: "day", date: "2026-03-03" },
  ],
  templates, employeeNames: new Map([["ana", "Ana Petrova"]]), today: parseDay("2026-03-01") as Date, t: (k: string) => k,
});
const ana = { id: "ana", name: "Ana Petrova", team_id: "t" };

function open(more: Partial<AssignShiftsDialogProps> = {}, context: Partial<ShiftsPageContextValue> = {}) {
  const onAssign = vi.fn(async () => true);
  const onClose = vi.fn();
  const value: ShiftsPageContextValue = { ...EMPTY_SHIFTS_CONTEXT, currentUserId: "me", currentUserName: "Me Myself", allEmployees: [ana], teams: [{ id: "t", name: "Team", members: [ana] }], ...context };
  render(
    <ShiftsPageContext.Provider value={value}>
      <AssignShiftsDialog onClose={onClose} onAssign={onAssign} templates={templates} existingShifts={shifts} tier="owner" preselectedEmpId="ana" preselectedDate="2026-03-03" requiresApproval={false} {...more} />
    </ShiftsPageContext.Provider>,
  );
  return { onAssign, onClose, dialog: screen.getAllByRole("dialog")[0]! };
}

describe("AssignShiftsDialog", () => {
  it.each([
    ["replacing", "Replace existing shifts", true],
    ["adding alongside", "Add alongside existing shifts", false],
  ])("asks about the existing shift, then checks the rest period when %s", async (_name, choice, replace) => {
    const { onAssign, onClose, dialog } = open();
    expect(within(dialog).getByText("Ana Petrova already has shifts on 2026-03-03 — they will be replaced")).toBeTruthy();
    fireEvent.click(within(dialog).getByRole("button", { name: "Assign (1 x 1)" }));
    const ask = screen.getByRole("dialog", { name: "Existing Shifts Found" });
    expect(within(ask).getByText("1 existing shift(s) found on the selected dates. What would you like to do?")).toBeTruthy();
    fireEvent.click(within(ask).getByRole("button", { name: choice }));
    const warning = screen.getByRole("alertdialog", { name: "Rest Period Warning" });
    expect(warning.textContent).toContain("• Ana Petrova on Mar 3 — only 3h rest after previous shift (10 PM - 6 AM on Mar 2)");
    fireEvent.click(within(warning).getByRole("button", { name: "Assign Anyway" }));
    await waitFor(() => expect(onClose).toHaveBeenCalled());
    expect(onAssign).toHaveBeenCalledWith({ templateId: "day", employeeIds: ["ana"], dates: ["2026-03-03"], notes: "", replace });
  });

  it("holds the assignment until the leave conflict is acknowledged, and again after the days change", () => {
    const leave = buildLeaveByEmployee([{ employee_id: "ana", requested_dates: ["2026-03-05"] }], [], new Map());
    const { dialog } = open({ existingShifts: [] }, { leaveByEmployee: leave });
    fireEvent.click(dialog.querySelector("[data-day='2026-03-05']")!);
    const assign = within(dialog).getByRole("button", { name: "Assign (1 x 2)" }) as HTMLButtonElement;
    expect(within(dialog).getByText("Ana Petrova has approved leave on 2026-03-05 — leave will be removed when shift is assigned")).toBeTruthy();
    expect(assign.disabled).toBe(true);
    const ack = within(dialog).getByRole("checkbox", { name: "I understand this creates a scheduling conflict" });
    fireEvent.click(ack);
    expect(assign.disabled).toBe(false);
    fireEvent.click(dialog.querySelector("[data-day='2026-03-04']")!);
    expect((within(dialog).getByRole("button", { name: "Assign (1 x 3)" }) as HTMLButtonElement).disabled).toBe(true);
  });

  it("stays open with its choices when the assignment fails", async () => {
    const { onAssign, onClose, dialog } = open({ existingShifts: [], onAssign: vi.fn(async () => false) });
    fireEvent.click(within(dialog).getByRole("button", { name: "Assign (1 x 1)" }));
    await waitFor(() => expect(within(dialog).getByRole("button", { name: "Assign (1 x 1)" })).toBeTruthy());
    expect(onClose).not.toHaveBeenCalled();
    expect(onAssign).not.toHaveBeenCalled();
  });

  it("reads the request label when approval is required, and speaks of the user when nobody is chosen", () => {
    const { dialog } = open({ requiresApproval: true, requestLabel: "Request Shift Assignment", preselectedEmpId: "", existingShifts: [] });
    expect(within(dialog).getByRole("button", { name: "Request Shift Assignment" })).toBeTruthy();
    expect(within(dialog).getByText("Employees (0 selected)")).toBeTruthy();
    fireEvent.click(within(dialog).getByTestId("quick-assign"));
    expect(within(dialog).getByText("Me Myself is included - click to remove")).toBeTruthy();
  });
});
