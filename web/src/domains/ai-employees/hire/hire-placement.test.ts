import { describe, expect, it } from "vitest";

import type { AiTemplate } from "../../../api/records/ai-employees";
import { ai, department, executive, person, team } from "../placement/placement-fixture";
import { autoPickedCard, followEdits, NO_TYPING, pickCard, templateCards, type TypedFlags } from "./hire-edits";
import {
  correctedMode,
  executiveManagerCandidates,
  insideDepartmentChoice,
  insideDepartments,
  insideExecutiveTeam,
  offeredModes,
  parentOptions,
  seatDefault,
  settleExecutive,
  type ExecutiveSettleContext,
} from "./hire-executive";
import { aiHireDefaults, type AiHireValues } from "./hire-form";
import { accessRoleText, leadOptionInForce, managerForTeam, teamManagerCandidates } from "./hire-placement";

const ids = (list: readonly { id?: unknown }[]) => list.map((r) => String(r.id));

// The company: a top department a person heads with its Executive team, a
// studio below it with two Executive teams, an AI-headed department with an
// AI unit below it, and a system department.
const departments = [
  department("top", { head_id: "boss" }),
  department("studio", { parent_department_id: "top", head_id: "boss" }),
  department("ai-dept", { head_id: "exec-1", ai_headed: true }),
  department("ai-unit", { parent_department_ids: ["ai-dept"] }),
  department("free"),
  department("unassigned", { is_system: true }),
];
const teams = [
  team("exec-top", { department_id: "top", is_executive_team: true }),
  team("exec-studio-b", { department_id: "studio", is_executive_team: true }),
  team("exec-studio-a", { department_id: "studio", is_executive_team: true }),
  team("exec-ai", { department_id: "ai-dept", is_executive_team: true }),
  team("product", { department_id: "studio", manager_id: "boss" }),
  team("ai-squad", { department_id: "studio", manager_id: "lead-1" }),
  team("mixed", { department_id: "studio", manager_id: "boss", ai_lead_id: "lead-2" }),
];
const employees = [
  person("boss", { team_id: "exec-top" }),
  person("maker", { team_id: "product" }),
  executive("exec-1", { department_id: "ai-dept" }),
  ai("lead-1", "team_coordinator", { team_id: "ai-squad" }),
  ai("lead-2", "team_coordinator", { team_id: "mixed" }),
  ai("dev", "website_designer", { team_id: "product" }),
];

const exec = (over: Partial<AiHireValues> = {}): AiHireValues => ({ ...aiHireDefaults(), template_key: "executive", ...over });

describe("AI Executive modes", () => {
  it.each<[string, AiTemplate["executive_modes"], string[]]>([
    ["both listed", [{ mode: "heads" }, { mode: "inside" }], ["heads", "inside"]],
    ["only inside", [{ mode: "inside" }], ["inside"]],
    ["none listed", undefined, ["heads"]],
  ])("offered with %s", (_, modes, expected) => {
    expect(offeredModes({ key: "executive", executive_modes: modes })).toEqual(expected);
  });

  it.each([
    ["kept when offered", "heads", ["heads", "inside"], "heads"],
    ["inside when the mode is gone and inside is offered", "heads", ["inside"], "inside"],
    ["the first offered otherwise", "inside", ["heads"], "heads"],
  ] as const)("%s", (_, mode, offered, expected) => {
    expect(correctedMode(mode, offered)).toBe(expected);
  });
});

describe("inside departments", () => {
  it("are the departments a person heads that have an Executive team", () => {
    expect(ids(insideDepartments(departments, teams, employees))).toEqual(["top", "studio"]);
  });

  it("name the Executive team with the smaller id", () => {
    expect(insideExecutiveTeam("studio", teams)?.id).toBe("exec-studio-a");
    expect(insideExecutiveTeam("free", teams)).toBeUndefined();
  });

  it.each<[string, string, string[], (string | null)[], string]>([
    ["keeps an offered choice", "studio", ["top", "studio"], ["top"], "studio"],
    ["takes the only one", "gone", ["studio"], [], "studio"],
    ["takes the first preferred that is offered", "", ["top", "studio"], [null, "elsewhere", "studio", "top"], "studio"],
    ["stays empty without a preferred one", "", ["top", "studio"], ["elsewhere"], ""],
    ["stays empty with none offered", "top", [], ["top"], ""],
  ])("%s", (_, current, offered, preferred, expected) => {
    expect(insideDepartmentChoice(current, offered.map((id) => department(id)), preferred)).toBe(expected);
  });
});

