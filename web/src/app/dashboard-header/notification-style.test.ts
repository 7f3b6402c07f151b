import { describe, expect, it } from "vitest";

import { ACTION_DECIDED_TYPES, actionTone, notificationLook, type NotificationTone } from "./notification-style";

describe("the colour of a notification about a record follows its action", () => {
  const cases: Array<[action: string | undefined, tone: NotificationTone]> = [
    ["sla_breach", "terracotta"],
    ["rejected", "terracotta"],
    ["failed", "terracotta"],
    ["overdue", "terracotta"],
    ["deleted", "terracotta"],
    ["member_removed", "terracotta"],
    ["escalated", "terracotta"],
    ["terminated", "terracotta"],
    ["approved", "sage"],
    ["resolved", "sage"],
    ["completed", "sage"],
    ["unblocked", "sage"],
    ["created", "sage"],
    ["budget_created", "sage"],
    ["budget_updated", "sage"],
    ["paid", "sage"],
    ["finalized", "sage"],
    ["granted", "sage"],
    ["submitted", "plum"],
    ["started", "dusty"],
    ["assigned", "dusty"],
    ["member_added", "dusty"],
    ["onboarded", "dusty"],
    ["invited", "dusty"],
    ["sent", "dusty"],
    ["updated", "amber"],
    ["Approved", "amber"],
    [undefined, "amber"],
  ];
  it.each(cases)("%s is %s", (action, tone) => {
    expect(actionTone(action)).toBe(tone);
    expect(notificationLook({ type: "task", action })).toMatchObject({ tone, mutedCircle: true });
  });

  it("for every record type, on a muted circle", () => {
    for (const type of ACTION_DECIDED_TYPES) {
      expect(notificationLook({ type, action: "overdue" })).toMatchObject({ tone: "terracotta", mutedCircle: true });
    }
  });
});

describe("other types keep one colour whatever the action", () => {
  const cases: Array<[type: string | undefined, tone: NotificationTone]> = [
    ["approval_request", "amber"],
    ["approval_result", "primary"],
    ["action_completed", "blue"],
    ["war_room", "destructive"],
    ["chat", "primary"],
    ["ai_escalation", "amber"],
    ["ai_decision", "primary"],
    ["ai_decision_digest", "primary"],
    ["info", "muted"],
    ["approval", "primary"],
    ["assignment", "blue"],
    ["schedule", "purple"],
    ["general", "muted"],
    ["something_new", "muted"],
    ["constructor", "muted"],
    [undefined, "muted"],
  ];
  it.each(cases)("%s is %s", (type, tone) => {
    expect(notificationLook({ type, action: "rejected" })).toMatchObject({ tone, mutedCircle: false });
  });
});

it("the listed cases: an overdue task, a paid payroll, an award without action", () => {
  expect(notificationLook({ type: "task", action: "overdue" }).tone).toBe("terracotta");
  expect(notificationLook({ type: "payroll", action: "paid" }).tone).toBe("sage");
  expect(notificationLook({ type: "award" }).tone).toBe("amber");
});
