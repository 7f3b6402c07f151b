import { describe, expect, it } from "vitest";

import { setDisplayCurrency } from "../../lib/money-currency";
import {
  assetFigures,
  assetItems,
  assetTotals,
  billFigures,
  billItems,
  categoryGroups,
  expenseItems,
  monthlyTrend,
  readyCount,
  totalsText,
  vendorBillTotals,
} from "./figures";
import {
  buildEmployeeNameMap,
  buildIdNameMap,
  defaultTaxRateOf,
  normalizeRecordList,
  statusForPayment,
  toCompanyAssetRow,
  toOperatingExpenseRow,
  toPaymentStatus,
  toVendorBillRow,
} from "./rows";

setDisplayCurrency("EUR");

const names = {
  clients: buildIdNameMap([{ id: "c1", name: "Harbor Foods" }]),
  projects: buildIdNameMap([{ _id: "p1", name: "Shop" }]),
  employees: buildEmployeeNameMap([{ _id: "e1", first_name: "Ada", last_name: "Lind" }, { id: "e2", name: "" }]),
  deletedClientLabel: "Deleted client",
};

describe("record lists and name maps", () => {
  it.each([
    [[{ _id: "a1" }], ["a1"]],
    [{ data: [{ id: 7 }] }, ["7"]],
    [{ rows: [] }, []],
    [null, []],
  ])("reads %j", (reply, ids) => {
    expect(normalizeRecordList(reply).map((r) => r.id)).toEqual(ids);
  });

  it("names employees by name or first and last name, leaving out the nameless", () => {
    expect([...names.employees]).toEqual([["e1", "Ada Lind"]]);
  });
});

describe("payment status and default tax rate", () => {
  it.each([
    ["paid", "settled"],
    ["approved", "scheduled"],
    ["overdue", "unpaid"],
    ["received", "unpaid"],
    ["draft", "unpaid"],
    [undefined, "unpaid"],
  ])("bill %s is %s", (status, payment) => expect(toPaymentStatus(status)).toBe(payment));

  it.each([
    ["settled", "paid"],
    ["scheduled", "approved"],
    ["unpaid", "received"],
  ] as const)("payment %s writes %s", (payment, status) => expect(statusForPayment(payment)).toBe(status));

  it.each([
    [[{ default_tax_rate: 9 }], 9],
    [{ data: [{ default_tax_rate: 0 }] }, 0],
    [{ default_tax_rate: null }, 20],
    [undefined, 20],
  ])("settings %j give %s", (data, rate) => expect(defaultTaxRateOf(data)).toBe(rate));
});

describe("row models", () => {
  it("fills a bare bill with its fallbacks and drops unknown projects", () => {
    const row = toVendorBillRow({ id: "abcdef123456", client_id: "gone", project_ids: ["p1", "p9"] }, names);
    expect(row).toMatchObject({ billNumber: "ABCDEF12", category: "Uncategorized", currency: "EUR", status: "draft", paymentStatus: "unpaid", clientName: "Deleted client", projectNames: ["Shop"], billingStatus: "unbilled" });
  });

  it("reads an expense's unknown reimbursement status as pending and names a departed employee Unknown", () => {
    const row = toOperatingExpenseRow({ id: "x", reimbursement_status: "weird", employee_id: "e9", is_system_generated: "yes" }, names);
    expect(row).toMatchObject({ approvalStatus: "pending", employeeName: "Unknown", isSystemGenerated: false });
  });

  it("values an asset without a current value at its price and names the holder", () => {
    expect(toCompanyAssetRow({ id: "a", purchase_price: 1000 }, names)).toMatchObject({ currentValue: 1000, assignedTo: "Unassigned", category: "Hardware", status: "active", clientName: "—" });
    expect(toCompanyAssetRow({ id: "a", assigned_to_employee: "e9" }, names).assignedTo).toBe("Unknown");
  });
});