describe("heading a department", () => {
  it("offers as parents the AI-headed departments and those that may get an AI head", () => {
    expect(ids(parentOptions(departments, [department("free"), department("unassigned", { is_system: true })], employees))).toEqual(["ai-dept", "free"]);
  });

  it.each<[string, Partial<AiHireValues>, boolean]>([
    ["a new top-level department takes the seat", { executive_mode: "heads", heads_mode: "new" }, true],
    ["a new department under another does not", { executive_mode: "heads", heads_mode: "new", new_department_parent_id: "ai-dept" }, false],
    ["an existing top-level department takes it", { executive_mode: "heads", heads_department_id: "free" }, true],
    ["an existing department with one above does not", { executive_mode: "heads", heads_department_id: "ai-unit" }, false],
    ["working inside never does", { executive_mode: "inside", heads_department_id: "free" }, false],
  ])("%s", (_, over, seat) => {
    expect(seatDefault(exec(over), departments)).toBe(seat);
  });

  it.each<[string, Partial<AiHireValues>, string[]]>([
    ["inside: persons only", { executive_mode: "inside" }, ["boss", "maker"]],
    ["heads at the top: persons only", { executive_mode: "heads", heads_mode: "new" }, ["boss", "maker"]],
    ["heads under an AI head: persons and that head", { executive_mode: "heads", heads_mode: "new", new_department_parent_id: "ai-dept" }, ["boss", "maker", "exec-1"]],
  ])("manager candidates %s", (_, over, expected) => {
    expect(ids(executiveManagerCandidates(exec(over), employees, departments))).toEqual(expected);
  });
});

describe("settleExecutive", () => {
  const ctx: ExecutiveSettleContext = {
    offered: ["heads", "inside"],
    insideDepartments: insideDepartments(departments, teams, employees),
    preferredInside: ["top"],
    departments,
    activeEmployees: employees,
    userId: "boss",
    seatTouched: false,
    fromExecutiveTeam: false,
  };

  it.each<[string, Partial<AiHireValues>, Partial<ExecutiveSettleContext>, Partial<AiHireValues>]>([
    ["inside switches to heads when only heads is offered", { executive_mode: "inside" }, { offered: ["heads"] }, { executive_mode: "heads", executive_seat: true }],
    ["the inside department starts as the preferred one", { executive_mode: "inside" }, {}, { inside_department_id: "top", executive_seat: false }],
    ["a parent with an AI head turns the seat off", { executive_mode: "heads", heads_mode: "new", new_department_parent_id: "ai-dept" }, {}, { executive_seat: false }],
    ["a touched seat keeps its value", { executive_mode: "heads", heads_mode: "new", new_department_parent_id: "ai-dept", executive_seat: true }, { seatTouched: true }, { executive_seat: true }],
    ["an Executive team's seat is always taken", { executive_mode: "heads", heads_mode: "new", new_department_parent_id: "ai-dept", executive_seat: false }, { fromExecutiveTeam: true }, { executive_seat: true }],
    ["an AI manager that heads no parent falls back to the user", { executive_mode: "heads", heads_mode: "new", reports_to: "lead-1" }, {}, { reports_to: "boss" }],
    ["an AI manager falls back to none when the user is no candidate", { executive_mode: "heads", heads_mode: "new", reports_to: "lead-1" }, { userId: "dev" }, { reports_to: "" }],
    ["the parent's AI head stays the manager", { executive_mode: "heads", heads_mode: "new", new_department_parent_id: "ai-dept", reports_to: "exec-1" }, {}, { reports_to: "exec-1" }],
    ["leaving the AI parent drops its head as manager", { executive_mode: "heads", heads_mode: "new", new_department_parent_id: "", reports_to: "exec-1" }, {}, { reports_to: "boss" }],
  ])("%s", (_, over, ctxOver, expected) => {
    const settled = settleExecutive(exec(over), { ...ctx, ...ctxOver });
    expect(settled).toMatchObject(expected);
  });
});

