// The emergency change rate of a client's support rates, and the client's
// most recent invoices. Pure.
import type { ServiceBillingRates } from "../support/service-billing";

type Loose = Record<string, unknown>;

export const emergencyRate = (rates: ServiceBillingRates) => Math.round(rates.changeRate * rates.emergencyMultiplier * 100) / 100;

export const RECENT_INVOICES = 5;

const dayOf = (invoice: Loose): string => {
  const issued = invoice.issue_date;
  const value = typeof issued === "string" && issued !== "" ? issued : invoice.created_at;
  return typeof value === "string" ? value : "";
};

// The newest five by issue date, else by when they were created.
export function recentInvoices(invoices: readonly Loose[]): Loose[] {
  const stamp = (invoice: Loose) => {
    const time = Date.parse(dayOf(invoice));
    return Number.isNaN(time) ? -Infinity : time;
  };
  return [...invoices].sort((a, b) => stamp(b) - stamp(a)).slice(0, RECENT_INVOICES);
}
