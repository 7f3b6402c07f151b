// The clients page's list rules: search, the status and tier filters, the
// revenue order and the groups by status, and what the board is handed.
// Pure; the page keeps the state.
import type { ClientStatusConfig } from "../../domains/clients/summary/client-configs";
import { configKey } from "../../domains/clients/summary/client-configs";
import type { ClientSummary } from "../../domains/clients/summary/client-summary";

export const ALL = "all";

export type ClientFilters = { search: string; status: string; tier: string };

export const NO_FILTERS: ClientFilters = { search: "", status: ALL, tier: ALL };

// The text is searched as typed (a trailing blank stays part of it); only
// a text of blanks is no search.
export const isSearching = (search: string) => search.trim() !== "";

// A client's searched texts in lower case, worked out once per summary and
// joined by a line break (a search box holds none): a search typed over
// thousands of clients then looks once into one text per client.
const FIELD_BREAK = "\n";
const searchedText = new WeakMap<ClientSummary, string>();

const fieldsOf = (client: ClientSummary) => [client.name, client.legal_name, client.industry, client.website, client.account_manager_name, ...client.tags];

function textOf(client: ClientSummary): string {
  let text = searchedText.get(client);
  if (text === undefined) {
    text = fieldsOf(client).join(FIELD_BREAK).toLowerCase();
    searchedText.set(client, text);
  }
  return text;
}

// A text holding a line break could match across two fields in the joined
// text: it is looked for field by field.
function foundIn(client: ClientSummary, needle: string): boolean {
  if (needle.includes(FIELD_BREAK)) return fieldsOf(client).some((field) => field.toLowerCase().includes(needle));
  return textOf(client).includes(needle);
}

export function matchesSearch(client: ClientSummary, search: string): boolean {
  return !isSearching(search) || foundIn(client, search.toLowerCase());
}

export const sortClients = (clients: readonly ClientSummary[]) => [...clients].sort((a, b) => b.total_revenue - a.total_revenue);

// The clients the filters keep, in the order given. The sort is stable, so
// keeping from clients already sorted gives what sorting those kept would.
export function keepFiltered(sorted: readonly ClientSummary[], filters: ClientFilters): ClientSummary[] {
  const needle = isSearching(filters.search) ? filters.search.toLowerCase() : null;
  return sorted.filter(
    (c) =>
      (filters.status === ALL || c.status === filters.status) &&
      (filters.tier === ALL || c.tier === filters.tier) &&
      (needle === null || foundIn(c, needle)),
  );
}

export const filterClients = (clients: readonly ClientSummary[], filters: ClientFilters): ClientSummary[] => keepFiltered(sortClients(clients), filters);

export type ClientGroup = { status: ClientStatusConfig; clients: ClientSummary[] };

// One group per status in status order; clients of no known status, and
// statuses without clients, make no group. The input's order is kept.
export function groupByStatus(clients: readonly ClientSummary[], statuses: readonly ClientStatusConfig[]): ClientGroup[] {
  const byKey = new Map<string, ClientSummary[]>();
  for (const client of clients) {
    const list = byKey.get(client.status);
    if (list) list.push(client);
    else byKey.set(client.status, [client]);
  }
  const groups: ClientGroup[] = [];
  const seen = new Set<string>();
  for (const status of statuses) {
    const key = configKey(status.name);
    if (seen.has(key)) continue;
    seen.add(key);
    const list = byKey.get(key);
    if (list && list.length > 0) groups.push({ status, clients: list });
  }
  return groups;
}

// The board shows every client as the service sent them until a search is
// typed; then the list view's filters and order apply too.
export const boardClients = (all: readonly ClientSummary[], filtered: readonly ClientSummary[], search: string) =>
  isSearching(search) ? filtered : all;