describe("totals never add currencies under one symbol", () => {
  const bills = [
    toVendorBillRow({ id: "b1", amount: 100, vat_amount: 0, currency: "USD" }, names),
    toVendorBillRow({ id: "b2", amount: 100, vat_amount: 20, currency: "EUR" }, names),
  ];

  it("sums bills per currency in the order met", () => {
    const totals = vendorBillTotals(bills);
    expect([...totals.gross]).toEqual([["USD", 100], ["EUR", 120]]);
    expect(totalsText(bills, (b) => b.amount)).toBe("$100.00 + €100.00");
    expect(totalsText([] as { currency: string }[], () => 0)).toBe("€0.00");
  });

  it("adds in cents", () => {
    const rows = [0.1, 0.2].map((amount, i) => toOperatingExpenseRow({ id: `e${i}`, amount }, names));
    expect(totalsText(rows, (r) => r.amount)).toBe("€0.30");
  });

  it("gives asset depreciation per currency and retention over all", () => {
    const assets = [
      toCompanyAssetRow({ id: "a1", purchase_price: 1000, current_value: 600 }, names),
      toCompanyAssetRow({ id: "a2", purchase_price: 500, current_value: 400 }, names),
    ];
    const totals = assetTotals(assets);
    expect([...totals.current]).toEqual([["EUR", 1000]]);
    expect([...totals.depreciation]).toEqual([["EUR", 500]]);
    expect(totals.retention).toBe(67);
    expect(assetTotals([]).retention).toBe(0);
  });
});

describe("detail figures", () => {
  it("gives a bill's balance and paid share", () => {
    expect(billFigures({ amount: 100, vat_amount: 20, paid_amount: 50 })).toMatchObject({ total: 120, balance: 70 });
    expect(Math.round(billFigures({ amount: 100, vat_amount: 20, paid_amount: 50 }).paidPercent)).toBe(42);
    expect(billFigures({}).paidPercent).toBe(0);
  });

  it.each([
    [{ purchase_price: 1000, current_value: 600 }, 400, 60],
    [{ purchase_price: 1000 }, 0, 100],
    [{ purchase_price: 0 }, 0, 100],
    [{ purchase_price: 1000, current_value: 1200 }, 0, 120],
  ])("asset %j loses %s and keeps %s %%", (asset, loss, retained) => {
    expect(assetFigures(asset)).toMatchObject({ loss, retained });
  });
});

describe("records offered for invoicing", () => {
  it("offers billable records with a client; only unbilled ones above 0 count as ready", () => {
    const bills = [
      toVendorBillRow({ id: "b1", amount: 50, is_billable_to_client: true, client_id: "c1", billing_status: "billed" }, names),
      toVendorBillRow({ id: "b2", amount: 50, is_billable_to_client: true, client_id: "c1" }, names),
      toVendorBillRow({ id: "b3", amount: 50, is_billable_to_client: true }, names),
    ];
    expect(billItems(bills).map((i) => i.id)).toEqual(["b1", "b2"]);
    expect(readyCount(billItems(bills))).toBe(1);
  });

  it("puts the company rate on expenses and assets, a 0 % company included", () => {
    const expense = toOperatingExpenseRow({ id: "e1", amount: 99.99, is_billable_to_client: true, client_id: "c1" }, names);
    expect(expenseItems([expense], 20)[0]?.vatAmount).toBe(20);
    expect(expenseItems([expense], 0)[0]?.vatAmount).toBe(0);
    const asset = toCompanyAssetRow({ id: "a1", description: "Tablet", asset_type: "Hardware", purchase_price: 420, is_billable_to_client: true, client_id: "c1" }, names);
    expect(assetItems([asset], 20)[0]).toMatchObject({ title: "Tablet (Hardware)", vatAmount: 84, clientName: "Harbor Foods" });
  });
});

describe("overview groups", () => {
  it("groups categories largest first and keeps the six latest months in order", () => {
    const expenses = [
      ["2024-01-10", 10, "Travel"], ["2024-02-10", 20, "Travel"], ["2024-03-10", 35, ""], ["2024-04-10", 40, "HR"],
      ["2024-05-10", 50, "HR"], ["2024-06-10", 60, "HR"], ["2024-07-10", 70, "HR"], ["", 5, "HR"],
    ].map(([date, amount, category], i) => toOperatingExpenseRow({ id: `e${i}`, expense_date: date, amount, category }, names));
    expect(categoryGroups(expenses).map((g) => g.name)).toEqual(["HR", "Other", "Travel"]);
    const bills = [toVendorBillRow({ id: "b", due_date: "2024-07-01", amount: 30 }, names)];
    expect(monthlyTrend(expenses, bills)).toEqual([
      { month: "2024-02", total: 20 }, { month: "2024-03", total: 35 }, { month: "2024-04", total: 40 },
      { month: "2024-05", total: 50 }, { month: "2024-06", total: 60 }, { month: "2024-07", total: 100 },
    ]);
  });
});
