import { describe, expect, it } from "vitest";

import type { AiEmployee } from "../../../api/records/ai-employees";
import {
  decidesRequests,
  deciderHelpKey,
  deciderKind,
  heldRequestCount,
  isOnCall,
  languageCodes,
  personaVersion,
  showsDecider,
  showsOnCall,
  showsShiftBanner,
} from "./overview-rules";

const ai = (extra: Record<string, unknown> = {}, sub: Record<string, unknown> = {}): AiEmployee => ({
  id: "a1",
  kind: "ai",
  ...extra,
  ai: { template_key: "team_coordinator", ...sub },
});
const offboarded = { status: { is_active: false } };

describe("which rows the overview shows", () => {
  it.each([
    ["active without a shift", ai(), true],
    ["active with a shift", ai({}, { shift_template_id: "s1" }), false],
    ["offboarded without a shift", ai(offboarded), false],
  ])("shift banner: %s", (_case, employee, shown) => {
    expect(showsShiftBanner(employee)).toBe(shown);
  });

  it.each([
    ["a lead decider, deciders on", ai({ decider_tier: "lead" }), true, true],
    ["an executive without a tier, deciders on", ai({}, { template_key: "executive" }), true, true],
    ["an executive, deciders off", ai({}, { template_key: "executive" }), false, false],
    ["no tier and not an executive", ai(), true, false],
    ["an offboarded lead decider", ai({ decider_tier: "lead", ...offboarded }), true, false],
  ])("decider row: %s", (_case, employee, enabled, shown) => {
    expect(showsDecider(employee, enabled)).toBe(shown);
  });

  it.each([
    ["an active support engineer", ai({}, { template_key: "support_engineer" }), true],
    ["an offboarded support engineer", ai(offboarded, { template_key: "support_engineer" }), false],
    ["a QA tester", ai({}, { template_key: "qa_tester" }), false],
  ])("on-call row: %s", (_case, employee, shown) => {
    expect(showsOnCall(employee)).toBe(shown);
  });
});

describe("what the switches read", () => {
  it.each([
    ["only inside ai, true", ai({}, { decides_requests: true }), true],
    ["top-level false wins over ai true", ai({ decides_requests: false }, { decides_requests: true }), false],
    ["top-level true", ai({ decides_requests: true }), true],
    ["a truthy text is not true", ai({ decides_requests: "yes" }), false],
    ["absent", ai(), false],
  ])("decides requests: %s", (_case, employee, on) => {
    expect(decidesRequests(employee)).toBe(on);
  });

  it.each([
    ["only inside ai", ai({}, { on_call: true }), true],
    ["top-level false wins", ai({ on_call: false }, { on_call: true }), false],
    ["absent", ai(), false],
  ])("on call: %s", (_case, employee, on) => {
    expect(isOnCall(employee)).toBe(on);
  });

  it.each([
    [ai({ decider_tier: "executive" }), false, "executive", "team:aiDeciderHelpExecutiveNoMerge"],
    [ai({ decider_tier: "executive" }), true, "executive", "team:aiDeciderHelpExecutive"],
    [ai({}, { template_key: "executive" }), true, "executive", "team:aiDeciderHelpExecutive"],
    [ai({ decider_tier: "lead" }, { template_key: "executive" }), true, "lead", "team:aiDeciderHelpLead"],
    [ai(), true, "lead", "team:aiDeciderHelpLead"],
  ])("decider kind and help of %j with merges %s", (employee, merges, kind, key) => {
    expect(deciderKind(employee)).toBe(kind);
    expect(deciderHelpKey(deciderKind(employee), merges)).toBe(key);
  });
});

describe("held requests", () => {
  it("counts only pending requests this AI holds as an AI decider", () => {
    const requests = [
      { id: "1", status: "pending", approver_id: "a1", ai_route: { decider_kind: "ai" } },
      { id: "2", status: "pending", approver_id: "a1", ai_route: { decider_kind: "ai" } },
      { id: "3", status: "approved", approver_id: "a1", ai_route: { decider_kind: "ai" } },
      { id: "4", status: "pending", approver_id: "a2", ai_route: { decider_kind: "ai" } },
      { id: "5", status: "pending", approver_id: "a1", ai_route: { decider_kind: "human" } },
      { id: "6", status: "pending", approver_id: "a1" },
    ];
    expect(heldRequestCount(requests, "a1")).toBe(2);
    expect(heldRequestCount(undefined, "a1")).toBe(0);
  });
});

describe("profile values", () => {
  it.each([
    [ai({}, { persona_version: 4 }), 4],
    [ai(), 1],
    [ai({}, { persona_version: 0 }), 1],
  ])("persona version of %j is %s", (employee, version) => {
    expect(personaVersion(employee)).toBe(version);
  });

  it.each([
    [ai({ languages: ["en", "bg"] }), ["EN", "BG"]],
    [ai({ languages: [] }), []],
    [ai({ languages: "en" }), []],
    [ai(), []],
  ])("languages of %j", (employee, codes) => {
    expect(languageCodes(employee)).toEqual(codes);
  });
});