describe("team placement", () => {
  it.each([
    ["the proposal's option when chosen", "ai_members", { option: "ai_members" }, "ai_members"],
    ["none when the user joins as a member", "none", { option: "team" }, "none"],
    ["none when the choice is not the proposal's", "team", { option: "ai_members" }, "none"],
    ["none without a proposal", "team", null, "none"],
  ] as const)("in force: %s", (_, choice, proposal, expected) => {
    expect(leadOptionInForce(choice, proposal)).toBe(expected);
  });

  it.each<[string, Parameters<typeof teamManagerCandidates>[0]["inForce"], object | null, string, string[], boolean]>([
    ["a team's manager locks the AI-members lead", "ai_members", { option: "ai_members", source: "team_manager", reports_to: "boss" }, "product", ["boss"], true],
    ["an AI-members lead otherwise reports to any person", "ai_members", { option: "ai_members" }, "product", ["boss", "maker"], false],
    ["in an AI-led team its lead may manage", "none", null, "ai-squad", ["boss", "maker", "lead-1"], false],
    ["in a mixed team the AI members' lead may manage", "none", null, "mixed", ["boss", "maker", "lead-2"], false],
    ["without a team only persons", "none", null, "", ["boss", "maker"], false],
  ])("manager candidates: %s", (_, inForce, proposal, teamId, expected, locked) => {
    const result = teamManagerCandidates({ activeEmployees: employees, teamId, teams, departments, currentManagerId: "", inForce, proposal });
    expect({ ids: ids(result.candidates), locked: result.locked }).toEqual({ ids: expected, locked });
  });

  it("lets a team's AI lead bring itself as manager and gives the manager back on leaving", () => {
    const intoSquad = managerForTeam({ reportsTo: "boss", memory: null }, "ai-squad", teams, employees);
    expect(intoSquad).toEqual({ reportsTo: "lead-1", memory: { teamId: "ai-squad", leadId: "lead-1", previous: "boss" } });
    expect(managerForTeam(intoSquad, "ai-squad", teams, employees)).toEqual(intoSquad);
    const intoMixed = managerForTeam(intoSquad, "mixed", teams, employees);
    expect(intoMixed).toEqual({ reportsTo: "lead-2", memory: { teamId: "mixed", leadId: "lead-2", previous: "boss" } });
    expect(managerForTeam(intoMixed, "product", teams, employees)).toEqual({ reportsTo: "boss", memory: null });
  });

  it("keeps a manager the user picked after the prefill", () => {
    const intoSquad = managerForTeam({ reportsTo: "boss", memory: null }, "ai-squad", teams, employees);
    expect(managerForTeam({ ...intoSquad, reportsTo: "maker" }, "product", teams, employees)).toEqual({ reportsTo: "maker", memory: null });
  });

  it.each([
    ["keeps its role without a lead role", { role: { name: "AI Member" } }, false, "none", "team:aiRoleAccessKeeps", "AI Member"],
    ["moves now when it leads", { role: { name: "AI Member", created: true }, lead_role: { name: "AI Lead" } }, false, "team", "team:aiRoleAccessNow", "AI Member (created)"],
    ["moves later when it joins as a member", { role: { name: "AI Member" }, lead_role: { name: "AI Lead" } }, false, "none", "team:aiRoleAccessLater", "AI Member"],
    ["moves now as an AI Executive", { role: { name: "AI Member" }, lead_role: { name: "AI Lead" } }, true, "none", "team:aiRoleAccessNow", "AI Member"],
  ] as const)("access role %s", (_, access, isExecutive, inForce, key, role) => {
    expect(accessRoleText(access, isExecutive, inForce, "(created)")).toMatchObject({ key, values: { role } });
  });
});

