import { describe, expect, it } from "vitest";

import { drawPayslipPdf, payslipFileName, type PayslipPdfInput, type PayslipPdfWriter } from "./payslip-pdf";

type Call = [string, ...unknown[]];

function recorder(): { doc: PayslipPdfWriter; calls: Call[]; texts: () => { text: string; x: number; y: number; page: number; rgb: unknown }[] } {
  const calls: Call[] = [];
  const doc = new Proxy({} as PayslipPdfWriter, {
    get: (_t, name: string) => (...args: unknown[]) => {
      calls.push([name, ...args]);
    },
  });
  const texts = () => {
    let page = 1;
    let rgb: unknown = null;
    const out: { text: string; x: number; y: number; page: number; rgb: unknown }[] = [];
    for (const [name, ...args] of calls) {
      if (name === "addPage") page += 1;
      if (name === "setTextColor") rgb = args;
      if (name === "text") out.push({ text: args[0] as string, x: args[1] as number, y: args[2] as number, page, rgb });
    }
    return out;
  };
  return { doc, calls, texts };
}

const BASE: PayslipPdfInput = {
  employeeName: "Ana Petrova",
  employeeEmail: "ana@fernhill.test",
  periodStart: "2025-03-01",
  currency: "EUR",
  base: 3520,
  hourlyRate: 20,
  gross: 3200,
  net: 2880,
  premium: 0,
  additional: 0,
  totalDeductions: 320,
  premiumItems: [{ name: "Unpaid Leave Deduction", hours: 16, rate: null, amount: -320 }],
  deductionItems: [],
  today: new Date(2025, 3, 2),
};

describe("the payslip PDF", () => {
  it("lays out the title, earnings, deductions and net at their places", () => {
    const { doc, texts } = recorder();
    drawPayslipPdf(doc, BASE);
    const t = texts();
    expect(t[0]).toMatchObject({ text: "Payslip — March 2025", x: 20, y: 20 });
    expect(t[1]).toMatchObject({ text: "Ana Petrova  ·  ana@fernhill.test", x: 20, y: 27 });
    expect(t.slice(2, 5).map((x) => [x.text, x.y])).toEqual([["EARNINGS", 41], ["Base Salary", 47], ["€3,520.00", 47]]);
    // No premium or additional pay: the premium section is left out.
    expect(t.some((x) => x.text === "PREMIUM PAY")).toBe(false);
    const total = t.find((x) => x.text === "-€320.00");
    expect(total?.rgb).toEqual([181, 107, 91]);
    expect(t.find((x) => x.text === "Total Deductions")).toBeDefined();
    expect(t.find((x) => x.text === "€2,880.00")).toMatchObject({ x: 186, rgb: [90, 162, 154] });
    expect(t.at(-1)).toMatchObject({ text: "Generated on April 2, 2025  ·  Corvane", x: 105 });
  });

  it("shows a negative premium item without a plus sign", () => {
    const { doc, texts } = recorder();
    drawPayslipPdf(doc, { ...BASE, premium: 100 });
    expect(texts().find((x) => x.text.startsWith("Unpaid Leave"))?.text).toBe("Unpaid Leave Deduction (16h)");
    expect(texts().some((x) => x.text === "€-320.00")).toBe(true);
  });

  it("flows a long payslip onto a second page", () => {
    const { doc, calls, texts } = recorder();
    const deductionItems = Array.from({ length: 40 }, (_, i) => ({ name: `Levy ${i + 1}`, code: `L${i + 1}`, amount: 5, preTax: false }));
    drawPayslipPdf(doc, { ...BASE, deductionItems });
    expect(calls.filter(([n]) => n === "addPage")).toHaveLength(1);
    const t = texts();
    expect(Math.max(...t.map((x) => x.y))).toBeLessThanOrEqual(277 + 5);
    expect(t.find((x) => x.text === "Levy 40 (L40)")?.page).toBe(2);
    expect(t.find((x) => x.text === "Net Salary")?.page).toBe(2);
  });

  it.each([
    ["Ana  Maria  Petrova", "2025-03-01", "Payslip-Ana-Maria-Petrova-2025-03.pdf"],
    ["../../etc/pass:wd", "2025-03-01", "Payslip-.etcpasswd-2025-03.pdf"],
    ["", undefined, "Payslip-employee-payslip.pdf"],
  ])("names the file of %j %s as %s", (name, start, want) => expect(payslipFileName(name, start)).toBe(want));
});
