import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { format } from "date-fns";
import { beforeAll, describe, expect, it, vi } from "vitest";

import "../../../test/cleanup";
import { loadTestTranslations } from "../../../test/test-i18n";
import { buildLeaveTypeMap } from "../page-records";
import { EMPTY_SHIFTS_CONTEXT, ShiftsPageContext, type ShiftsPageContextValue } from "../shifts-page-context";
import type { ShiftView } from "../shift-views";
import { TimeOffRequestDialog, type TimeOffRequestDialogProps } from "./time-off-dialog";

vi.setConfig({ testTimeout: 20_000 });
beforeAll(() => loadTestTranslations("en"));

const today = format(new Date(), "yyyy-MM-dd");
const types = buildLeaveTypeMap([
  { _id: "a", code: "ANNUAL", name: "Annual leave", category: "annual", is_paid: true, default_days_per_year: 20 },
  { _id: "x", name: "Study leave", category: "study" },
]);

function open(more: Partial<TimeOffRequestDialogProps> = {}) {
  const onFile = vi.fn(async () => false);
  const value: ShiftsPageContextValue = { ...EMPTY_SHIFTS_CONTEXT, currentUserId: "me", currentUserName: "Mira Stone", allEmployees: [{ id: "me", name: "Mira Stone", team_id: "t" }], leaveTypeMap: types };
  render(
    <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false, enabled: false } } })}>
      <ShiftsPageContext.Provider value={value}>
        <TimeOffRequestDialog onClose={vi.fn()} onFile={onFile} sending={false} existingShifts={[]} canAssignShifts={false} manageableEmployeeIds={null} {...more} />
      </ShiftsPageContext.Provider>
    </QueryClientProvider>,
  );
  return { onFile, dialog: screen.getByRole("dialog", { name: "Request Time Off" }) };
}

describe("TimeOffRequestDialog", () => {
  it("files a member's own pending request, offers no type without a code, and keeps its choices when filing fails", async () => {
    const { onFile, dialog } = open({ existingShifts: [{ id: "s", employee_id: "me", date: today, status: "scheduled", start_time: "09:00", end_time: "17:00", template_name: "Day" } as ShiftView] });
    expect(within(dialog).getByText("Mira Stone")).toBeTruthy();
    expect(within(dialog).queryByText("Auto-approve")).toBeNull();
    fireEvent.click(within(dialog).getByTestId("leave-type-choice"));
    expect(screen.getAllByRole("option").map((o) => o.textContent)).toEqual(["Annual leavePaid · 20d/yr"]);
    fireEvent.click(screen.getByRole("option"));
    fireEvent.click(dialog.querySelector(`[data-day='${today}']`)!);
    // The note speaks of approval: nothing is removed while the request is pending.
    expect(within(dialog).getByTestId("shifts-removed-note")).toBeTruthy();
    expect(within(dialog).getByTestId("time-off-summary").textContent).toBe("Mira Stone — 1 day off (Annual leave) — pending approval");
    fireEvent.click(within(dialog).getByRole("button", { name: "Submit Request" }));
    await waitFor(() => expect(onFile).toHaveBeenCalledTimes(1));
    expect(onFile.mock.calls[0]).toMatchObject([{ employeeId: "me", days: [today], autoApprove: false, type: { code: "ANNUAL" } }]);
    expect(within(dialog).getByTestId("time-off-summary")).toBeTruthy();
  });

  it("starts a manager on auto-approve and records the leave as approved", () => {
    const { dialog } = open({ canAssignShifts: true });
    expect(within(dialog).getByRole("button", { name: "Approve & Record" })).toBeTruthy();
    fireEvent.click(within(dialog).getByRole("switch", { name: "Auto-approve" }));
    expect(within(dialog).getByRole("button", { name: "Submit Request" })).toBeTruthy();
  });
});
