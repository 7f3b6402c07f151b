import { describe, expect, it } from "vitest";

import { directory, filterTasks, groupTasksByPerson, groupTasksByTeam, taskProgress, type AssignedTask } from "./task-groups";

const members = [
  { id: "ana", name: "Ana", team_id: "t-web" },
  { id: "bo", name: "Bo", team_id: "t-web" },
  { id: "cy", name: "Cy", team_id: "t-art" },
  { id: "dee", name: "Dee", team_id: null, status: { is_active: false } },
  { id: "eli", name: "Éli", team_id: "t-ops" },
];
const teams = [
  { id: "t-web", name: "Web" },
  { id: "t-art", name: "Art" },
  { id: "t-ops", name: "Ops" },
  { id: "t-empty", name: "Empty" },
];
const projects = [
  { id: "p1", name: "Shop" },
  { id: "p2", name: "Brand" },
  { id: "p3", name: "App" },
];
const dir = directory(members, projects);
const task = (id: string, assignee: string, project: string, done = false): AssignedTask => ({
  id,
  title: id,
  assignee_id: assignee,
  project_id: project,
  status_name: done ? "Done" : "In Progress",
});

// Web: two members, three projects between them, seven tasks, three done.
const tasks = [
  task("k1", "bo", "p1", true),
  task("k2", "ana", "p2"),
  task("k3", "ana", "p1", true),
  task("k4", "bo", "p3"),
  task("k5", "ana", "p2", true),
  task("k6", "bo", "p1"),
  task("k7", "ana", "p3"),
  task("k8", "cy", "p2"),
  task("k9", "dee", "p1"),
  task("k10", "outsider", "p1"),
];

const shape = (rows: ReturnType<typeof groupTasksByTeam>) =>
  rows.map((row) => [
    row.team.name,
    row.employeeGroups.map((g) => [g.employee.name, g.projectGroups.map((p) => [p.project.name, p.tasks.map((t) => t.id)])]),
  ]);

describe("assignments grouped by team", () => {
  it("builds teams, members, projects and tasks, each level sorted by name", () => {
    expect(shape(groupTasksByTeam(tasks, teams, members, dir))).toEqual([
      ["Art", [["Cy", [["Brand", ["k8"]]]]]],
      [
        "Web",
        [
          ["Ana", [["App", ["k7"]], ["Brand", ["k2", "k5"]], ["Shop", ["k3"]]]],
          ["Bo", [["App", ["k4"]], ["Shop", ["k1", "k6"]]]],
        ],
      ],
    ]);
  });

  it("gives a team's row the figures of all its members' tasks", () => {
    const web = groupTasksByTeam(tasks, teams, members, dir).find((row) => row.team.id === "t-web");
    const all = web?.employeeGroups.flatMap((g) => g.projectGroups.flatMap((p) => p.tasks)) ?? [];
    expect([web?.employeeGroups.length, all.length, taskProgress(all)]).toEqual([2, 7, { done: 3, total: 7, percent: 43 }]);
  });

  it("lists a member without a team by person but in no team, inactive or not", () => {
    const inTeams = groupTasksByTeam(tasks, teams, members, dir).flatMap((row) => row.employeeGroups.map((g) => g.employee.id));
    expect(inTeams).not.toContain("dee");
    expect(groupTasksByPerson(tasks, dir).map((row) => row.employee.id)).toContain("dee");
  });

  it("leaves out a team whose members have no task left after the filter", () => {
    const shown = filterTasks(tasks, "all", "brand", dir);
    expect(groupTasksByTeam(shown, teams, members, dir).map((row) => row.team.name)).toEqual(["Art", "Web"]);
    const openOnly = filterTasks(tasks, "completed", "", dir);
    expect(groupTasksByTeam(openOnly, teams, members, dir).map((row) => row.team.name)).toEqual(["Web"]);
  });
});
