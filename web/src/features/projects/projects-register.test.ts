import { describe, expect, it } from "vitest";

import type { Task, WorkStatus } from "../../api/records/work";
import { buildStatusCategoryMap } from "../../domains/projects/status-categories";
import {
  groupCounts,
  initialGroup,
  keptGroup,
  listSections,
  memberCounts,
  projectActuals,
  projectTaskCounts,
  projectsByStatus,
  shownProjects,
  splitProjectStatuses,
  visibleGroups,
  type Figures,
  type RegisterProject,
} from "./projects-register";

const production = (name: string, order: number, extra: Partial<WorkStatus> = {}): WorkStatus => ({ _id: name, name, order, category: "production", ...extra });
const inProgress = (category = "production") => ({ name: "In Progress", category });
const proposalStatus = (name: string) => ({ name, category: "proposal" });

describe("groups", () => {
  it.each([
    [{ atManagement: true, clientFilterSet: false }, ["client", "internal", "proposals"]],
    [{ atManagement: false, clientFilterSet: false }, ["client", "internal"]],
    [{ atManagement: true, clientFilterSet: true }, ["client", "proposals"]],
    [{ atManagement: false, clientFilterSet: true }, ["client"]],
  ])("visible for %j", (rules, groups) => {
    expect(visibleGroups(rules)).toEqual(groups);
  });

  it.each([
    // [group, atManagement, client filter, client projects, proposals, kept]
    ["proposals", false, false, 3, 3, "client"],
    ["internal", true, true, 0, 2, "proposals"],
    ["internal", true, true, 1, 2, "client"],
    ["internal", false, true, 0, 2, "client"],
    ["internal", true, false, 0, 2, "internal"],
    ["proposals", true, true, 0, 0, "proposals"],
  ] as const)("%s (management %s, client filter %s, %i client projects, %i proposals) stays %s", (group, atManagement, clientFilterSet, client, proposals, kept) => {
    expect(keptGroup(group, { atManagement, clientFilterSet }, { client, proposals })).toBe(kept);
  });

  it.each([
    ["proposals", "internal", "proposals"],
    ["bogus", "internal", "internal"],
    [null, undefined, "client"],
    [null, "nonsense", "client"],
  ])("the address %s over the saved first %s opens %s", (param, saved, group) => {
    expect(initialGroup(param, saved)).toBe(group);
  });
});

const statuses: WorkStatus[] = [
  production("Not Started", 0, { is_system: true }),
  production("In Progress", 1, { is_system: true }),
  production("Completed", 2, { is_system: true }),
];

const tasks: Task[] = [
  { _id: "t1", project_id: "p1", status_id: "Completed", assignee_id: "e1", actual_hours: 2, resource_role: "Dev" },
  { _id: "t2", project_id: "p1", status_name: "In Progress", actual_hours: 3 },
  { _id: "t3", project_id: "p2", status_name: "Completed", assignee_id: "e2" },
  { _id: "t4", status_name: "Completed" },
];

describe("figures", () => {
  it("counts tasks, completed ones by id or name, and assigned ones", () => {
    const counts = projectTaskCounts(tasks, buildStatusCategoryMap(statuses));
    expect(Object.fromEntries(counts)).toEqual({
      p1: { total: 2, completed: 1, assigned: 1 },
      p2: { total: 1, completed: 1, assigned: 1 },
    });
  });

  it("counts members per project", () => {
    expect(Object.fromEntries(memberCounts([{ project_id: "p1" }, { project_id: "p1" }, { project_id: "p2" }, {}]))).toEqual({ p1: 2, p2: 1 });
  });

  it("adds task and subtask hours and prices them by resource row or billing rate", () => {
    const projects: RegisterProject[] = [
      {
        _id: "p1",
        budget_structure_type: "resource",
        budget: { by_resource: [{ role: "Dev", rate: 100, actual_hours: 50 }, { role: "QA", rate: 60, actual_hours: 1.5 }, { role: "PM" }] },
      },
      { _id: "p2", budget: { billing: { hourly_rate: 40 } } },
      { _id: "p3", budget: { billing: { hourly_rate: 40 } } },
    ];
    const subtasks = [
      { task_id: "t1", actual_hours: 1, resource_role: "Dev" },
      { task_id: "t3", actual_hours: 0.5 },
      { task_id: "unknown", actual_hours: 9 },
    ];
    const actuals = projectActuals(projects, tasks, subtasks);
    // p1: Dev booked 3 h (task 2 + subtask 1) at 100, QA none booked so its own 1.5 h at 60, PM no rate.
    expect(actuals.get("p1")).toEqual({ hours: 6, cost: 300 + 90 });
    expect(actuals.get("p2")).toEqual({ hours: 0.5, cost: 20 });
    expect(actuals.has("p3")).toBe(false);
  });
});

