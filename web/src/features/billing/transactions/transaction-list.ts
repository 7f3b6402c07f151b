// The transactions tab's figures and rows: the filters of the table, the
// four cards over the whole period, the total row, each entry's running
// balance and the actions a pending entry offers. Money is added per
// currency, never across currencies; income and transfers are money in,
// expenses and refunds money out. Pure.
import type { TransactionView } from "../../../domains/billing/billing-views";
import { fromCents, toCents, totalsByCurrency } from "../../../domains/billing/money";
import type { CurrencyTotals } from "../../../lib/money-format";

export const ALL = "all";

export type TransactionFilters = { search: string; type: string; status: string; client: string };

export const NO_FILTERS: TransactionFilters = { search: "", type: ALL, status: ALL, client: ALL };

export const isFiltered = (f: TransactionFilters) => f.search.trim() !== "" || f.type !== ALL || f.status !== ALL || f.client !== ALL;

export function filterTransactions(rows: readonly TransactionView[], f: TransactionFilters): TransactionView[] {
  const needle = f.search.trim().toLowerCase();
  return rows.filter(
    (tx) =>
      (f.type === ALL || tx.type === f.type) &&
      (f.status === ALL || tx.status === f.status) &&
      (f.client === ALL || tx.clientId === f.client) &&
      (needle === "" || [tx.description, tx.reference, tx.client].some((field) => field.toLowerCase().includes(needle))),
  );
}

export const isMoneyIn = (tx: Pick<TransactionView, "type">) => tx.type === "income" || tx.type === "transfer";
const signed = (tx: TransactionView) => (isMoneyIn(tx) ? tx.amount : -tx.amount);

export function transactionCards(rows: readonly TransactionView[]) {
  const cur = (tx: TransactionView) => tx.currency;
  const of = (type: string) => rows.filter((tx) => tx.type === type);
  // Net: income less expenses and refunds; transfers count in no sum.
  const counted = rows.filter((tx) => tx.type !== "transfer");
  return {
    count: rows.length,
    income: totalsByCurrency(of("income"), (tx) => tx.amount, cur),
    expenses: totalsByCurrency(of("expense"), (tx) => tx.amount, cur),
    net: totalsByCurrency(counted, signed, cur),
  };
}

// The net of the rows, money in less money out, per currency.
export function netOfRows(rows: readonly TransactionView[]): CurrencyTotals {
  return totalsByCurrency(rows, signed, (tx) => tx.currency);
}

// Each entry's balance after it: the completed entries of its currency up
// to it, oldest first (ties in list order). Pending and failed entries move
// no money, so they show the balance as it stands before them.
export function runningBalances(rows: readonly TransactionView[]): Map<string, number> {
  const order = rows.map((tx, at) => ({ tx, at })).sort((a, b) => (a.tx.date < b.tx.date ? -1 : a.tx.date > b.tx.date ? 1 : a.at - b.at));
  const running = new Map<string, number>();
  const balances = new Map<string, number>();
  for (const { tx } of order) {
    const cents = (running.get(tx.currency) ?? 0) + (tx.status === "completed" ? toCents(signed(tx)) : 0);
    running.set(tx.currency, cents);
    balances.set(tx.id, fromCents(cents));
  }
  return balances;
}

export type TransactionAction = "complete" | "fail" | "delete";

export function transactionActionsFor(status: string): TransactionAction[] {
  return status === "pending" ? ["complete", "fail", "delete"] : [];
}

// The clients of the entries, each once under the first name seen.
export function transactionClients(rows: readonly TransactionView[]): Record<string, string> {
  const seen: Record<string, string> = {};
  for (const tx of rows) if (tx.clientId && !(tx.clientId in seen)) seen[tx.clientId] = tx.client;
  return seen;
}
