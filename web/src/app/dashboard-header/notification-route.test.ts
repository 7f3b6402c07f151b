import { describe, expect, it } from "vitest";

import { permissionChecks } from "../../domains/people/permissions/permission-checks";
import { notificationTarget, type RoutedNotification } from "./notification-route";

const owner = permissionChecks({ access_level: 1 });
const manager = permissionChecks({ access_level: 3 });
const member = permissionChecks({ access_level: 5 });

describe("opening a notification goes to the first rule that applies", () => {
  const cases: Array<[what: string, n: RoutedNotification, target: string | null]> = [
    ["an AI decision", { type: "ai_decision", entity_type: "project", entity_id: "p1" }, "/approvals?tab=ai-decisions"],
    ["an AI decision digest", { type: "ai_decision_digest" }, "/approvals?tab=ai-decisions"],
    ["a war room", { type: "incident", entity_type: "war_room", entity_id: "w1" }, "/support?tab=warrooms&war_room=w1"],
    ["an incident", { type: "incident", entity_id: "i1" }, "/support?incident=i1"],
    ["a change request", { type: "general", entity_type: "change_request", entity_id: "c1" }, "/support?change_request=c1"],
    ["a project", { type: "project", entity_id: "p1" }, "/projects/p1"],
    ["a client", { type: "general", entity_type: "client", entity_id: "k1" }, "/clients/k1"],
    ["an escalation by an AI employee", { type: "ai_escalation", entity_type: "ai_employee", entity_id: "a1" }, "/team/ai/a1"],
    ["a chat", { type: "chat", entity_id: "c9" }, "/chat?c=c9"],
    ["a payroll run", { type: "payroll", entity_type: "payroll_run" }, "/payroll"],
    ["a leave request", { type: "leave", entity_id: "l1" }, "/shifts"],
    ["an invoice", { type: "invoice" }, "/billing"],
    ["a vendor bill", { type: "general", entity_type: "vendor_bill" }, "/expenses"],
    ["a goal", { type: "goal" }, "/goals"],
    ["an award", { type: "award" }, "/awards"],
    ["an employee", { type: "employee", entity_id: "e1" }, "/team"],
    ["a shift", { type: "shift" }, "/shifts"],
    ["an event", { type: "event" }, "/schedule"],
    ["a time entry", { type: "general", entity_type: "time_entry" }, "/performance"],
    ["a role", { type: "general", entity_type: "role" }, "/roles"],
    ["an incident without its id", { type: "incident" }, null],
    ["a chat without its id", { type: "chat" }, null],
    ["a plain note", { type: "info" }, null],
    ["a name from the prototype", { type: "toString" }, null],
  ];
  it.each(cases)("%s", (_what, n, target) => {
    expect(notificationTarget(n, owner)).toBe(target);
  });

  it("escapes the record's id into the address", () => {
    expect(notificationTarget({ type: "project", entity_id: "a/b?c" }, owner)).toBe("/projects/a%2Fb%3Fc");
    expect(notificationTarget({ type: "chat", entity_id: "x&tab=y" }, owner)).toBe("/chat?c=x%26tab%3Dy");
  });
});

describe("rules that depend on the user's rights", () => {
  const cases: Array<[what: string, n: RoutedNotification, manager: string | null, member: string | null]> = [
    // Without view rights on AI employees the panel stays open; it does not
    // fall back to the team page.
    ["an escalation about an AI employee", { type: "ai_escalation", entity_type: "employee", entity_id: "a1" }, "/team/ai/a1", null],
    ["an invoice", { type: "invoice" }, "/billing", null],
    ["a vendor bill", { type: "vendor_bill" }, "/expenses", null],
    ["a role", { type: "role" }, "/roles", null],
  ];
  it.each(cases)("%s", (_what, n, forManager, forMember) => {
    expect(notificationTarget(n, manager)).toBe(forManager);
    expect(notificationTarget(n, member)).toBe(forMember);
  });
});
