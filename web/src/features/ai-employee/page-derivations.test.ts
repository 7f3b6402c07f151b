import { describe, expect, it } from "vitest";

import type { AiEmployee } from "../../api/records/ai-employees";
import {
  headerButtons,
  headerPlacementActions,
  headerSubtitle,
  machineStillRunning,
  placementNames,
  playbookTeam,
  runFlags,
  tabFromAddress,
  tierLabel,
} from "./page-derivations";

const t = (key: string) => `<${key}>`;
const ai = (extra: Partial<AiEmployee> = {}, sub: AiEmployee["ai"] = {}): AiEmployee => ({
  id: "a1",
  kind: "ai",
  name: "Orion",
  ...extra,
  ai: { template_key: "team_coordinator", state: "working", ...sub },
});
const gone = { status: { is_active: false } };

describe("the tab the page opens on", () => {
  it.each([
    ["access", "access"],
    ["approvals", "approvals"],
    ["overview", "overview"],
    ["Access", "overview"],
    ["settings", "overview"],
    ["", "overview"],
    [null, "overview"],
  ])("?tab=%s opens %s", (value, tab) => {
    expect(tabFromAddress(value)).toBe(tab);
  });
});

describe("run flags and the header buttons", () => {
  it.each([
    ["working", ai(), true, { chatDisabled: false, runToggle: "pause", rotate: true, offboard: true }],
    ["paused", ai({}, { state: "paused" }), true, { chatDisabled: false, runToggle: "resume", rotate: true, offboard: true }],
    ["seen by a member", ai(), false, { chatDisabled: false, runToggle: null, rotate: false, offboard: false }],
    [
      "offboarded, machine still running",
      ai(gone, { state: "suspended", pc_id: "pc-1", pc_released_at: null }),
      true,
      { chatDisabled: true, runToggle: null, rotate: false, offboard: true },
    ],
    [
      "offboarded, machine released",
      ai(gone, { state: "suspended", pc_id: "pc-1", pc_released_at: "2026-03-01T10:00:00Z" }),
      true,
      { chatDisabled: true, runToggle: null, rotate: false, offboard: false },
    ],
    ["offboarded, never had a machine", ai(gone, { state: "suspended" }), true, { chatDisabled: true, runToggle: null, rotate: false, offboard: false }],
    // Not yet suspended by the service: the offboard can still be finished.
    ["offboarded, still winding down", ai(gone, { state: "working" }), true, { chatDisabled: true, runToggle: null, rotate: false, offboard: true }],
  ] as const)("%s", (_case, employee, canManage, expected) => {
    expect(headerButtons(runFlags(employee), canManage)).toEqual(expected);
  });

  it("marks an executive", () => {
    expect(runFlags(ai({}, { template_key: "executive" })).executive).toBe(true);
    expect(runFlags(ai()).executive).toBe(false);
  });

  it.each([
    [{ ai: { pc_id: "pc-1" } }, true],
    [{ ai: { pc_id: "pc-1", pc_released_at: "2026-03-01T10:00:00Z" } }, false],
    [{ ai: {} }, false],
    [undefined, false],
  ])("after an offboard reply %j the machine is still running: %s", (reply, running) => {
    expect(machineStillRunning(reply as AiEmployee | undefined)).toBe(running);
  });
});

describe("the placement actions the header takes from the shared AI actions", () => {
  const shared = ["emp-ai-open", "emp-personal-details", "emp-ai-manager", "emp-ai-move", "emp-ai-unassign", "emp-ai-chat", "emp-ai-offboard"].map((id) => ({ id }));

  it("keeps only those that change the AI's place, and none once it is offboarded", () => {
    expect(headerPlacementActions(shared, runFlags(ai())).map((a) => a.id)).toEqual(["emp-ai-manager", "emp-ai-move", "emp-ai-unassign"]);
    expect(headerPlacementActions(shared, runFlags(ai(gone, { state: "suspended", pc_id: "pc-1" })))).toEqual([]);
  });
});

describe("header texts", () => {
  it.each([
    ["senior", "<team:aiTierSenior>"],
    ["galactic", "galactic"],
    ["", "—"],
    [undefined, "—"],
  ])("tier %s reads %s", (tier, label) => {
    expect(tierLabel(tier, t)).toBe(label);
  });

  it.each([
    ["title and handle", ai({ job_title: "AI Developer" }, { handle: "vega" }), "AI Developer · @vega"],
    ["an executive without focus or title", ai({ job_title: "" }, { template_key: "executive", handle: "orion" }), "<team:aiTemplateName_executive> · @orion"],
    ["an executive with a focus", ai({ job_title: "Boss" }, { template_key: "executive", executive_focus: "technology" }), "<team:aiExecutiveFocusName_technology>"],
    ["no handle and no title", ai({}, {}), ""],
  ])("%s", (_case, employee, subtitle) => {
    expect(headerSubtitle(employee, t)).toBe(subtitle);
  });
});

describe("names from the lists", () => {
  const lists = {
    employees: [{ _id: "p1", name: "Elena" }],
    teams: [{ id: "t1", name: "Product", manager_id: "p1" }],
    departments: [{ id: "d1", name: "Studio" }],
    shiftTemplates: [{ _id: "s1", name: "Day shift" }],
  };

  it("turns each id into its name and leaves unknown or missing ids empty", () => {
    const known = ai({ reports_to: "p1", team_id: "t1", department_id: "d1" }, { shift_template_id: "s1" });
    expect(placementNames(known, lists)).toEqual({ manager: "Elena", team: "Product", department: "Studio", shift: "Day shift" });
    const unknown = ai({ reports_to: "gone", team_id: null }, { shift_template_id: "s9" });
    expect(placementNames(unknown, lists)).toEqual({ manager: "", team: "", department: "", shift: "" });
  });
});

describe("the playbook team", () => {
  const lead = ai({ id: "a1", team_id: "t-own" });
  const member = { id: "a2", kind: "ai", name: "Vega", team_id: "t-led" };
  const person = { id: "p1", kind: "human", name: "Elena", team_id: "t-mixed" };
  const teams = [
    { id: "t-own", name: "Office" },
    { id: "t-mixed", name: "Mixed", manager_id: "a1" },
    { id: "t-led", name: "AI crew", manager_id: "a1" },
  ];
  const employees = [lead, member, person];

  it.each([
    ["leads an AI-led team", lead, teams, { id: "t-led", name: "AI crew" }],
    ["leads none: its own team", lead, teams.slice(0, 2), { id: "t-own", name: "Office" }],
    ["an executive leading none", ai({ team_id: "t-own" }, { template_key: "executive" }), teams.slice(0, 2), null],
    ["no team at all", ai({ team_id: null }), [], null],
  ])("%s", (_case, employee, teamList, expected) => {
    expect(playbookTeam(employee, { employees, teams: teamList })).toEqual(expected);
  });
});