describe("shown projects", () => {
  const projects: RegisterProject[] = [
    { _id: "p1", name: "Harbor shop", client_id: "c1", priority: "high", progress_percentage: 55, status_details: inProgress(), budget: { overall: { estimated_cost: 10 } } },
    { _id: "p2", name: "Office move", project_type: "internal", description: "new HARBOR office", status_details: inProgress() },
    { _id: "p3", name: "Pitch", client_id: "c1", status_details: proposalStatus("Under Review") },
    { _id: "p4", name: "Old", client_id: "c1", is_archived: true, status_details: inProgress() },
    { _id: "p5", name: "Harbor print", client_id: "c2", priority: "low", end_date: "2026-01-01", status_details: inProgress() },
  ];
  const figures: Figures = {
    taskCounts: new Map([["p1", { total: 3, completed: 2, assigned: 1 }]]),
    members: new Map([["p1", 4]]),
    actuals: new Map([["p1", { hours: 7, cost: 70 }]]),
  };
  const ids = (list: RegisterProject[]) => list.map((p) => p._id);

  it.each([
    [{ group: "client", search: "", priority: "all", client: "all" }, ["p1", "p5"]],
    [{ group: "client", search: "HARB", priority: "high", client: "all" }, ["p1"]],
    [{ group: "client", search: "", priority: "all", client: "c2" }, ["p5"]],
    [{ group: "internal", search: "harbor", priority: "all", client: "all" }, ["p2"]],
    [{ group: "proposals", search: "", priority: "all", client: "c1" }, ["p3"]],
  ] as const)("%j", (filters, shown) => {
    expect(ids(shownProjects(projects, filters, figures))).toEqual(shown);
  });

  it("replaces the service's figures with the page's own", () => {
    const [p1, p5] = shownProjects(projects, { group: "client", search: "", priority: "all", client: "all" }, figures);
    expect(p1).toMatchObject({ member_count: 4, task_count: 3, task_completed_count: 2, progress_percentage: 67, budget: { overall: { estimated_cost: 10, actual_cost: 70, actual_hours: 7 } } });
    expect(p5).toMatchObject({ member_count: 0, task_count: 0, progress_percentage: 0 });
    expect(projects[0]?.progress_percentage).toBe(55);
  });

  it("counts over the client filter only, overdue without proposals or closed projects", () => {
    const more: RegisterProject[] = [
      ...projects,
      { _id: "p6", client_id: "c2", end_date: "2026-01-01", status_details: { name: "Completed" } },
      { _id: "p7", client_id: "c2", end_date: "2026-01-01", status_details: proposalStatus("Under Review") },
    ];
    expect(groupCounts(more, "all", "2026-03-01")).toEqual({ client: 3, internal: 1, proposals: 2, overdue: 1 });
    expect(groupCounts(more, "c1", "2026-03-01")).toEqual({ client: 1, internal: 0, proposals: 1, overdue: 0 });
  });
});

describe("status groups", () => {
  it("keeps the group's statuses in order, puts strangers after them and drops empty ones from the list", () => {
    const shown: RegisterProject[] = [
      { _id: "1", status_details: { name: "Completed" } },
      { _id: "2", status_details: { name: "Legacy" } },
      { _id: "3" },
      { _id: "4", status_details: { name: "In Progress" } },
    ];
    const sorted = splitProjectStatuses([statuses[2]!, statuses[0]!, statuses[1]!]).production;
    const byStatus = projectsByStatus(shown, sorted);
    expect([...byStatus.keys()]).toEqual(["Not Started", "In Progress", "Completed", "Legacy", "Unknown"]);
    expect(listSections(byStatus, [{ ...sorted[1]!, color: "#123456" }, sorted[2]!]).map((s) => [s.name, s.color])).toEqual([
      ["In Progress", "#123456"],
      ["Completed", "#888888"],
      ["Legacy", "#888888"],
      ["Unknown", "#888888"],
    ]);
  });

  it("falls back to the built-in proposal statuses", () => {
    expect(splitProjectStatuses(statuses).proposal.map((s) => s.name)).toHaveLength(8);
    expect(splitProjectStatuses([...statuses, { _id: "x", name: "Sent", category: "proposal" }]).proposal.map((s) => s.name)).toEqual(["Sent"]);
  });
});
