import { describe, expect, it } from "vitest";

import { buildAssigneeFilterGroups, buildClientOptions, buildProjectFilterOptions, buildTeamFilterGroups } from "./filter-options";
import { filterIncidents, incidentComparator, shortDescription } from "./incident-list";
import { normalizeIncident, type SupportIncident } from "./incident-record";
import { emptyFilters, INTERNAL_CLIENT, listPredicate, nextSort, type ListFilterState } from "./list-filters";
import { INCIDENT_ACCESSORS } from "./incident-list";
import { addView, defaultViewOf, filtersOfView, parseSavedViews, removeView, toggleDefault, type SavedView } from "./saved-views";
import { rowWindow } from "./use-row-window";
import { formatSlaTarget, guideTierRows, SAMPLE_SLA_TIERS, tierRowsOf, translatedDays } from "./sla-tiers";

const inc = (fields: Record<string, unknown>) => normalizeIncident(fields);
const ids = (rows: readonly SupportIncident[]) => rows.map((r) => r.id);
const filters = (patch: Partial<ListFilterState>) => ({ ...emptyFilters("priority"), ...patch });

describe("normalizing an incident", () => {
  it("fills every missing field with its default", () => {
    const r = normalizeIncident({ _id: "x1" }, new Date("2026-01-01T00:00:00Z"));
    expect(r).toMatchObject({
      id: "x1", incident_number: "x1", priority: "p3", impact: "medium", urgency: "medium", category: "software",
      status: "new", reporter_source: "internal", billing_status: "unbilled", assigned_to_id: null,
      sla_response_breached: false, escalation_level: 0, created_at: "2026-01-01T00:00:00.000Z", comments: [],
    });
  });
});

describe("the incident filter", () => {
  const rows = [
    inc({ id: "1", title: "Checkout fails", incident_number: "INC-1", client_id: "c1", client_name: "Harbor", status: "open", priority: "p1", assigned_to_id: "e1", assigned_team_id: "t1", project_id: "p1" }),
    inc({ id: "2", title: "VPN slow", incident_number: "INC-2", status: "closed", priority: "p4" }),
    inc({ id: "3", title: "Label printer", incident_number: "INC-3", client_id: "c2", client_name: "Northwind", status: "open", priority: "p2", assigned_to_id: "e2" }),
    inc({ id: "4", title: "Ghost client", client_id: "c9", client_name: "", status: "new" }),
  ];
  it.each<[string, Partial<ListFilterState>, string[]]>([
    ["no restriction", {}, ["1", "2", "3", "4"]],
    ["search in the number", { search: "inc-3" }, ["3"]],
    ["search in the client name", { search: "HARB" }, ["1"]],
    ["a search of only spaces", { search: "   " }, ["1", "2", "3", "4"]],
    ["a trailing space is part of the search", { search: "checkout " }, ["1"]],
    ["a trailing space after the last word", { search: "fails " }, []],
    ["status", { statusFilter: ["open"] }, ["1", "3"]],
    ["priority", { priorityFilter: ["p4", "p2"] }, ["2", "3"]],
    ["team", { teamFilter: ["t1"] }, ["1"]],
    ["assignee", { assigneeFilter: ["e2"] }, ["3"]],
    ["internal only", { clientFilter: [INTERNAL_CLIENT] }, ["2", "4"]],
    ["internal and one client", { clientFilter: [INTERNAL_CLIENT, "c2"] }, ["2", "3", "4"]],
    ["project", { projectFilter: ["p1"] }, ["1"]],
    ["my work", { myWorkOnly: true }, ["1"]],
  ])("%s", (_name, patch, expected) => {
    expect(ids(rows.filter(listPredicate(filters(patch), INCIDENT_ACCESSORS, "e1")))).toEqual(expected);
  });
});

