import { describe, expect, it } from "vitest";

import type { Project, WorkStatus } from "../../api/records/work";
import { linkableProjects, projectLinkGroups } from "./project-link";

const statuses: WorkStatus[] = [
  { id: "s-plan", name: "Planning", order: 0, is_system: true },
  { id: "s-prog", name: "In Progress", order: 1, is_system: true },
  { id: "s-done", name: "Completed", order: 2, is_system: true },
];
const project = (id: string, fields: Partial<Project> = {}): Project => ({
  id,
  name: id,
  client_id: "c-north",
  client_name: "Northwind",
  status_id: "s-prog",
  status_details: { name: "In Progress", color: "#6B9A6E", order: 1 } as Project["status_details"],
  ...fields,
});

const projects: Project[] = [
  project("Checkout"),
  project("Atlas", { status_id: "s-plan", status_details: { name: "Planning", order: 0 } as Project["status_details"] }),
  project("Shipped", { status_id: "s-done", status_details: { name: "Completed", order: 2 } as Project["status_details"] }),
  project("Pitch", { project_type: "proposal" }),
  project("Bid", { status_details: { name: "Proposed", category: "proposal" } }),
  project("Old", { is_archived: true }),
  project("Website", { client_id: "c-acme", client_name: "Acme" }),
  project("Tooling", { project_type: "internal" }),
  project("Orphan", { client_id: null, client_name: undefined, status_id: undefined, status_details: undefined }),
  { name: "No id" },
];

const outline = (query: string) =>
  projectLinkGroups(linkableProjects(projects, statuses), query, "Internal").map(
    (g) => `${g.label}(${g.count}): ${g.statuses.map((s) => `${s.statusName || "-"}[${s.projects.map((p) => p.name).join(",")}]`).join(" ")}`,
  );

describe("the projects a task event links to", () => {
  it.each([
    ["clients by name, internal work last, statuses by order", "", ["Acme(1): In Progress[Website]", "Northwind(2): Planning[Atlas] In Progress[Checkout]", "Internal(2): In Progress[Tooling] -[Orphan]"]],
    ["a client's name keeps all its projects", "north", ["Northwind(2): Planning[Atlas] In Progress[Checkout]"]],
    ["otherwise a project's name", "web", ["Acme(1): In Progress[Website]"]],
    ["or its status", "planning", ["Northwind(1): Planning[Atlas]"]],
    ["finished, proposed and archived projects are never offered", "shipped", []],
  ])("%s", (_name, query, expected) => {
    expect(outline(query)).toEqual(expected);
  });
});
