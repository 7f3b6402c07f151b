// The client thread's messages as the cache holds them, and the one rule by
// which a message from a post's answer or the live channel joins them: once
// per `_id`, then oldest first by `created_at` as text. The refetch replaces
// the list with the service's own order. Pure.

export type ClientMessage = {
  _id: string;
  created_at: string;
  author_kind: string;
  author_name: string;
  author_role_label: string;
  body: string;
};

type Raw = Record<string, unknown>;
const text = (v: unknown): string => (typeof v === "string" ? v : typeof v === "number" ? String(v) : "");

export function readClientMessage(raw: unknown): ClientMessage | null {
  if (!raw || typeof raw !== "object") return null;
  const r = raw as Raw;
  const id = text(r._id) || text(r.id);
  return {
    _id: id,
    created_at: text(r.created_at),
    author_kind: text(r.author_kind),
    author_name: text(r.author_name),
    author_role_label: text(r.author_role_label),
    body: text(r.body),
  };
}

export function readClientMessages(list: unknown): ClientMessage[] {
  return (Array.isArray(list) ? list : []).map(readClientMessage).filter((m): m is ClientMessage => m !== null);
}

export function mergeClientMessage(list: readonly ClientMessage[] | undefined, incoming: unknown): ClientMessage[] | undefined {
  const message = readClientMessage(incoming);
  if (!message || message._id === "") return list as ClientMessage[] | undefined;
  const current = list ?? [];
  if (current.some((m) => m._id === message._id)) return list as ClientMessage[];
  return [...current, message].sort((a, b) => (a.created_at < b.created_at ? -1 : a.created_at > b.created_at ? 1 : 0));
}
