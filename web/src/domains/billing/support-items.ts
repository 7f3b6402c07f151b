// The support tickets the billing screens invoice: every incident and change
// request handled for a client, priced at its client's rates, with the
// reason it carries no charge when it costs nothing, and, once billed, at
// the price its invoice line gave it. Written-off tickets stay listed but
// are never offered for invoicing nor counted as waiting for it. Pure.
import type { InvoiceView, InvoiceViewLine } from "./billing-views";
import { priceChange, priceIncident, recordId, type ChangePricingMode, type ClientSupportRates } from "./support-pricing";
import type { SupportItemType } from "./vocabulary";

export type SupportBillingStatus = "unbilled" | "billed" | "written_off";
export type NoChargeReason = "no_tier_rate" | "no_hours";

export type SupportBillableItem = {
  id: string;
  clientId: string;
  ticketNumber: string;
  type: SupportItemType;
  client: string;
  title: string;
  hours: number;
  rate: number;
  amount: number;
  currency: string;
  billingStatus: SupportBillingStatus;
  closedDate: string;
  invoiceId?: string;
  invoiceNumber?: string;
  noChargeReason?: NoChargeReason;
  pricingMode?: ChangePricingMode;
};

type Raw = Record<string, unknown>;

const text = (value: unknown): string => (typeof value === "string" ? value : typeof value === "number" ? String(value) : "");
const datePart = (value: unknown): string => text(value).split("T")[0] ?? "";
const hasClient = (record: Raw) => text(record.client_id) !== "";

export function supportBillingStatus(value: unknown): SupportBillingStatus {
  return value === "billed" || value === "written_off" ? value : "unbilled";
}

export const isBillableIncident = (r: Raw) => r.billing_status !== "not_billable" && r.status !== "cancelled" && hasClient(r);
export const isBillableChange = (r: Raw) =>
  r.billing_status !== "not_billable" && r.status !== "cancelled" && r.status !== "rejected" && hasClient(r);

export function changeNoChargeReason(amount: number, hours: number, mode: ChangePricingMode | undefined): NoChargeReason | undefined {
  if (amount > 0) return undefined;
  if (mode === "flat") return "no_tier_rate";
  return hours <= 0 ? "no_hours" : "no_tier_rate";
}

export type SupportItemContext = {
  rates: ReadonlyMap<string, ClientSupportRates>;
  // The client's name as the billing page shows it, with the record's own.
  clientName: (clientId: string, fallback: string) => string;
  defaultCurrency: string;
};

function invoiceRef(record: Raw): Pick<SupportBillableItem, "invoiceId" | "invoiceNumber"> {
  const invoiceId = text(record.invoice_id);
  const invoiceNumber = text(record.invoice_number);
  return { ...(invoiceId ? { invoiceId } : {}), ...(invoiceNumber ? { invoiceNumber } : {}) };
}

export function toSupportItems(incidents: readonly Raw[], changes: readonly Raw[], ctx: SupportItemContext): SupportBillableItem[] {
  const base = (record: Raw, type: SupportItemType, number: unknown) => {
    const id = recordId(record);
    const clientId = text(record.client_id);
    return {
      id,
      clientId,
      ticketNumber: text(number) || text(record.ticket_number) || id,
      type,
      client: ctx.clientName(clientId, text(record.client_name)),
      title: text(record.title),
      currency: ctx.rates.get(clientId)?.currency || ctx.defaultCurrency,
      billingStatus: supportBillingStatus(record.billing_status),
      ...invoiceRef(record),
    };
  };
  const items: SupportBillableItem[] = [];
  for (const incident of incidents.filter(isBillableIncident)) {
    const price = priceIncident(ctx.rates.get(text(incident.client_id)));
    items.push({
      ...base(incident, "incident", incident.incident_number),
      hours: price.hours,
      rate: price.rate,
      amount: price.amount,
      closedDate: datePart(incident.resolved_at) || datePart(incident.updated_at),
      ...(price.amount > 0 ? {} : { noChargeReason: "no_tier_rate" as const }),
    });
  }
  for (const change of changes.filter(isBillableChange)) {
    const rates = ctx.rates.get(text(change.client_id));
    const price = priceChange(rates, change);
    const reason = changeNoChargeReason(price.amount, price.hours, price.pricingMode);
    items.push({
      ...base(change, "change_request", change.change_number),
      hours: price.hours,
      rate: price.rate,
      amount: price.amount,
      closedDate: datePart(change.actual_end_date) || datePart(change.implementation_date) || datePart(change.updated_at),
      pricingMode: rates ? rates.changePricingMode : "per_hour",
      ...(reason ? { noChargeReason: reason } : {}),
    });
  }
  return items;
}

// Each invoiced record's line, by the record's id; a later line wins.
export function billedLines(invoices: readonly InvoiceView[]): Map<string, InvoiceViewLine> {
  const lines = new Map<string, InvoiceViewLine>();
  for (const invoice of invoices) for (const line of invoice.lineItems) if (line.source_item_id) lines.set(line.source_item_id, line);
  return lines;
}

// A billed item at the price its invoice gave it, whatever its rates now are.
export function repriceBilled(items: readonly SupportBillableItem[], lines: ReadonlyMap<string, InvoiceViewLine>): SupportBillableItem[] {
  return items.map((item) => {
    const line = item.billingStatus === "billed" ? lines.get(item.id) : undefined;
    if (!line) return item;
    const { noChargeReason: _cleared, ...rest } = item;
    const perHour = line.unit === "hours";
    return {
      ...rest,
      rate: line.unit_price,
      amount: line.total_price,
      hours: perHour ? line.quantity : item.hours,
      ...(item.type === "change_request" ? { pricingMode: perHour ? ("per_hour" as const) : ("flat" as const) } : {}),
    };
  });
}

// Waiting to be invoiced, with something to charge.
export const isChargeable = (item: SupportBillableItem) => item.billingStatus === "unbilled" && item.amount > 0;

// The badge "Included": an unbilled ticket that costs nothing.
export const isIncluded = (item: SupportBillableItem) => item.billingStatus === "unbilled" && item.noChargeReason !== undefined;

export type SupportItemAction = "restore" | "write_off";

export function supportItemActionsFor(status: SupportBillingStatus): SupportItemAction[] {
  if (status === "written_off") return ["restore"];
  if (status === "unbilled") return ["write_off"];
  return [];
}