describe("template cards and edits", () => {
  const templates: AiTemplate[] = [
    { key: "website_designer", name: "Website designer", default_tier: "mid" },
    { key: "team_coordinator", name: "Team lead", default_tier: "senior" },
    { key: "executive", name: "AI Executive", default_tier: "principal", executive_focuses: [{ key: "technology" }, { key: "marketing" }] },
  ];
  const entry = { executiveTeam: false, asTeamLead: false, headsEntry: false, mayAppointExecutive: true };

  it.each([
    ["plain: every template but the Executive", entry, ["website_designer", "team_coordinator"]],
    ["Executive team: its focus cards only", { ...entry, executiveTeam: true }, ["executive:technology", "executive:marketing"]],
    ["a new team's lead: the team lead only", { ...entry, asTeamLead: true }, ["team_coordinator"]],
    ["heads entry: all, one card per focus", { ...entry, headsEntry: true }, ["website_designer", "team_coordinator", "executive:technology", "executive:marketing"]],
  ])("%s", (_, which, expected) => {
    expect(templateCards(templates, which).map((c) => c.id)).toEqual(expected);
  });

  it.each([
    ["a heads entry picks the first Executive card", { ...entry, headsEntry: true }, true, "executive:technology"],
    ["without the department right, the first open card", { ...entry, headsEntry: true, mayAppointExecutive: false }, true, "website_designer"],
    ["with every card closed, the first card", { ...entry, executiveTeam: true, mayAppointExecutive: false }, false, "executive:technology"],
  ])("%s", (_, which, heads, expected) => {
    expect(autoPickedCard(templateCards(templates, which), heads)?.id).toBe(expected);
  });

  const follow = (prev: AiHireValues, next: AiHireValues, typed: TypedFlags = NO_TYPING) =>
    followEdits(prev, next, { typed, teamDepartmentOf: (id) => (id === "product" ? "studio" : null), bioOf: (v) => `bio of ${v.name}` });

  it.each<[string, Partial<AiHireValues>, TypedFlags, Partial<AiHireValues>]>([
    ["the handle and bio follow the name", { name: "Zoë Ana" }, NO_TYPING, { handle: "zoe-ana", bio: "bio of Zoë Ana" }],
    ["a typed handle and bio stay", { name: "Zoë Ana" }, { ...NO_TYPING, handle: true, bio: true }, { handle: "", bio: "" }],
    ["the department follows the team", { team_id: "product" }, NO_TYPING, { department_id: "studio" }],
    ["a team without department keeps the department", { team_id: "elsewhere", department_id: "kept" }, NO_TYPING, { department_id: "kept" }],
    ["the cap follows the tier", { tier: "senior" }, NO_TYPING, { monthly_cap_eur: "1599" }],
    ["a typed cap stays", { tier: "senior", monthly_cap_eur: "10" }, { ...NO_TYPING, cap: true }, { monthly_cap_eur: "10" }],
  ])("%s", (_, patch, typed, expected) => {
    const prev = aiHireDefaults();
    expect(follow(prev, { ...prev, ...patch }, typed)).toMatchObject(expected);
  });

  it("picking a card sets tier and title unless the cap or a title was typed", () => {
    const card = templateCards(templates, { ...entry, headsEntry: true })[2]!;
    const values = { ...aiHireDefaults(), title: "Chief" };
    const title = () => "AI CTO";
    expect(pickCard(values, card, NO_TYPING, title)).toMatchObject({ template_key: "executive", executive_focus: "technology", tier: "principal", title: "AI CTO" });
    expect(pickCard(values, card, { ...NO_TYPING, cap: true, title: true }, title)).toMatchObject({ tier: "mid", title: "Chief" });
    expect(pickCard({ ...values, title: "  " }, card, { ...NO_TYPING, title: true }, title)).toMatchObject({ title: "AI CTO" });
  });
});
