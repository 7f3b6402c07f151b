import { describe, expect, it } from "vitest";

import { compareProjects, sortProjects, toggledSort, type CompareMaps, type SortKey } from "./compare-projects";
import type { RegisterProject } from "./projects-register";

const collator = new Intl.Collator("en");

const maps: CompareMaps = {
  managerMap: new Map([
    ["m1", "Zora"],
    ["m2", "Anton"],
  ]),
  taskCountMap: new Map([
    ["a", { total: 5, completed: 1, assigned: 2 }],
    ["b", { total: 2, completed: 2, assigned: 2 }],
  ]),
  teamStatusMap: new Map([["b", 3]]),
};

const proposal = (name: string) => ({ name, category: "proposal" });

const a: RegisterProject = {
  _id: "a",
  name: "Alpha",
  code: "B-2",
  priority: "low",
  manager_id: "m1",
  progress_percentage: 80,
  end_date: "2026-05-01",
  budget: { overall: { estimated_cost: 100 } },
  milestones: [{ id: "1" }, { id: "2" }],
  client_name: "zeta",
  status_details: proposal("Under Review"),
};
const b: RegisterProject = {
  _id: "b",
  name: "Bravo",
  code: "a-1",
  manager_id: "m2",
  progress_percentage: 20,
  budget: { overall: { estimated_cost: 900 } },
  client_name: "Eta",
  status_details: proposal("Budget Proposed"),
};

describe("compareProjects", () => {
  // [key, sign of compare(a, b)]
  const cases: Array<[SortKey, number]> = [
    ["code", 1], // locale order ignores case: "a-1" before "B-2"
    ["name", -1],
    ["client", 1],
    ["lead", 1], // Zora after Anton
    ["priority", -1], // low (1) before a missing priority, read as medium (2)
    ["progress", 1],
    ["tasks", 1],
    ["team", -1],
    ["budget", -1],
    ["milestones", 1],
    ["dates", 1], // no end date counts as 0 and comes first
    ["status", 1], // "Under Review" after "Budget Proposed"
  ];
  it.each(cases)("%s", (key, sign) => {
    expect(Math.sign(compareProjects(a, b, key, maps, collator))).toBe(sign);
  });

  it("breaks ties by name and reverses them with the direction", () => {
    const high = (name: string): RegisterProject => ({ _id: name, name, priority: "high" });
    const rows = [high("Mid"), high("Zed"), high("Ann")];
    expect(sortProjects(rows, { key: "priority", dir: "asc" }, maps, collator).map((p) => p.name)).toEqual(["Ann", "Mid", "Zed"]);
    expect(sortProjects(rows, { key: "priority", dir: "desc" }, maps, collator).map((p) => p.name)).toEqual(["Zed", "Mid", "Ann"]);
  });

  it("ranks priorities with a missing one between high and low and an unknown one last", () => {
    const rows: RegisterProject[] = [
      { _id: "1", name: "unknown", priority: "someday" as never },
      { _id: "2", name: "critical", priority: "critical" },
      { _id: "3", name: "none" },
      { _id: "4", name: "high", priority: "high" },
      { _id: "5", name: "low", priority: "low" },
    ];
    expect(sortProjects(rows, { key: "priority", dir: "desc" }, maps, collator).map((p) => p.name)).toEqual(["critical", "high", "none", "low", "unknown"]);
  });

  it("keeps the page's order without a key", () => {
    expect(sortProjects([b, a], { key: null, dir: "desc" }, maps, collator)).toEqual([b, a]);
  });
});

describe("toggledSort", () => {
  it.each([
    [{ key: null, dir: "asc" as const }, "name" as const, { key: "name", dir: "asc" }],
    [{ key: "name" as const, dir: "asc" as const }, "name" as const, { key: "name", dir: "desc" }],
    [{ key: "name" as const, dir: "desc" as const }, "name" as const, { key: "name", dir: "asc" }],
    [{ key: "name" as const, dir: "desc" as const }, "code" as const, { key: "code", dir: "asc" }],
  ])("from %j with %s", (current, key, next) => {
    expect(toggledSort(current, key)).toEqual(next);
  });
});
