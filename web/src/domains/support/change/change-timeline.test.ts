import { describe, expect, it } from "vitest";

import { changeActivity, changeNotes } from "./change-timeline";

const t = (key: string, values?: Record<string, unknown>) => (values ? `${key}:${JSON.stringify(values)}` : key);
const cr = { title: "Rotate keys", created_at: "2026-03-01T08:00:00Z", updated_at: "2026-03-05T08:00:00Z" };

describe("the activity timeline", () => {
  it("puts a synthetic creation first when the log has none", () => {
    const rows = changeActivity({ ...cr, activity_log: [{ id: 7, action: "approved", actor_name: "Vega", actor_kind: "ai", description: "ok", timestamp: "2026-03-02T08:00:00Z" }] }, t);
    expect(rows).toEqual([
      { id: "act-create", action: "created", actor: "systemActor", ai: false, description: 'crCreatedActivity:{"title":"Rotate keys"}', time: cr.created_at },
      { id: "7", action: "approved", actor: "Vega", ai: true, description: "ok", time: "2026-03-02T08:00:00Z" },
    ]);
  });

  it("keeps the service's own creation and fills missing fields", () => {
    const rows = changeActivity({ ...cr, activity_log: [{}, { action: "created", timestamp: "2026-03-01T08:00:00Z" }, { timestamp: Date.parse("2026-03-03T00:00:00Z") }] }, t);
    expect(rows.map((r) => [r.id, r.action, r.actor, r.time])).toEqual([
      ["log-1", "created", "systemActor", "2026-03-01T08:00:00Z"],
      ["log-2", "updated", "systemActor", "2026-03-03T00:00:00.000Z"],
      ["log-0", "updated", "systemActor", cr.updated_at],
    ]);
  });

  it("shows only the synthetic entry for an empty or missing log", () => {
    expect(changeActivity(cr, t).map((r) => r.id)).toEqual(["act-create"]);
  });
});

describe("the notes", () => {
  it("lists notes oldest first and tolerates a missing list", () => {
    expect(changeNotes(undefined)).toEqual([]);
    const notes = changeNotes([
      { comment_id: "b", body: "second", created_at: "2026-03-02T10:00:00Z", type: "client", source: "portal" },
      { comment_id: "a", body: "first", created_at: "2026-03-01T10:00:00Z" },
    ]);
    expect(notes.map((n) => [n.comment_id, n.type, n.source])).toEqual([["a", "", ""], ["b", "client", "portal"]]);
  });
});
