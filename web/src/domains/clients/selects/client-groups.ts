// The groups of the client filter: one per client status in status order,
// then "Other" for clients whose status is unknown and for extra clients the
// page wants listed. Archived clients are left out unless the page names
// them. Pure.
import { idOf } from "../../people/selects/org-records";
import { sortStatusesForDisplay, type StatusRecord } from "../../../ui/selects/status-order";

export const OTHER_COLOR = "#888888";

export type ClientLike = { id?: string; _id?: string; name?: string; status_id?: string | null };

export type ClientStatusLike = {
  id?: string;
  _id?: string;
  name?: string;
  color?: string;
  order?: number;
  is_system?: boolean;
  system_type?: string | null;
};

export type NormalStatus = StatusRecord & { color: string };

export type ClientGroup = {
  key: string;
  status: NormalStatus | null;
  color: string;
  clients: { id: string; name: string }[];
};

export function normaliseStatus(raw: ClientStatusLike, index: number): NormalStatus {
  return {
    id: idOf(raw),
    name: raw.name ?? "",
    color: raw.color || OTHER_COLOR,
    order: typeof raw.order === "number" ? raw.order : index,
    is_system: raw.is_system ?? false,
    system_type: raw.system_type ?? null,
  };
}

export type ClientGroupOptions = {
  excludeArchived: boolean;
  extraClients?: Readonly<Record<string, string>>;
};

const byName = (a: { name: string }, b: { name: string }) => a.name.localeCompare(b.name);

export function clientGroups(
  clients: readonly ClientLike[],
  rawStatuses: readonly ClientStatusLike[],
  { excludeArchived, extraClients = {} }: ClientGroupOptions,
): ClientGroup[] {
  const { statuses, phases } = sortStatusesForDisplay(rawStatuses.map(normaliseStatus));
  const groups: ClientGroup[] = statuses.map((s) => ({ key: s.id, status: s, color: s.color, clients: [] }));
  const other: ClientGroup = { key: "__other", status: null, color: OTHER_COLOR, clients: [] };
  const groupOf = new Map(groups.map((g) => [g.key, g]));
  const listed = new Set<string>();

  for (const client of clients) {
    const id = idOf(client);
    const statusId = client.status_id ?? "";
    const extra = Object.hasOwn(extraClients, id);
    if (excludeArchived && phases.get(statusId) === "archived" && !extra) continue;
    (groupOf.get(statusId) ?? other).clients.push({ id, name: client.name ?? extraClients[id] ?? "" });
    listed.add(id);
  }
  for (const [id, name] of Object.entries(extraClients)) {
    if (!listed.has(id)) other.clients.push({ id, name });
  }
  return [...groups, other]
    .filter((g) => g.clients.length > 0)
    .map((g) => ({ ...g, clients: [...g.clients].sort(byName) }));
}
