// What the status board shows and does, apart from drawing it: which
// clients stand in which column, a column's revenue (kept per currency), the
// texts of a card, and the move a drop makes. Pure.
import { format } from "date-fns";

import type { ClientSummary } from "../../../domains/clients/summary/client-summary";
import { dateLocale } from "../../../lib/date-locale";
import { sumByCurrency, type CurrencyTotals } from "../../../lib/money-format";
import { leadingInitials } from "../../../ui/selects/initials";

/** The clients of one column, in the order received. */
export function clientsInColumn<T extends Pick<ClientSummary, "status">>(clients: readonly T[], key: string): T[] {
  return clients.filter((c) => c.status === key);
}

/** A column's revenue per currency, only the currencies whose sum is above 0. */
export function columnRevenue(clients: readonly Pick<ClientSummary, "total_revenue" | "revenue_currency">[]): CurrencyTotals {
  const totals = sumByCurrency(clients, (c) => c.total_revenue, (c) => c.revenue_currency);
  for (const [code, sum] of totals) if (!(sum > 0)) totals.delete(code);
  return totals;
}

export const managerInitials = (name: string) => leadingInitials(name);

/** The share of active projects, 0 to 1; null when the client has none. */
export function projectShare(active: number, total: number): number | null {
  if (!(total > 0)) return null;
  return Math.min(1, Math.max(0, active / total));
}

/** "MMM d" in the interface language, "—" for a missing or unreadable instant. */
export function updatedLabel(value: string): string {
  const date = value ? new Date(value) : null;
  if (!date || Number.isNaN(date.getTime())) return "—";
  return format(date, "MMM d", { locale: dateLocale() });
}

export type BoardMove = { clientId: string; from: string; to: string };

/** The move a release makes: only onto a column other than the one the card left. */
export function dropMove(clientId: string, from: string, over: string | null): BoardMove | null {
  if (over === null || over === from) return null;
  return { clientId, from, to: over };
}
