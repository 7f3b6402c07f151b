import { describe, expect, it } from "vitest";

import type { PayslipRecord } from "../../../domains/payroll/vocabulary";
import { costSplit } from "./cost-split";

const slip = (fields: Record<string, number>) => fields as unknown as PayslipRecord;

describe("the payroll cost split", () => {
  it.each([
    ["no payslips give no slice", [], []],
    [
      "base is gross less premium and additional pay",
      [slip({ gross_salary: 3000, total_premium_pay: 200, additional_pay: 100, total_deductions: 600, net_salary: 2400 })],
      [
        { key: "baseSalary", value: 2700 },
        { key: "premiumPay", value: 200 },
        { key: "deductions", value: 600 },
        { key: "netPay", value: 2400 },
      ],
    ],
    [
      "base is the whole gross when premium and additional pay reach it",
      [slip({ gross_salary: 300, total_premium_pay: 200, additional_pay: 100, net_salary: 300 })],
      [
        { key: "baseSalary", value: 300 },
        { key: "premiumPay", value: 200 },
        { key: "netPay", value: 300 },
      ],
    ],
    [
      "slices of several payslips add up and zero slices are left out",
      [slip({ gross_salary: 1000, net_salary: 800, total_deductions: 200 }), slip({ gross_salary: 500, net_salary: 500 })],
      [
        { key: "baseSalary", value: 1500 },
        { key: "deductions", value: 200 },
        { key: "netPay", value: 1300 },
      ],
    ],
  ])("%s", (_name, slips, want) => expect(costSplit(slips)).toEqual(want));
});
