import { describe, expect, it } from "vitest";

import { clientGroups } from "./client-groups";
import { initialsOf, leadingInitials } from "../../../ui/selects/initials";
import { employeeGroups, teamGroups } from "../../people/selects/people-groups";
import { FALLBACK_TIMEZONES, timezoneOptions } from "../../../ui/selects/timezones";

const statuses = [
  { _id: "st-archived", name: "Archived", order: 3, is_system: true, system_type: "archived", color: "#8A8A82" },
  { _id: "st-lead", name: "Lead", order: 0, color: "#6F8FB0" },
  { _id: "st-active", name: "Active", order: 1 },
];
const clients = [
  { _id: "c1", name: "Zeta", status_id: "st-active" },
  { _id: "c2", name: "Alpha", status_id: "st-active" },
  { _id: "c3", name: "Old Co", status_id: "st-archived" },
  { _id: "c4", name: "Mystery", status_id: "st-gone" },
  { _id: "c5", name: "Prospect", status_id: "st-lead" },
];

const summary = (groups: ReturnType<typeof clientGroups>) =>
  groups.map((g) => [g.status?.name ?? "Other", g.color, g.clients.map((c) => c.name)]);

describe("clientGroups", () => {
  it("groups by status in status order, sorted by name, unknown statuses under Other", () => {
    expect(summary(clientGroups(clients, statuses, { excludeArchived: false }))).toEqual([
      ["Lead", "#6F8FB0", ["Prospect"]],
      ["Active", "#888888", ["Alpha", "Zeta"]],
      ["Archived", "#8A8A82", ["Old Co"]],
      ["Other", "#888888", ["Mystery"]],
    ]);
  });

  it("lists an archived client only when the page names it, then in its status group", () => {
    expect(summary(clientGroups(clients, statuses, { excludeArchived: true })).map((g) => g[0])).toEqual(["Lead", "Active", "Other"]);
    const named = clientGroups(clients, statuses, { excludeArchived: true, extraClients: { c3: "Old Co", c9: "Gone Ltd" } });
    expect(summary(named)).toEqual([
      ["Lead", "#6F8FB0", ["Prospect"]],
      ["Active", "#888888", ["Alpha", "Zeta"]],
      ["Archived", "#8A8A82", ["Old Co"]],
      ["Other", "#888888", ["Gone Ltd", "Mystery"]],
    ]);
  });
});

describe("timezoneOptions", () => {
  it("uses the platform list, adds the current value and sorts", () => {
    expect(timezoneOptions(["Europe/Sofia", "UTC", "America/Argentina/Buenos_Aires"], "Mars/Olympus_Mons")).toEqual([
      { value: "America/Argentina/Buenos_Aires", label: "America/Argentina/Buenos Aires", group: "America" },
      { value: "Europe/Sofia", label: "Europe/Sofia", group: "Europe" },
      { value: "Mars/Olympus_Mons", label: "Mars/Olympus Mons", group: "Mars" },
      { value: "UTC", label: "UTC", group: "Other" },
    ]);
  });

  it("falls back on the fixed list when the platform offers none", () => {
    expect(FALLBACK_TIMEZONES).toHaveLength(62);
    const options = timezoneOptions([], "Europe/Sofia");
    expect(options).toHaveLength(62);
    expect(options[0]!.value).toBe("Africa/Cairo");
  });
});

describe("initials", () => {
  it.each([
    ["Ana Maria Petrova", "AP", "AM"],
    ["ivan", "IV", "I"],
    ["  Élodie   Durand ", "ÉD", "ÉD"],
    ["", "", ""],
  ])("%j gives %s and %s", (name, select, picker) => {
    expect(initialsOf(name)).toBe(select);
    expect(leadingInitials(name)).toBe(picker);
  });
});

describe("employeeGroups", () => {
  const departments = [
    { id: "eng", name: "Engineering" },
    { id: "ops", name: "Ops" },
    { id: "sys", name: "Dismissed", system_type: "dismissed" },
  ];
  const teams = [
    { id: "web", name: "Web", department_id: "eng" },
    { id: "lead", name: "Leadership", department_id: "eng", is_executive_team: true },
  ];
  const employees = [
    { id: "1", name: "Ana", department_id: "eng", team_id: "web", role_id: "r1" },
    { id: "2", name: "Bo", department_id: "eng", team_id: "lead" },
    { id: "3", name: "Cy", department_id: "eng" },
    { id: "4", name: "Di", department_id: "ops", email: "di@example.com" },
    { id: "5", name: "Ed" },
    { id: "6", name: "Fay", department_id: "sys" },
    { id: "7", name: "Gus", department_id: "gone" },
  ];
  const roles = [{ id: "r1", name: "Designer" }];

  const shape = (g: ReturnType<typeof employeeGroups<(typeof employees)[number]>>["groups"][number]) => {
    if (g.kind === "department") return [g.department?.name ?? "Unassigned", g.sections.map((s) => [s.team?.name ?? "", s.employees.map((e) => e.name)])];
    return [g.kind, g.employees.map((e) => e.name)];
  };

  it("groups priority people, then departments by team, then the unassigned", () => {
    const { groups, count } = employeeGroups({ employees, departments, teams, roles, query: "", priorityIds: new Set(["4"]) });
    expect(count).toBe(6);
    expect(groups.map(shape)).toEqual([
      ["priority", ["Di"]],
      ["Engineering", [["Leadership", ["Bo"]], ["Web", ["Ana"]], ["", ["Cy"]]]],
      ["Unassigned", [["", ["Gus"]]]],
      ["unassigned", ["Ed"]],
    ]);
  });

  it.each([
    ["designer", ["Ana"]],
    ["EXAMPLE.com", ["Di"]],
    ["leader", ["Bo"]],
    ["ops", ["Di"]],
  ])("searching %j finds %j", (query, names) => {
    const { groups } = employeeGroups({ employees, departments, teams, roles, query });
    const found = groups.flatMap((g) => (g.kind === "department" ? g.sections.flatMap((s) => s.employees) : g.employees));
    expect(found.map((e) => e.name)).toEqual(names);
  });

  it("keeps system departments when allowed, first", () => {
    const { groups } = employeeGroups({ employees, departments, teams, roles, query: "", allowSystemDepts: true });
    expect(groups.map(shape)[0]).toEqual(["Dismissed", [["", ["Fay"]]]]);
  });

  it("is a flat list without departments and teams", () => {
    const { groups, count } = employeeGroups({ employees, departments: [], teams: [], roles: [], query: "a" });
    expect(count).toBe(3);
    expect(groups.map(shape)).toEqual([["flat", ["Ana", "Di", "Fay"]]]);
  });
});

describe("teamGroups", () => {
  it("leaves out office teams and groups the rest by department, executive first", () => {
    const { groups, count } = teamGroups(
      [
        { id: "a", name: "Apps", department_id: "eng" },
        { id: "x", name: "Exec", department_id: "eng", is_executive_team: true },
        { id: "o", name: "Office", department_id: "eng", is_office: true },
        { id: "f", name: "Floaters" },
        { id: "s", name: "Sales", department_id: "biz" },
      ],
      [
        { id: "eng", name: "Engineering" },
        { id: "biz", name: "Business" },
      ],
      "",
    );
    expect(count).toBe(4);
    expect(groups.map((g) => [g.department?.name ?? "Unassigned", g.titled, g.teams.map((t) => t.name)])).toEqual([
      ["Business", true, ["Sales"]],
      ["Engineering", true, ["Exec", "Apps"]],
      ["Unassigned", true, ["Floaters"]],
    ]);
  });
});