describe("incident sorting", () => {
  const rows = [
    inc({ id: "a", status: "new", priority: "p2", sla_response_due: "2026-03-10T12:00:00Z" }),
    inc({ id: "b", status: "cancelled", priority: "urgent" }),
    inc({ id: "c", status: "in_progress", sla_response_due: "2026-03-10T10:00:00+00:00" }),
    inc({ id: "d", status: "escalated", priority: "p1" }),
    inc({ id: "e", status: "closed", sla_response_due: "2026-03-10T11:00:00Z" }),
  ];
  it.each<[string, "asc" | "desc", string[]]>([
    ["priority", "asc", ["d", "a", "c", "e", "b"]],
    ["status", "asc", ["b", "e", "d", "c", "a"]],
    ["sla_response", "asc", ["c", "e", "a", "b", "d"]],
    ["sla_response", "desc", ["b", "d", "a", "e", "c"]],
  ])("by %s %s", (sortField, sortDir, expected) => {
    expect(ids(filterIncidents(rows, filters({ sortField, sortDir }), null))).toEqual(expected);
  });

  it("keeps the service's order for equal keys and treats two missing dues as equal", () => {
    expect(incidentComparator("sla_resolution")(rows[0]!, rows[1]!)).toBe(0);
    expect(nextSort({ sortField: "title", sortDir: "asc" }, "title")).toEqual({ sortField: "title", sortDir: "desc" });
    expect(nextSort({ sortField: "title", sortDir: "desc" }, "status")).toEqual({ sortField: "status", sortDir: "asc" });
  });

  it.each([
    ["x".repeat(60), "x".repeat(60)],
    ["x".repeat(61), `${"x".repeat(60)}...`],
  ])("a description is cut after 60 characters", (text, shown) => {
    expect(shortDescription(text)).toBe(shown);
  });
});

describe("filter options", () => {
  it("lists each named client once, first name winning, sorted", () => {
    const rows = [inc({ client_id: "c2", client_name: "Zed" }), inc({ client_id: "c1", client_name: "Alpha" }), inc({ client_id: "c2", client_name: "Other" }), inc({ client_id: "c3" })];
    expect(buildClientOptions(rows, (r) => r.client_id, (r) => r.client_name)).toEqual([
      { value: "c1", label: "Alpha" },
      { value: "c2", label: "Zed" },
    ]);
  });

  const departments = [{ id: "d1", name: "Support" }, { id: "sys", name: "Dismissed", is_system: true }];
  const teams = [{ id: "t1", name: "Desk", department_id: "d1" }, { id: "t2", name: "Gone", department_id: "sys" }, { id: "t3", name: "Floaters" }];

  it("groups teams by department, leaving out system departments", () => {
    expect(buildTeamFilterGroups(teams, departments)).toEqual([
      { name: "Other", items: [{ value: "t3", label: "Floaters" }] },
      { name: "Support", items: [{ value: "t1", label: "Desk" }] },
    ]);
  });

  it("groups people by department and team, with role badges", () => {
    const employees = [
      { id: "e1", name: "Ana", email: "ana@x", department_id: "d1", team_id: "t1", role_id: "r1" },
      { id: "e2", first_name: "Boris", last_name: "K", department_id: "d1", team_id: "t2" },
      { id: "e3", name: "Old", department_id: "sys" },
    ];
    expect(buildAssigneeFilterGroups(employees, teams, departments, [{ id: "r1", name: "Lead" }])).toEqual([
      {
        name: "Support",
        items: [],
        subgroups: [
          { name: "", items: [{ value: "e2", label: "Boris K" }] },
          { name: "Desk", items: [{ value: "e1", label: "Ana", subtitle: "ana@x", badge: "Lead" }] },
        ],
      },
    ]);
  });

  const projects = [
    { id: "p1", name: "Shop", client_id: "c1" },
    { id: "p2", name: "Intranet", project_type: "internal" },
    { id: "p3", name: "Pitch", project_type: "proposal", client_id: "c1" },
    { id: "p4", name: "Old", client_id: "c2", status_details: { name: "Cancelled" } },
    { id: "p5", name: "Bakery", client_id: "c2" },
  ];
  it.each<[string[], string[], string[]]>([
    [[], [], ["p5", "p2", "p1"]],
    [[INTERNAL_CLIENT, "c1"], [], ["p2", "p1"]],
    [["c1"], ["p5"], ["p5", "p1"]],
  ])("projects for clients %j (selected %j)", (clients, selected, expected) => {
    expect(buildProjectFilterOptions(projects, clients, selected).map((o) => o.value)).toEqual(expected);
  });
});

