import { describe, expect, it } from "vitest";

import { lastTwelveMonths, monthsPayslip, salaryLines } from "./my-payroll-figures";

describe("my payroll figures", () => {
  it("takes the month's latest payslip, the service's first on a tie", () => {
    const slips = [
      { id: "a", period_start: "2025-03-01" },
      { id: "b", period_start: "2025-03-15" },
      { id: "c", period_start: "2025-03-15" },
      { id: "d", period_start: "2025-04-01" },
    ];
    expect(monthsPayslip(slips, 2025, 2)?.id).toBe("b");
    expect(monthsPayslip(slips, 2025, 5)).toBeNull();
  });

  it("falls back to the employee's salary in a month without a payslip", () => {
    expect(salaryLines(null, { id: "e", base_salary: 3520 })).toMatchObject({ base: 3520, hourly: 20, gross: 0, net: 0 });
    expect(salaryLines({ id: "p", base_salary: 20, hourly_rate: 20 } as never, { id: "e", base_salary: 3520 })).toMatchObject({ base: 20, hourly: 20 });
  });

  it("covers the twelve months ending with the current one, oldest first", () => {
    const bars = lastTwelveMonths([{ id: "p", period_start: "2025-03-01", gross_salary: 3000, total_premium_pay: 200, additional_pay: 100, net_salary: 2500, total_deductions: 500 } as never], new Date(2025, 5, 10), (d) => `${d.getFullYear()}-${d.getMonth() + 1}`);
    expect(bars).toHaveLength(12);
    expect(bars[0]!.label).toBe("2024-7");
    expect(bars[11]!.label).toBe("2025-6");
    expect(bars[8]).toEqual({ label: "2025-3", base: 2700, premium: 300, deductions: 500, net: 2500 });
  });
});
