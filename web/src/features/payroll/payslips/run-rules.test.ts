import { describe, expect, it } from "vitest";

import { coveringRun, newRunOf, PAYROLL_RUN_NEXT_ACTIONS, unfinishedRun } from "./run-rules";

describe("payroll run rules", () => {
  it("names May 2025's run and its period", () => {
    expect(newRunOf(2025, 4, () => "May 2025 Payroll")).toEqual({ name: "May 2025 Payroll", period_start: "2025-05-01", period_end: "2025-05-31", pay_date: "2025-05-31", status: "draft" });
    expect(newRunOf(2024, 1).period_end).toBe("2024-02-29");
  });

  it.each([
    ["draft", "Approve", "approved", "advance"],
    ["processing", "Approve", "approved", "advance"],
    ["approved", "Mark as Paid", "paid", "finalize"],
  ])("a %s run offers its next step", (status, _label, next, gate) => expect(PAYROLL_RUN_NEXT_ACTIONS[status]).toMatchObject({ next, gate }));

  it("finds a run that covers the period, leaving cancelled ones out", () => {
    const runs = [
      { id: "r1", status: "cancelled", period_start: "2025-05-01", period_end: "2025-05-31" },
      { id: "r2", status: "paid", period_start: "2025-04-01", period_end: "2025-04-30" },
    ];
    expect(coveringRun(runs, "2025-05-01", "2025-05-31")).toBeUndefined();
    expect(coveringRun(runs, "2025-04-01", "2025-04-30")?.id).toBe("r2");
  });

  it.each([
    ["no summary", { status: "draft" }, 0, 3, true],
    ["fewer payslips than employees", { status: "draft", summary: { total_employees: 3 } }, 2, 3, true],
    ["complete", { status: "draft", summary: { total_employees: 3 } }, 3, 3, false],
    ["an approved run is never offered", { status: "approved" }, 0, 3, false],
  ])("a run with %s", (_name, run, held, eligible, want) => expect(unfinishedRun({ id: "r", ...run }, held, eligible)).toBe(want));
});
