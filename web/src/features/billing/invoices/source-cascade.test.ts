import { describe, expect, it } from "vitest";

import type { ItemType } from "../../../domains/billing/vocabulary";
import { cascadePlan, type CascadeEvent, type SourceState } from "./source-cascade";

const sources = [
  { item_type: "vendor_bill", item_id: "vb-1" },
  { item_type: "operating_expense", item_id: "oe-1" },
  { item_type: "incident", item_id: "inc-1" },
  { item_type: "change_request", item_id: "cr-1" },
  { item_type: "asset", item_id: "as-1" },
  { item_type: "vendor_bill", item_id: "" },
  { item_type: "payslip", item_id: "ps-1" },
];

const billed = (extra: SourceState = {}): SourceState => ({ billing_status: "billed", ...extra });

const states = (overrides: Record<string, SourceState | undefined> = {}) => (_type: ItemType, id: string) => {
  const base: Record<string, SourceState> = {
    "vb-1": billed({ status: "received" }),
    "oe-1": billed({ reimbursement_status: "pending" }),
    "inc-1": billed(),
    "cr-1": billed(),
    "as-1": billed(),
  };
  return id in overrides ? overrides[id] : base[id];
};

const plan = (event: CascadeEvent, lookup = states()) => cascadePlan(event, sources, lookup).map((w) => [w.itemType, w.id, w.body]);

describe("cascadePlan", () => {
  it.each<[CascadeEvent, unknown[]]>([
    [
      "sent",
      [
        ["vendor_bill", "vb-1", { status: "approved" }],
        ["operating_expense", "oe-1", { reimbursement_status: "approved" }],
      ],
    ],
    [
      "paid",
      [
        ["vendor_bill", "vb-1", { status: "paid" }],
        ["operating_expense", "oe-1", { reimbursement_status: "reimbursed" }],
      ],
    ],
    [
      "cancelled",
      [
        ["vendor_bill", "vb-1", { billing_status: "unbilled", status: "draft" }],
        ["operating_expense", "oe-1", { billing_status: "unbilled", reimbursement_status: "pending" }],
        ["incident", "inc-1", { billing_status: "unbilled" }],
        ["change_request", "cr-1", { billing_status: "unbilled" }],
        ["asset", "as-1", { billing_status: "unbilled" }],
      ],
    ],
  ])("after %s", (event, writes) => {
    expect(plan(event)).toEqual(writes);
  });

  it("deletes as it cancels", () => {
    expect(plan("deleted")).toEqual(plan("cancelled"));
  });

  it("never moves a paid bill or a reimbursed expense back", () => {
    const settled = states({ "vb-1": billed({ status: "paid" }), "oe-1": billed({ reimbursement_status: "reimbursed" }) });
    expect(plan("sent", settled)).toEqual([]);
    expect(plan("cancelled", settled).slice(0, 2)).toEqual([
      ["vendor_bill", "vb-1", { billing_status: "unbilled" }],
      ["operating_expense", "oe-1", { billing_status: "unbilled" }],
    ]);
  });

  it("releases only what is still marked billed, and leaves unknown records alone", () => {
    const mixed = states({ "vb-1": undefined, "inc-1": { billing_status: "written_off" }, "cr-1": { billing_status: "unbilled" } });
    expect(plan("cancelled", mixed).map(([, id]) => id)).toEqual(["oe-1", "as-1"]);
    expect(plan("sent", mixed).map(([, id]) => id)).toEqual(["oe-1"]);
    expect(plan("paid", mixed).map(([, id]) => id)).toEqual(["vb-1", "oe-1"]);
  });
});
