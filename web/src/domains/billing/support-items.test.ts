import { describe, expect, it } from "vitest";

import type { InvoiceView } from "./billing-views";
import { billedLines, isChargeable, isIncluded, repriceBilled, supportItemActionsFor, toSupportItems, type SupportItemContext } from "./support-items";
import { clientSupportRates } from "./support-pricing";

const rates = new Map([
  ["c-tier", clientSupportRates({}, { _id: "t", billing_configuration: { incident_overage_rate: 120, change_request_rate: 75, currency: "USD" } }, { incidentPrice: 0, changePrice: 0, changePricingMode: "flat" }, "EUR")],
  ["c-flat", clientSupportRates({}, undefined, { incidentPrice: 0, changePrice: 300, changePricingMode: "flat" }, "EUR")],
  ["c-zero", clientSupportRates({}, undefined, { incidentPrice: 0, changePrice: 0, changePricingMode: "flat" }, "EUR")],
]);
const ctx: SupportItemContext = { rates, clientName: (id, fallback) => (id === "c-tier" ? "Harbor Foods" : fallback || "?"), defaultCurrency: "EUR" };

describe("toSupportItems", () => {
  it("keeps billable tickets with a client, incidents first, priced at the client's rates", () => {
    const items = toSupportItems(
      [
        { _id: "i1", incident_number: "INC-1", client_id: "c-tier", title: "Printer", resolved_at: "2025-03-04T10:00:00Z" },
        { _id: "i2", client_id: "c-tier", status: "cancelled" },
        { _id: "i3", client_id: "c-tier", billing_status: "not_billable" },
        { _id: "i4", title: "No client" },
        { _id: "i5", ticket_number: "T-5", client_id: "c-zero", client_name: "Zero Ltd", updated_at: "2025-02-01T00:00:00Z", billing_status: "written_off" },
      ],
      [
        { _id: "c1", change_number: "CHG-1", client_id: "c-tier", billable_hours: 2, actual_end_date: "2025-03-05", billing_status: "billed", invoice_id: "inv-1", invoice_number: "INV-1" },
        { _id: "c2", client_id: "c-tier", status: "rejected" },
        { _id: "c3", client_id: "c-flat", billable_hours: 0, implementation_date: "2025-03-06T08:00:00Z" },
      ],
      ctx,
    );
    expect(items.map((i) => i.id)).toEqual(["i1", "i5", "c1", "c3"]);
    expect(items[0]).toEqual({
      id: "i1", clientId: "c-tier", ticketNumber: "INC-1", type: "incident", client: "Harbor Foods", title: "Printer",
      hours: 0, rate: 120, amount: 120, currency: "USD", billingStatus: "unbilled", closedDate: "2025-03-04",
    });
    expect(items[1]).toMatchObject({ ticketNumber: "T-5", client: "Zero Ltd", amount: 0, noChargeReason: "no_tier_rate", billingStatus: "written_off", closedDate: "2025-02-01" });
    expect(items[2]).toMatchObject({ amount: 150, pricingMode: "per_hour", invoiceId: "inv-1", invoiceNumber: "INV-1", closedDate: "2025-03-05" });
    expect(items[3]).toMatchObject({ amount: 300, pricingMode: "flat", closedDate: "2025-03-06" });
    expect(items[3]?.noChargeReason).toBeUndefined();
  });

  it.each([
    ["a per-hour change without hours", "c-tier", { billable_hours: 0 }, "no_hours"],
    ["a per-hour change with hours but no rate", "c-unknown", { billable_hours: 2 }, "no_tier_rate"],
    ["a flat change priced 0", "c-zero", { billable_hours: 4 }, "no_tier_rate"],
    ["a priced change", "c-tier", { billable_hours: 1 }, undefined],
  ])("gives %s the no-charge reason %s", (_name, clientId, fields, reason) => {
    const [item] = toSupportItems([], [{ _id: "c", client_id: clientId, ...fields }], ctx);
    expect(item?.noChargeReason).toBe(reason);
  });
});

const line = (fields: Partial<InvoiceView["lineItems"][number]>) => ({ description: "", quantity: 1, unit_price: 0, total_price: 0, project_id: null, source_item_id: null, source_item_type: null, ...fields });
const invoice = (lineItems: InvoiceView["lineItems"]) => ({ lineItems }) as InvoiceView;

describe("repriceBilled", () => {
  const [change] = toSupportItems([], [{ _id: "c1", client_id: "c-tier", billable_hours: 2, billing_status: "billed" }], ctx);
  const [unbilled] = toSupportItems([], [{ _id: "c2", client_id: "c-tier", billable_hours: 0 }], ctx);

  it("shows a billed change at its invoice line's price; a later line wins", () => {
    const lines = billedLines([
      invoice([line({ source_item_id: "c1", unit: "hours", quantity: 1, unit_price: 10, total_price: 10 })]),
      invoice([line({ source_item_id: "c1", unit: "fixed", quantity: 1, unit_price: 400, total_price: 400 })]),
    ]);
    expect(repriceBilled([change!], lines)[0]).toMatchObject({ rate: 400, amount: 400, hours: 2, pricingMode: "flat" });
  });

  it("takes the hours of a per-hour line and clears the no-charge reason", () => {
    const lines = billedLines([invoice([line({ source_item_id: "c1", unit: "hours", quantity: 3, unit_price: 90, total_price: 270 })])]);
    const [repriced] = repriceBilled([{ ...change!, noChargeReason: "no_hours" }], lines);
    expect(repriced).toMatchObject({ hours: 3, rate: 90, amount: 270, pricingMode: "per_hour" });
    expect(repriced?.noChargeReason).toBeUndefined();
  });

  it("leaves unbilled items and billed ones without a line as they are", () => {
    const lines = billedLines([invoice([line({ source_item_id: "c2", total_price: 999 })])]);
    expect(repriceBilled([unbilled!], lines)).toEqual([unbilled]);
    expect(repriceBilled([change!], new Map())).toEqual([change]);
  });
});

describe("support item rules", () => {
  const item = (billingStatus: "unbilled" | "billed" | "written_off", amount: number) => ({ billingStatus, amount, ...(amount > 0 ? {} : { noChargeReason: "no_tier_rate" as const }) }) as Parameters<typeof isChargeable>[0];
  it.each([
    ["unbilled", 100, true, false, ["write_off"]],
    ["unbilled", 0, false, true, ["write_off"]],
    ["written_off", 100, false, false, ["restore"]],
    ["billed", 100, false, false, []],
  ] as const)("a %s item of %d: chargeable %s, included %s, actions %j", (status, amount, chargeable, included, actions) => {
    expect(isChargeable(item(status, amount))).toBe(chargeable);
    expect(isIncluded(item(status, amount))).toBe(included);
    expect(supportItemActionsFor(status)).toEqual(actions);
  });
});
