import { describe, expect, it } from "vitest";

import type { WorkStatus } from "../../../api/records/work";
import type { ProjectPreset } from "../presets";
import { presetChoice } from "./presets/preset-choice";
import { presetSaveBody } from "./presets/preset-save";
import { openedWizardState, UNASSIGNED_BUCKET, type WizardMilestone, type WizardState, type WizardTask } from "./wizard-state";
import { createdProjectId, initialProposalStatus, instantiateBody, wizardProjectBody } from "./wizard-submit";

const milestone = (id: string, title: string, start_date = "", due_date = ""): WizardMilestone => ({ id, title, start_date, due_date, description: "", budget: 0 });
const task = (id: string, title: string, estimated_hours = 0): WizardTask => ({ id, title, description: "", priority: "medium", estimated_hours, start_date: "", due_date: "" });
const state = (fields: Partial<WizardState>): WizardState => ({ ...openedWizardState("EUR"), ...fields });

const PROPOSAL_STATUSES: WorkStatus[] = [
  { _id: "pp-1", id: "pp-1", name: "Proposal Submitted" },
  { _id: "pp-3", id: "pp-3", name: "Structure Proposed" },
  { _id: "pp-4", id: "pp-4", name: "Budget Proposed" },
];

describe("the proposal's first status", () => {
  it.each<[string, WizardMilestone[], string, string]>([
    ["a titled milestone", [milestone("a", "Discovery")], "Budget Proposed", "pp-4"],
    ["titled among untitled", [milestone("a", " "), milestone("b", "Build")], "Budget Proposed", "pp-4"],
    ["only untitled milestones", [milestone("a", "   ")], "Structure Proposed", "pp-3"],
    ["no milestones", [], "Structure Proposed", "pp-3"],
  ])("%s", (_name, milestones, name, statusId) => {
    const status = initialProposalStatus(milestones);
    expect(status.name).toBe(name);
    expect(status.whatsNext.defaultValue).toContain(`"${name}"`);
    const body = wizardProjectBody(state({ name: "Kiosk", project_type: "proposal", milestones }), { budgetFields: null, proposalStatuses: PROPOSAL_STATUSES });
    expect(body.status_id).toBe(statusId);
  });

  it("sends no status when the proposal statuses are not loaded, and none for other types", () => {
    const proposal = state({ name: "Kiosk", project_type: "proposal", milestones: [milestone("a", "M")] });
    expect(wizardProjectBody(proposal, { budgetFields: null, proposalStatuses: [] })).not.toHaveProperty("status_id");
    const client = { ...proposal, project_type: "client" as const };
    expect(wizardProjectBody(client, { budgetFields: null, proposalStatuses: PROPOSAL_STATUSES })).not.toHaveProperty("status_id");
  });
});

describe("the project of the create request", () => {
  it("sends only the fields that hold a value", () => {
    const body = wizardProjectBody(state({ name: "  Wiki  ", project_type: "internal", description: "   ", code: "" }), { budgetFields: null, proposalStatuses: [] });
    expect(body).toEqual({ name: "Wiki", project_type: "internal", priority: "medium" });
  });

  it("carries the chosen values, the AI switch once set, and the parsed places", () => {
    const body = wizardProjectBody(
      state({
        name: "Shop",
        project_type: "client",
        client_id: "c1",
        manager_id: "e1",
        code: "SHO",
        start_date: "2025-01-01",
        end_date: "2025-01-31",
        ai_allowed: false,
        declared_domains: "Shop.example, shop.example",
        declared_keywords: "checkout",
      }),
      { budgetFields: null, proposalStatuses: [] },
    );
    expect(body).toMatchObject({ client_id: "c1", manager_id: "e1", code: "SHO", start_date: "2025-01-01", end_date: "2025-01-31", ai_allowed: false });
    expect(body.attribution).toEqual({ domains: ["shop.example"], keywords: ["checkout"], apps: [] });
  });

  it.each<[string, Partial<WizardState>, boolean]>([
    ["a client project with a budget type", { project_type: "client", budget_type: "simple" }, true],
    ["a proposal with a budget type", { project_type: "proposal", budget_type: "resource" }, true],
    ["an internal project keeps no budget", { project_type: "internal", budget_type: "simple" }, false],
    ["no budget type", { project_type: "client", budget_type: null }, false],
  ])("budget fields: %s", (_name, fields, sent) => {
    const body = wizardProjectBody(state({ name: "Shop", ...fields }), { budgetFields: { budget: 500, currency: "EUR" }, proposalStatuses: [] });
    expect("budget" in body).toBe(sent);
  });

  it("leaves empty structure lists and a missing preset out of the request", () => {
    const project = { name: "Shop" };
    expect(instantiateBody(state({}), project, { milestones: [], unassigned_tasks: [] })).toEqual({ project });
    const preset: ProjectPreset = { _id: "preset-1", id: "other", name: "Website" };
    expect(instantiateBody(state({ preset }), project, { milestones: [{ title: "M" }], unassigned_tasks: [{ title: "T" }] })).toEqual({
      project,
      preset_id: "preset-1",
      preset_name: "Website",
      milestones: [{ title: "M" }],
      unassigned_tasks: [{ title: "T" }],
    });
  });

  it.each<[unknown, string]>([
    [{ project: { id: "p1", _id: "x" } }, "p1"],
    [{ project: { _id: "p2" } }, "p2"],
    [{ project: null }, ""],
    [undefined, ""],
  ])("the created project's id of %j is %j", (reply, id) => {
    expect(createdProjectId(reply)).toBe(id);
  });
});