describe("saved views", () => {
  it.each<[string, string | null, number]>([
    ["a missing key", null, 0],
    ["text that is no JSON", "{oops", 0],
    ["an object instead of a list", '{"id":"x","tab":"incidents"}', 0],
    ["entries of the wrong shape among good ones", '[1,null,{"id":"a","name":"A"},{"id":"b","name":"B","tab":"incidents","filters":[]},{"id":"c","name":"C","tab":"changes","isDefault":true}]', 2],
  ])("%s gives %d views", (_name, text, count) => {
    expect(parseSavedViews(text)).toHaveLength(count);
  });

  const base: SavedView[] = [
    { id: "i1", name: "Mine", tab: "incidents", isDefault: true, filters: {} },
    { id: "c1", name: "Risky", tab: "changes", isDefault: true, filters: {} },
  ];

  it("keeps one default per tab and clears it when chosen again", () => {
    const added = addView(base, "incidents", "  P1 only  ", filters({ priorityFilter: ["p1"], sortField: "title" }), "i2")!;
    expect(added[2]).toMatchObject({ id: "i2", name: "P1 only", tab: "incidents", isDefault: false, filters: { priorityFilter: ["p1"], sortField: "title" } });
    expect(added[2]!.filters).not.toHaveProperty("typeFilter");
    const moved = toggleDefault(added, "i2");
    expect(moved.map((v) => v.isDefault)).toEqual([false, true, true]);
    const cleared = toggleDefault(moved, "i2");
    expect(defaultViewOf(cleared, "incidents")).toBeUndefined();
    expect(defaultViewOf(cleared, "changes")?.id).toBe("c1");
    expect(addView(base, "incidents", "   ", filters({}))).toBeNull();
    expect(removeView(added, "i1").map((v) => v.id)).toEqual(["c1", "i2"]);
  });

  it("applies a view's fields, with the default sort when it keeps none", () => {
    const view: SavedView = { id: "v", name: "v", tab: "incidents", isDefault: false, filters: { statusFilter: ["open"], search: "vpn", sortField: "", sortDir: "desc" } };
    expect(filtersOfView(view, { sortField: "priority", sortDir: "asc" })).toEqual(
      filters({ statusFilter: ["open"], search: "vpn", sortField: "priority", sortDir: "desc" }),
    );
  });
});

describe("the SLA guide's tiers", () => {
  it.each<[number | null, number | null, string]>([
    [0, null, "0 min"],
    [59, null, "59 min"],
    [90, null, "2 hrs"],
    [1440, null, "1 days"],
    [null, 36, "2 days"],
    [null, 1, "1 hrs"],
    [null, null, "—"],
  ])("target of %s minutes or %s hours reads %s", (minutes, hours, text) => {
    expect(formatSlaTarget(minutes, hours)).toBe(text);
  });

  it("orders tiers, fills defaults and reads 24/7", () => {
    const rows = tierRowsOf([
      { id: "b", name: "Two", order: 2, sla_configuration: { priorities: { p2: { response_minutes: 90, resolution_hours: 36 } }, support_days: ["Mon", "Tue", "Wed"] } },
      { id: "n", name: "None" },
      { id: "a", name: "One", order: 1, color: "#5AA29A", sla_configuration: { support_24x7: true } },
    ]);
    expect(rows.map((r) => r.name)).toEqual(["None", "One", "Two"]);
    expect(rows[0]).toMatchObject({ hours: "09:00-18:00", days: "Mon-Fri", color: "#8A8A82", targets: { p1: { response: "—", resolution: "—" } } });
    expect(rows[1]).toMatchObject({ hours: "24/7", days: "" });
    expect(rows[2]!.targets.p2).toEqual({ response: "2 hrs", resolution: "2 days" });
    expect(rows[2]!.days).toBe("Mon, Tue, Wed");
  });

  it("falls back to the sample tiers and translates day names one by one", () => {
    expect(guideTierRows([])).toBe(SAMPLE_SLA_TIERS);
    expect(guideTierRows(undefined).find((r) => r.name === "Silver")).toMatchObject({ hours: "09:00-21:00", days: "Mon-Sat" });
    const t = (k: string) => k.toUpperCase();
    expect(translatedDays("Mon, Tue,Wed", t)).toBe("DAYSHORT_MON, DAYSHORT_TUE, DAYSHORT_WED");
    expect(translatedDays("Mon-Fri", t)).toBe("Mon-Fri");
  });
});

describe("the rows a long list draws", () => {
  // Rows of 50 px in a 500 px window, 8 rows drawn beyond each edge.
  it.each([
    ["a list below the fold", 800, 40, { start: 0, end: 0 + 8 }],
    ["a list starting mid-window", 250, 40, { start: 0, end: 5 + 8 }],
    ["a list at the window's top", 0, 40, { start: 0, end: 10 + 8 }],
    ["a list scrolled 1,000 px up", -1000, 100, { start: 20 - 8, end: 30 + 8 }],
    ["a list scrolled part-way into a row", -1025, 100, { start: 20 - 8, end: 31 + 8 }],
    ["the end of a short list", -1000, 25, { start: 12, end: 25 }],
    ["a list scrolled past entirely", -5000, 25, { start: 25, end: 25 }],
    ["an empty list", 0, 0, { start: 0, end: 0 }],
  ])("%s", (_, top, count, expected) => {
    expect(rowWindow(top, 500, 50, count)).toEqual(expected);
  });
});
