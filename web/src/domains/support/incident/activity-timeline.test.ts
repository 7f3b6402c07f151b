import { describe, expect, it } from "vitest";

import { activityLook, buildActivityTimeline } from "./activity-timeline";

const incident = { title: "Printer down", created_at: "2026-03-01T08:00:00.000Z", updated_at: "2026-03-02T09:00:00.000Z" };
const texts = { system: "System", created: (title: string) => `Incident "${title}" was created` };
const created = { id: "act-create", action: "created", actor: "System", isAi: false, description: 'Incident "Printer down" was created', time: incident.created_at };

describe("the activity timeline", () => {
  const cases: { name: string; log: unknown[]; ids: string[] }[] = [
    { name: "an empty log shows only the synthetic creation", log: [], ids: ["act-create"] },
    {
      name: "a logged creation gets no synthetic entry",
      log: [{ id: "a", action: "created", timestamp: "2026-03-01T08:00:00.000Z" }],
      ids: ["a"],
    },
    {
      name: "entries sort oldest first, equal times keep their logged order",
      log: [
        { id: "late", action: "closed", timestamp: "2026-03-03T10:00:00.000Z" },
        { id: "tie-1", action: "assigned", timestamp: "2026-03-02T10:00:00.000Z" },
        { id: "tie-2", action: "responded", timestamp: "2026-03-02T10:00:00.000Z" },
      ],
      ids: ["act-create", "tie-1", "tie-2", "late"],
    },
    {
      name: "an offset time sorts by its instant, not its text",
      log: [
        { id: "utc", action: "assigned", timestamp: "2026-03-02T01:00:00.000Z" },
        { id: "offset", action: "responded", timestamp: "2026-03-02T02:30:00+02:00" },
      ],
      ids: ["act-create", "offset", "utc"],
    },
  ];
  it.each(cases)("$name", ({ log, ids }) => {
    expect(buildActivityTimeline(log, incident, texts).map((e) => e.id)).toEqual(ids);
  });

  it("fills what an item leaves out", () => {
    const built = buildActivityTimeline([{ timestamp: 1772560800000 }, { action: "escalated", actor_name: "Vega", actor_kind: "ai", description: "To level 2" }], incident, texts);
    expect(built).toEqual([
      created,
      { id: "log-1", action: "escalated", actor: "Vega", isAi: true, description: "To level 2", time: incident.updated_at },
      { id: "log-0", action: "updated", actor: "System", isAi: false, description: "", time: "2026-03-03T18:00:00.000Z" },
    ]);
  });

  it("draws each action with its icon and colour", () => {
    expect(["created", "resolved", "closed", "escalated", "reopened", "responded", "comment_added", "assigned", "priority_changed"].map((a) => activityLook(a))).toEqual([
      { icon: "created", color: "dusty" },
      { icon: "done", color: "sage" },
      { icon: "done", color: "sage" },
      { icon: "escalated", color: "terracotta" },
      { icon: "escalated", color: "terracotta" },
      { icon: "talk", color: "plum" },
      { icon: "talk", color: "plum" },
      { icon: "assigned", color: "dusty" },
      { icon: "other", color: "amber" },
    ]);
  });
});
