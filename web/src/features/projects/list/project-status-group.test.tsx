import { screen } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";

import { serviceTestEnv } from "../../../test/service-env";
import type { RegisterProject, TaskCounts } from "../projects-register";
import { ProjectStatusGroup, type ProjectStatusGroupProps } from "./project-status-group";

// Each row asks once whether its project is late: counting the questions
// counts the rows drawn.
const drawnRows = vi.hoisted(() => new Map<string, number>());
vi.mock("../badge-texts", async (importOriginal) => {
  const original = await importOriginal<typeof import("../badge-texts")>();
  return {
    ...original,
    isProjectLate: (...args: Parameters<typeof original.isProjectLate>) => {
      const id = String((args[0] as { _id?: unknown })._id);
      drawnRows.set(id, (drawnRows.get(id) ?? 0) + 1);
      return original.isProjectLate(...args);
    },
  };
});

const env = serviceTestEnv();

const project = (id: string, name: string): RegisterProject => ({ _id: id, name, code: id.toUpperCase(), manager_id: "e1", start_date: "2026-01-05", end_date: "2026-03-20" });
const PROJECTS = [project("p1", "Intranet"), project("p2", "Payroll"), project("p3", "Archive")];
const counts = (): Map<string, TaskCounts> => new Map(PROJECTS.map((p) => [String(p._id), { total: 4, completed: 1, assigned: 2 }]));

// The page draws its groups with new handlers and freshly counted figures every time.
function groupProps(projects: readonly RegisterProject[]): ProjectStatusGroupProps {
  return {
    statusName: "In Progress",
    statusColor: "#3366ff",
    projects,
    projectFilter: "internal",
    managerMap: MANAGERS,
    taskCountMap: counts(),
    teamStatusMap: MEMBERS,
    employeeMap: EMPLOYEES,
    names: NAMES,
    teamMemberLevel: false,
    today: "2026-02-01",
    sort: { key: "name", dir: "asc" },
    onToggleSort: () => undefined,
    onSelectProject: () => undefined,
    onOpenDescription: () => undefined,
  };
}
const MANAGERS = new Map([["e1", "Ana Petrova"]]);
const MEMBERS = new Map([["p1", 2]]);
const EMPLOYEES = new Map();
const NAMES = { departments: new Map(), teams: new Map(), roles: new Map() };

describe("rows drawn again", () => {
  it("when one project changes and the page draws again, only that project's row is drawn again", async () => {
    const view = env.render(<ProjectStatusGroup {...groupProps(PROJECTS)} />);
    await screen.findByText("Archive");
    drawnRows.clear();
    const renamed = PROJECTS.map((p) => (p._id === "p2" ? { ...p, name: "Payroll 2027" } : p));
    view.rerender(<ProjectStatusGroup {...groupProps(renamed)} />);
    await screen.findByText("Payroll 2027");
    expect([...drawnRows.keys()]).toEqual(["p2"]);
  });
});