describe("choosing on the Start step", () => {
  const website: ProjectPreset = { _id: "p-web", name: "Website", nominal_duration_days: 14, default_priority: "high" };
  const built = { milestones: [milestone("m1", "Old")], structureTasks: { m1: [task("t1", "Old task")] }, structurePopulated: true };

  it.each<[string, Partial<WizardState>, ProjectPreset | null, Partial<WizardState>]>([
    ["a preset raises a medium priority and ends the dates", { start_date: "2025-03-03" }, website, { priority: "high", end_date: "2025-03-16" }],
    ["a priority the user picked stays", { priority: "low" }, website, { priority: "low" }],
    ["an end date already set stays", { start_date: "2025-03-03", end_date: "2025-04-01" }, website, { end_date: "2025-04-01" }],
    ["without a start no end is set", {}, website, { end_date: "" }],
    ["blank after a preset keeps the dates", { preset: website, start_date: "2025-03-03", end_date: "2025-03-16", priority: "high" }, null, { preset: null, end_date: "2025-03-16", priority: "high" }],
  ])("%s, and the structure is built afresh", (_name, fields, chosen, expected) => {
    const next = presetChoice(state({ ...built, ...fields }), chosen);
    expect(next).toMatchObject({ ...expected, milestones: [], structureTasks: {}, structurePopulated: false });
  });

  it("choosing the current choice again changes nothing", () => {
    const current = state({ ...built, preset: { ...website } });
    expect(presetChoice(current, { ...website, name: "Renamed since" })).toBe(current);
    const blank = state(built);
    expect(presetChoice(blank, null)).toBe(blank);
  });

  it("keeps a copy of the preset, untouched by later edits", () => {
    const preset: ProjectPreset = { _id: "p1", name: "Plan", milestones: [{ title: "A", start_pct: 0, end_pct: 1 }] };
    const next = presetChoice(state({}), preset);
    preset.milestones![0]!.title = "Changed";
    expect(next.preset?.milestones?.[0]?.title).toBe("A");
  });
});

describe("the preset saved from a structure", () => {
  it("takes the titled milestones, the tasks without a milestone and the project's length", () => {
    const body = presetSaveBody(
      state({
        name: "Shop",
        save_as_name: "  Shop plan ",
        save_as_category: "design",
        description: " Online shop ",
        priority: "high",
        start_date: "2025-01-01",
        end_date: "2025-01-21",
        milestones: [milestone("m1", "Design", "2025-01-01", "2025-01-11"), milestone("m2", "", "2025-01-11", "2025-01-21")],
        structureTasks: { m1: [task("t1", "Mockups", 8)], m2: [task("t2", "Lost with its milestone")], [UNASSIGNED_BUCKET]: [task("t3", "Loose", 2)] },
      }),
    );
    expect(body).toEqual({
      name: "Shop plan",
      category: "design",
      description: "Online shop",
      nominal_duration_days: 21,
      default_priority: "high",
      milestones: [
        {
          title: "Design",
          start_pct: 0,
          end_pct: 0.5,
          tasks: [
            { title: "Mockups", priority: "medium", estimated_hours: 8 },
            { title: "Loose", priority: "medium", estimated_hours: 2 },
          ],
        },
      ],
    });
  });

  it("leaves out what the project does not have", () => {
    const body = presetSaveBody(state({ save_as_name: "Plan", milestones: [milestone("m1", "Only")] }));
    expect(body).not.toHaveProperty("description");
    expect(body).not.toHaveProperty("nominal_duration_days");
  });
});
