// Reading the fields of a support record as the service sends it: any field
// may be missing, null or empty, and each is read as text, an optional text,
// a value with a fallback, a number or a list of texts.
export type RawRecord = Record<string, unknown>;

export const present = (v: unknown) => v !== undefined && v !== null && v !== "";
export const asText = (v: unknown) => (present(v) ? String(v) : "");
export const textOrNone = (v: unknown) => (present(v) ? String(v) : null);
export const valueOr = (v: unknown, fallback: string) => (present(v) ? String(v) : fallback);
export const numberOr = (v: unknown, fallback: number) => (typeof v === "number" && Number.isFinite(v) ? v : fallback);
export const textList = (v: unknown) => (Array.isArray(v) ? v.map(String) : []);

// The record as an object (anything else reads as one with no fields), its
// id (the service's `id`, else the store's `_id`) and its time stamps, which
// fall back to now.
export function recordBasics(raw: unknown, now: Date) {
  const r = (raw && typeof raw === "object" ? raw : {}) as RawRecord;
  const id = asText(r.id) || asText(r._id);
  const stamp = (v: unknown) => (present(v) ? String(v) : now.toISOString());
  return { r, id, stamp };
}

// What every support record ends with: whether and how it is billed, the
// comment, activity and attachment lists (a detail loads those on its own,
// so a list record holds none), and who made it when.
export type RecordTail = {
  is_billable: boolean;
  billing_status: string;
  comments: unknown[];
  activity_log: unknown[];
  attachments: unknown[];
  created_at: string;
  updated_at: string;
  created_by: string;
};

export function recordTail(r: RawRecord, stamp: (v: unknown) => string): RecordTail {
  return {
    is_billable: r.is_billable === true,
    billing_status: valueOr(r.billing_status, "unbilled"),
    comments: [],
    activity_log: [],
    attachments: [],
    created_at: stamp(r.created_at),
    updated_at: stamp(r.updated_at),
    created_by: asText(r.created_by),
  };
}
