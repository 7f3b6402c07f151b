import { describe, expect, it } from "vitest";

import {
  buildCompanyAssetDraft,
  buildOperatingExpenseDraft,
  buildVendorBillDraft,
  companyAssetOpening,
  operatingExpenseOpening,
  vendorBillOpening,
} from "./drafts";
import { billTotals } from "./vat";

describe("bill VAT and total", () => {
  it.each([
    [100, 20, 20, 120],
    [10.05, 20, 2.01, 12.06],
    [33.33, 7.5, 2.5, 35.83],
    [0.01, 20, 0, 0.01],
    [100, 0, 0, 100],
    ["", "20", 0, 0],
    ["abc", "20", 0, 0],
  ])("net %s at %s %% gives VAT %s and total %s", (net, rate, vat, total) => {
    expect(billTotals(net, rate)).toMatchObject({ vat, total });
  });
});

describe("vendor bill draft", () => {
  const base = { ...vendorBillOpening(), vendorName: "Cloudnest", category: "Software", amount: "100", vatRate: "20", dueDate: "2024-03-31" };

  it("leaves out an empty bill number, sends an empty description as null and the VAT of the fields", () => {
    const draft = buildVendorBillDraft(base);
    expect(draft).not.toHaveProperty("bill_number");
    expect(draft).toMatchObject({ amount: 100, vat_rate: 20, vat_amount: 20, description: null, client_id: null, project_id: null });
    expect(draft).not.toHaveProperty("project_ids");
  });

  it.each([
    ["not billable, though a client was chosen", { isBillable: false, clientId: "c1", projectIds: ["p1"] }, { client_id: null, project_id: null }, false],
    ["billable without a client", { isBillable: true, clientId: "" }, { client_id: null }, false],
    ["billable for the internal pseudo-client", { isBillable: true, clientId: "__internal__" }, { client_id: null }, false],
    ["two projects in the order ticked", { isBillable: true, clientId: "c1", projectIds: ["pA", "pB"] }, { client_id: "c1", project_id: "pA", project_ids: ["pA", "pB"] }, true],
  ])("%s", (_name, change, expected, hasProjects) => {
    const draft = buildVendorBillDraft({ ...base, ...change });
    expect(draft).toMatchObject(expected);
    expect("project_ids" in draft).toBe(hasProjects);
  });

  it("sends a recurring bill without a frequency, or an unticked one, with a null frequency", () => {
    expect(buildVendorBillDraft({ ...base, isRecurring: true, frequency: "" }).recurring_frequency).toBeNull();
    expect(buildVendorBillDraft({ ...base, isRecurring: false, frequency: "monthly" }).recurring_frequency).toBeNull();
    expect(buildVendorBillDraft({ ...base, isRecurring: true, frequency: "quarterly" }).recurring_frequency).toBe("quarterly");
  });

  it("opens a new bill at the company rate, and an edited one at its stored rate, a stored 0 included", () => {
    expect(vendorBillOpening(undefined, 20).vatRate).toBe("20");
    expect(vendorBillOpening({ id: "b", vat_rate: 9 }, 20).vatRate).toBe("9");
    expect(vendorBillOpening({ id: "b", vat_rate: 0 }, 20).vatRate).toBe("0");
    expect(vendorBillOpening({ id: "b", project_id: "p1", due_date: "2024-05-01T00:00:00Z" })).toMatchObject({ projectIds: ["p1"], dueDate: "2024-05-01" });
  });
});

describe("operating expense draft", () => {
  const values = { ...operatingExpenseOpening(undefined, new Date("2024-06-01T12:00:00Z")), category: "Travel", description: "Taxi", amount: "24.5", employeeId: "e1" };

  it("claims a new expense as pending and never sends the status of an edited one", () => {
    expect(buildOperatingExpenseDraft(values, true).reimbursement_status).toBe("pending");
    const edited = buildOperatingExpenseDraft(operatingExpenseOpening({ id: "x", reimbursement_status: "approved", expense_date: "2024-02-02" }), false);
    expect(edited).not.toHaveProperty("reimbursement_status");
  });

  it("sends empty receipt and notes as null, and a billable expense without projects without project ids", () => {
    const draft = buildOperatingExpenseDraft({ ...values, isBillable: true, clientId: "c1" }, true);
    expect(draft).toMatchObject({ receipt_url: null, notes: null, client_id: "c1", project_id: null, amount: 24.5 });
    expect(draft).not.toHaveProperty("project_ids");
  });

  it("opens on today's date in universal time", () => {
    expect(operatingExpenseOpening(undefined, new Date("2024-06-30T23:30:00Z")).expenseDate).toBe("2024-06-30");
  });
});

describe("company asset draft", () => {
  it("opens active at 10 % and price 0, and keeps 10 for an asset stored without a rate", () => {
    expect(companyAssetOpening(undefined, new Date("2024-01-05T00:00:00Z"))).toMatchObject({ status: "active", depreciationRate: "10", purchasePrice: "0", purchaseDate: "2024-01-05" });
    expect(companyAssetOpening({ id: "a" }).depreciationRate).toBe("10");
  });

  it("leaves out empty identification, sends empty warranty, holder and notes as null, and always a project list", () => {
    const values = { ...companyAssetOpening(), assetType: "Hardware", description: "Laptop", purchasePrice: "1000", clientId: "c1", projectIds: ["p1"] };
    const draft = buildCompanyAssetDraft(values);
    for (const key of ["serial_number", "manufacturer", "model", "project_id", "current_value"]) expect(draft).not.toHaveProperty(key);
    expect(draft).toMatchObject({ warranty_expiry: null, assigned_to_employee: null, notes: null, client_id: null, project_ids: [] });
    expect(buildCompanyAssetDraft({ ...values, isBillable: true, projectIds: [] })).toMatchObject({ client_id: "c1", project_ids: [] });
    expect(buildCompanyAssetDraft({ ...values, isBillable: true })).toMatchObject({ project_ids: ["p1"], purchase_price: 1000, depreciation_rate: 10 });
  });
});
