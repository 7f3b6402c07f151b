import { render, screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeAll, describe, expect, it, vi } from "vitest";

import type { EmployeeProfile } from "../../../api/records/people";
import type { Project, Task } from "../../../api/records/work";
import type { GroupTeam, PersonRow, ProjectRow, TeamRow } from "../../people/assignments/task-groups";
import "../../../test/cleanup";
import { loadTestTranslations } from "../../../test/test-i18n";
import { AssignmentTree, type Grouping } from "./assignment-tree";

beforeAll(() => loadTestTranslations("en"));

const ana: EmployeeProfile = { id: "m1", name: "Ana Petrova" };
const brand: Project = { id: "p1", name: "Brand" };
const logo: Task = { id: "k1", title: "Logo" };
const poster: Task = { id: "k2", title: "Poster" };
const ref = { record: brand, id: "p1", name: "Brand" };

const byPerson: PersonRow<Task, EmployeeProfile, Project>[] = [{ employee: ana, projectGroups: [{ project: ref, tasks: [logo, poster] }] }];
const byProject: ProjectRow<Task, EmployeeProfile, Project>[] = [{ project: ref, assigneeGroups: [{ employee: ana, tasks: [logo, poster] }] }];
const byTeam: TeamRow<Task, EmployeeProfile, Project, GroupTeam>[] = [{ team: { id: "t1", name: "Design" }, employeeGroups: byPerson }];

function tree(grouping: Grouping) {
  const onOpenProject = vi.fn();
  render(
    <AssignmentTree grouping={grouping} byPerson={byPerson} byProject={byProject} byTeam={byTeam} ns="department" onOpenProject={onOpenProject} onOpenTask={vi.fn()} empty={<p>None</p>} />,
  );
  return { onOpenProject };
}

const row = (i: number): HTMLElement => {
  const found = screen.getAllByRole("row")[i];
  if (!found) throw new Error(`no row ${i}`);
  return found;
};

const texts = () => screen.getAllByRole("row").slice(1).map((row) => row.textContent);

describe("the assignment tree", () => {
  it.each([
    ["person", "Ana Petrova", "1 project · 2 tasks", "Brand"],
    ["project", "Brand", "1 person · 2 tasks", "Ana Petrova"],
  ] as const)("by %s opens one level at a time, the tasks under the second", async (grouping, top, count, second) => {
    tree(grouping);
    expect(texts()).toEqual([expect.stringContaining(top)]);
    expect(row(1)).toHaveTextContent(count);

    await userEvent.click(row(1));
    expect(screen.getAllByRole("row")).toHaveLength(3);
    expect(row(2)).toHaveTextContent(second);
    expect(row(2)).toHaveTextContent("2 tasks");
    expect(row(2)).toHaveAttribute("aria-expanded", "false");

    await userEvent.click(row(2));
    expect(screen.getAllByRole("row")).toHaveLength(5);
    expect(within(row(4)).getByRole("button", { name: "Poster" })).toBeInTheDocument();

    await userEvent.click(row(1));
    expect(screen.getAllByRole("row")).toHaveLength(2);
  });

  it("by team opens four levels: team, member, project, tasks", async () => {
    tree("team");
    expect(screen.getAllByRole("columnheader")[1]).toHaveTextContent("Team");
    expect(row(1)).toHaveTextContent("Design");
    expect(row(1)).toHaveTextContent("1 person · 2 tasks");
    await userEvent.click(row(1));
    expect(row(2)).toHaveTextContent("Ana Petrova");
    expect(row(2)).toHaveTextContent("1 project · 2 tasks");
    row(2).focus();
    await userEvent.keyboard("{Enter}");
    expect(row(3)).toHaveTextContent("Brand");
    row(3).focus();
    await userEvent.keyboard(" ");
    expect(texts().slice(3)).toEqual([expect.stringContaining("Logo"), expect.stringContaining("Poster")]);
  });

  it("opens a project from its name without opening its row", async () => {
    const { onOpenProject } = tree("project");
    await userEvent.click(screen.getByRole("button", { name: "Brand" }));
    expect(onOpenProject).toHaveBeenCalledWith(brand);
    expect(screen.getAllByRole("row")).toHaveLength(2);
  });
});
