// The notes and the activity of a change as its tabs list them: fallbacks
// for entries with missing fields, a synthetic "created" entry when the
// service wrote none, and both lists oldest first. Pure.

export type ChangeComment = {
  comment_id: string;
  author_name: string;
  created_at: string;
  body: string;
  type: string;
  source: string;
};

export type ChangeActivityRow = { id: string; action: string; actor: string; ai: boolean; description: string; time: string };

type Raw = Record<string, unknown>;
const text = (v: unknown) => (typeof v === "string" ? v : v === undefined || v === null ? "" : String(v));
const timeOf = (v: unknown) => Date.parse(v as string);
const byTime = <T,>(time: (x: T) => string) => (a: T, b: T) => {
  const x = timeOf(time(a));
  const y = timeOf(time(b));
  if (Number.isNaN(x) || Number.isNaN(y)) return 0;
  return x - y;
};

export function changeNotes(comments: unknown): ChangeComment[] {
  const list = Array.isArray(comments) ? (comments as Raw[]) : [];
  return list
    .filter((c) => c && typeof c === "object")
    .map((c, i) => ({
      comment_id: text(c.comment_id) || text(c._id) || `note-${i}`,
      author_name: text(c.author_name),
      created_at: text(c.created_at),
      body: text(c.body),
      type: text(c.type),
      source: text(c.source),
    }))
    .sort(byTime((c) => c.created_at));
}

type Subject = { title: string; created_at: string; updated_at: string; activity_log?: unknown };

// A time that is not text (a number or a date object from some services) becomes ISO text.
function stamp(v: unknown, fallback: string): string {
  if (typeof v === "string" && v !== "") return v;
  if (typeof v === "number" || v instanceof Date) {
    const d = new Date(v);
    return Number.isNaN(d.getTime()) ? fallback : d.toISOString();
  }
  return fallback;
}

export function changeActivity(cr: Subject, t: (key: string, values?: Record<string, unknown>) => string): ChangeActivityRow[] {
  const log = Array.isArray(cr.activity_log) ? (cr.activity_log as Raw[]) : [];
  const rows: ChangeActivityRow[] = log.map((e, i) => ({
    id: e?.id !== undefined && e.id !== null ? String(e.id) : `log-${i}`,
    action: text(e?.action) || "updated",
    actor: text(e?.actor_name) || t("systemActor"),
    ai: e?.actor_kind === "ai",
    description: text(e?.description),
    time: stamp(e?.timestamp, cr.updated_at),
  }));
  if (!rows.some((r) => r.action === "created")) {
    rows.unshift({ id: "act-create", action: "created", actor: t("systemActor"), ai: false, description: t("crCreatedActivity", { title: cr.title }), time: cr.created_at });
  }
  return rows.sort(byTime((r) => r.time));
}
