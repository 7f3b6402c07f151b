import { describe, expect, it } from "vitest";

import {
  INCIDENT_STATUSES,
  INCIDENT_STATUS_TRANSITIONS,
  PRIORITY_MATRIX,
  nextIncidentStatuses,
  priorityFor,
  vocabularyLabel,
  RESOLUTION_CODES,
  type Level,
} from "./incident-vocabulary";
import { nameInitials } from "./incident-format";
import { badgeOf, LIST_INCIDENT_STATUS_BADGES } from "./list-vocabulary";
import { deepLinkStep, settleDeepLinks } from "./deep-link";

const t = (key: string) => `[${key}]`;

describe("incident status transitions", () => {
  it.each<[string, string[]]>([
    ["new", ["open", "in_progress", "cancelled"]],
    ["in_progress", ["pending_customer", "pending_vendor", "pending_internal", "on_hold", "escalated", "resolved"]],
    ["resolved", ["closed", "reopened"]],
    ["closed", ["reopened"]],
    ["cancelled", []],
    ["unknown", []],
  ])("%s may go to %j", (from, next) => {
    expect(nextIncidentStatuses(from)).toEqual(next);
  });

  it("leads only to statuses of the table, and every status has a row", () => {
    const values = INCIDENT_STATUSES.map((s) => s.value);
    expect(Object.keys(INCIDENT_STATUS_TRANSITIONS).sort()).toEqual([...values].sort());
    for (const next of Object.values(INCIDENT_STATUS_TRANSITIONS)) for (const s of next) expect(values).toContain(s);
  });
});

describe("the priority matrix", () => {
  const levels: Level[] = ["critical", "high", "medium", "low"];
  it.each([
    ["critical", "critical", "p1"],
    ["critical", "high", "p1"],
    ["high", "critical", "p1"],
    ["high", "high", "p2"],
    ["critical", "low", "p3"],
    ["medium", "medium", "p3"],
    ["low", "low", "p4"],
  ])("impact %s with urgency %s gives %s", (impact, urgency, priority) => {
    expect(priorityFor(impact, urgency)).toBe(priority);
  });

  it("gives p4 only for low with low and p1 only for critical with critical or high", () => {
    for (const i of levels)
      for (const u of levels) {
        const p = PRIORITY_MATRIX[i][u];
        expect(p === "p4").toBe(i === "low" && u === "low");
        const pair = [i, u].sort().join("+");
        expect(p === "p1").toBe(pair === "critical+critical" || pair === "critical+high");
      }
  });

  it("has no priority for a value outside the table", () => {
    expect(priorityFor("severe", "low")).toBeUndefined();
  });
});

describe("labels of stored values", () => {
  it("shows a code outside the tables as the code, on the neutral or slate colour", () => {
    expect(vocabularyLabel(RESOLUTION_CODES, "gone_fishing", t)).toEqual({ label: "gone_fishing", color: "#78909C" });
    expect(vocabularyLabel(RESOLUTION_CODES, "solved", t)).toEqual({ label: "[actionSolved]", color: "#4CAF50" });
    expect(badgeOf(LIST_INCIDENT_STATUS_BADGES, "archived", t)).toEqual({ label: "archived", color: "#8A8A82" });
  });

  it.each([
    ["  Ana   Maria  Petrova ", "AP"],
    ["ana", "A"],
    ["", "?"],
    [null, "?"],
  ])("initials of %j are %s", (name, initials) => {
    expect(nameInitials(name)).toBe(initials);
  });
});

describe("deep links of the support page", () => {
  const q = (s: string) => new URLSearchParams(s);
  it.each<[string, ReturnType<typeof deepLinkStep>]>([
    ["tab=warrooms", { open: null, remove: ["tab", "client"] }],
    ["tab=warrooms&war_room=r1", { open: { tab: "warrooms", kind: "war_room", id: "r1" }, remove: ["war_room", "tab", "client"] }],
    ["incident=i1&change_request=c1", { open: { tab: "incidents", kind: "incident", id: "i1" }, remove: ["incident"] }],
    ["change_request=c1&war_room=r1", { open: { tab: "warrooms", kind: "war_room", id: "r1" }, remove: ["war_room"] }],
    ["other=1", { open: null, remove: [] }],
  ])("one pass over %s", (search, step) => {
    expect(deepLinkStep(q(search))).toEqual(step);
  });

  it.each([
    ["tab=warrooms", "incidents", ""],
    ["tab=changes&client=cl-1", "changes", ""],
    ["incident=i1&change_request=c1", "changes", ""],
    ["war_room=r1&incident=i1&x=1", "incidents", "x=1"],
  ])("%s settles on the %s tab, leaving %j", (search, tab, rest) => {
    const settled = settleDeepLinks(q(search));
    expect(settled.tab).toBe(tab);
    expect(settled.params.toString()).toBe(rest);
  });
});
