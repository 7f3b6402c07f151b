// The incident's activity as its timeline draws it: one entry per logged
// item with its fallbacks, a synthetic "created" entry first when the log
// has none, oldest first with equal times in their logged order. Pure.

export type ActivityEntry = { id: string; action: string; actor: string; isAi: boolean; description: string; time: string };

export type TimelineTexts = { system: string; created: (title: string) => string };

type Raw = Record<string, unknown>;

function timeText(value: unknown, fallback: string): string {
  if (typeof value === "string") return value;
  if (value instanceof Date) return value.toISOString();
  if (typeof value === "number" && Number.isFinite(value)) return new Date(value).toISOString();
  return fallback;
}

const stamp = (time: string) => {
  const ms = Date.parse(time);
  return Number.isNaN(ms) ? Number.POSITIVE_INFINITY : ms;
};

export function buildActivityTimeline(
  log: readonly unknown[],
  incident: { title: string; created_at: string; updated_at: string },
  texts: TimelineTexts,
): ActivityEntry[] {
  const entries: ActivityEntry[] = log.map((item, at) => {
    const r = (item && typeof item === "object" ? item : {}) as Raw;
    const present = (v: unknown) => v !== undefined && v !== null && v !== "";
    return {
      id: present(r.id) ? String(r.id) : `log-${at}`,
      action: present(r.action) ? String(r.action) : "updated",
      actor: present(r.actor_name) ? String(r.actor_name) : texts.system,
      isAi: r.actor_kind === "ai",
      description: present(r.description) ? String(r.description) : "",
      time: present(r.timestamp) ? timeText(r.timestamp, incident.updated_at) : incident.updated_at,
    };
  });
  if (!entries.some((e) => e.action === "created")) {
    entries.unshift({ id: "act-create", action: "created", actor: texts.system, isAi: false, description: texts.created(incident.title), time: incident.created_at });
  }
  // A stable sort keeps equal times in their logged order.
  return entries.map((e, at) => ({ e, at, ms: stamp(e.time) })).sort((a, b) => a.ms - b.ms || a.at - b.at).map(({ e }) => e);
}

export type ActivityLook = { icon: "created" | "done" | "escalated" | "talk" | "assigned" | "other"; color: string };

const LOOKS: Readonly<Record<string, ActivityLook>> = {
  created: { icon: "created", color: "dusty" },
  resolved: { icon: "done", color: "sage" },
  closed: { icon: "done", color: "sage" },
  escalated: { icon: "escalated", color: "terracotta" },
  reopened: { icon: "escalated", color: "terracotta" },
  responded: { icon: "talk", color: "plum" },
  comment_added: { icon: "talk", color: "plum" },
  assigned: { icon: "assigned", color: "dusty" },
};

export function activityLook(action: string): ActivityLook {
  return LOOKS[action] ?? { icon: "other", color: "amber" };
}
