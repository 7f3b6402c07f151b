// How the front end names a service record: `_id` is the service's key, `id`
// a copy the client or a service makes. Identifiers may arrive as `{ $oid }`
// objects and are read as their text.

export type ServiceId = string;

export type Identified = {
  _id?: ServiceId;
  id?: ServiceId;
};

// Envelope of one page of a list (the service's `meta`).
export type ListMeta = {
  total: number;
  page: number;
  limit: number;
  totalPages: number;
  hasNextPage: boolean;
  hasPrevPage: boolean;
};

export type ListPage<T> = { data: T[]; meta: ListMeta };

export function entityId(record: { _id?: unknown; id?: unknown } | null | undefined): string {
  if (!record) return "";
  const fromUnderscore = idText(record._id);
  if (fromUnderscore) return fromUnderscore;
  return idText(record.id);
}

export function idText(value: unknown): string {
  if (typeof value === "string") return value;
  if (typeof value === "number") return String(value);
  if (value && typeof value === "object" && "$oid" in value) {
    const oid = (value as { $oid: unknown }).$oid;
    return typeof oid === "string" ? oid : "";
  }
  return "";
}

// A list item as the client hands it on: `id` filled from `_id` when missing
// or empty (an empty id names nothing).
export function withId<T>(item: T): T {
  if (!item || typeof item !== "object" || Array.isArray(item)) return item;
  const record = item as Record<string, unknown>;
  if (record.id !== undefined && record.id !== null && record.id !== "") return item;
  if (record._id === undefined || record._id === null) return item;
  return { ...record, id: idText(record._id) } as T;
}
