import { act, fireEvent, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { useState } from "react";
import { describe, expect, it, vi } from "vitest";

import { editTestEnv } from "../edits/edit-test-env";
import type { PickerBudget, PickerPeople, PickerTarget } from "./assignee-candidates";
import { AssigneeHoverCard } from "./assignee-hover-card";
import { AssigneePicker, type AssigneePickerProps } from "./assignee-picker";

vi.setConfig({ testTimeout: 20_000 });

const env = editTestEnv();

const PEOPLE: PickerPeople = {
  employees: [
    { id: "ana", name: "Ana Petrova", email: "ana@corp.test", department_id: "eng", team_id: "web", role_id: "r-dev" },
    { id: "ivan", name: "Ivan Kolev", email: "ivan@corp.test", department_id: "eng" },
    { id: "petar", name: "Petar Dimov", email: "petar@corp.test" },
    { id: "mira", name: "Mira System", email: "mira@corp.test", department_id: "sys" },
  ],
  departments: [
    { id: "eng", name: "Engineering" },
    { id: "sys", name: "Dismissed", is_system: true },
  ],
  teams: [{ id: "web", name: "Web" }],
  roles: [{ id: "r-dev", name: "Developer" }],
};

const PLAIN: PickerBudget = { resourceBased: false, phased: false, byResource: [], byPhase: [] };
const RESOURCE: PickerBudget = { resourceBased: true, phased: false, byResource: [{ role: "Dev", estimated_hours: 120, quantity: 3 }], byPhase: [] };
const TASK: PickerTarget = { kind: "task", id: "t1", title: "Checkout" };

function Host(props: Partial<AssigneePickerProps>) {
  const [target, setTarget] = useState<PickerTarget | null>(TASK);
  return (
    <AssigneePicker
      target={target}
      readOnly={false}
      budget={PLAIN}
      people={PEOPLE}
      assignments={[{ employee_id: "ivan" }]}
      phasedAssignments={[]}
      phaseOfMilestone={new Map()}
      tasks={[{ id: "t1", milestone_id: "m1" }]}
      subtasks={[]}
      onClose={() => setTarget(null)}
      {...props}
    />
  );
}

describe("assignee picker", () => {
  it("lists the project team, then departments, then people without one, and searches in lower case", async () => {
    env.renderUi(<Host />);
    const search = screen.getByRole("searchbox", { name: "Search by name, email, or position..." });
    await waitFor(() => expect(search).toHaveFocus());
    const sections = screen.getAllByRole("region").map((s) => s.getAttribute("aria-label"));
    expect(sections).toEqual(["Project team", "Engineering", "Unassigned"]);
    expect(within(screen.getByRole("region", { name: "Engineering" })).getByText("ana@corp.test · Engineering / Web")).toBeInTheDocument();
    expect(screen.queryByText("Mira System")).not.toBeInTheDocument();
    await userEvent.type(search, "PETAR");
    expect(screen.getAllByRole("region").map((s) => s.getAttribute("aria-label"))).toEqual(["Unassigned"]);
    expect(screen.queryByText("Unassigned", { selector: "span" })).not.toBeInTheDocument();
    await userEvent.clear(search);
    await userEvent.type(search, "nobody");
    expect(screen.getByText("No employees found")).toBeInTheDocument();
  });

  it("assigns the chosen person without a role outside role budgets and closes", async () => {
    env.renderUi(<Host />);
    await userEvent.click(screen.getByRole("button", { name: /Ana Petrova/ }));
    await waitFor(() => expect(env.writes()).toEqual([["PATCH", "/tasks/t1", { assignee_id: "ana", assignee_name: "Ana Petrova" }]]));
    await waitFor(() => expect(screen.queryByRole("dialog")).not.toBeInTheDocument());
    expect(env.toasts()).toEqual(["Assignee updated"]);
  });

  it("sends the row's role in a resource-based project and marks an over-allocated seat", async () => {
    env.renderUi(
      <Host
        budget={RESOURCE}
        assignments={[{ employee_id: "ana", role_name: "Dev" }]}
        tasks={[
          { id: "t1", resource_role: "Dev", assignee_id: "ivan", estimated_hours: 8 },
          { id: "t2", resource_role: "Dev", assignee_id: "ana", estimated_hours: 45 },
        ]}
      />,
    );
    expect(screen.getByText("Resource-based project — only team members can be assigned")).toBeInTheDocument();
    const chip = screen.getByText("45h / 40h");
    expect(chip).toHaveAttribute("title", "Already at 45.0h, 5.0h over their 40h seat budget");
    expect(chip).toHaveClass("text-amber");
    await userEvent.click(screen.getByRole("button", { name: /Ana Petrova/ }));
    await waitFor(() =>
      expect(env.writes()).toEqual([["PATCH", "/tasks/t1", { assignee_id: "ana", assignee_name: "Ana Petrova", resource_role: "Dev" }]]),
    );
  });

  it.each([
    ["nobody assigned yet", "", "No team members assigned yet"],
    ["a search without match", "zzz", "No matching team members"],
  ])("tells a resource-based project's empty list: %s", async (_name, search, text) => {
    env.renderUi(<Host budget={RESOURCE} assignments={search ? [{ employee_id: "ana", role_name: "Dev" }] : []} />);
    if (search) await userEvent.type(screen.getByRole("searchbox"), search);
    expect(screen.getByText(text)).toBeInTheDocument();
    expect(screen.getByText("Add team members in the Team tab to assign them to tasks")).toBeInTheDocument();
  });

  it("shows a phase's team with the role's budget in phase mode", () => {
    env.renderUi(
      <Host
        budget={{ resourceBased: false, phased: true, byResource: [], byPhase: [{ phase_name: "Design", resources: [{ role: "Dev", hours: 20, quantity: 2 }] }] }}
        phaseOfMilestone={new Map([["m1", "Design"]])}
        phasedAssignments={[{ employee_id: "petar", role_name: "Dev", phase_name: "Design" }]}
      />,
    );
    expect(screen.getByText('Phase-based project — showing team for "Design"')).toBeInTheDocument();
    const group = screen.getByRole("region", { name: "Dev" });
    expect(within(group).getByText("40h budgeted")).toBeInTheDocument();
    expect(within(group).getByText("0h / 20h")).toHaveAttribute("title", "0.0h of 20h seat budget assigned");
  });

  it("keeps the picker open when the write fails", async () => {
    env.failWrites();
    env.renderUi(<Host />);
    await userEvent.click(screen.getByRole("button", { name: /Ana Petrova/ }));
    await waitFor(() => expect(env.toasts()).toEqual(["Failed to update assignee"]));
    expect(screen.getByRole("dialog", { name: "Assign — Checkout" })).toBeInTheDocument();
  });

  it("writes nothing in a read-only view", async () => {
    env.renderUi(<Host readOnly />);
    await userEvent.click(screen.getByRole("button", { name: /Ana Petrova/ }));
    expect(env.writes()).toEqual([]);
    expect(screen.getByRole("dialog")).toBeInTheDocument();
  });

  it("empties the search each time it opens", async () => {
    function Reopen() {
      const [target, setTarget] = useState<PickerTarget | null>(TASK);
      return (
        <>
          <button type="button" onClick={() => setTarget({ kind: "subtask", id: "s1", title: "Sub" })}>
            other
          </button>
          <Host target={target} onClose={() => setTarget(null)} />
        </>
      );
    }
    env.renderUi(<Reopen />);
    await userEvent.type(screen.getByRole("searchbox"), "ana");
    fireEvent.click(screen.getByText("other"));
    expect(screen.getByRole("searchbox")).toHaveValue("");
  });
});

describe("assignee hover card", () => {
  const details = { name: "Ana Petrova", job_title: "Engineer", email: "ana@corp.test", department: "Engineering", team: "", role: "Developer" };
  const lookup = (id: string) => (id === "ana" ? details : undefined);
  const hover = (avatar: HTMLElement, top: number) => {
    vi.spyOn(avatar.parentElement!, "getBoundingClientRect").mockReturnValue({ top, bottom: top + 28, right: 400, left: 372, width: 28, height: 28, x: 372, y: top, toJSON: () => ({}) });
    fireEvent.mouseEnter(avatar.parentElement!);
  };

  it("shows the person's lines that are not empty and the assigned role while hovered", () => {
    env.renderUi(
      <AssigneeHoverCard assigneeId="ana" assigneeName="Ana Petrova" resourceRole="Dev" getEmployeeDetails={lookup}>
        <span>avatar</span>
      </AssigneeHoverCard>,
    );
    hover(screen.getByText("avatar"), 500);
    const card = screen.getByRole("tooltip");
    expect(within(card).getByText("Engineer")).toBeInTheDocument();
    expect(within(card).getByText("ana@corp.test")).toBeInTheDocument();
    expect(within(card).queryByText("Team")).not.toBeInTheDocument();
    expect(within(card).getByText("#Dev")).toBeInTheDocument();
    expect(card).toHaveStyle({ left: "140px", width: "260px" });
    expect(card.style.bottom).not.toBe("");
    fireEvent.mouseLeave(screen.getByText("avatar").parentElement!);
    expect(screen.queryByRole("tooltip")).not.toBeInTheDocument();
  });

  it("goes below an avatar near the top and hides on scroll", () => {
    env.renderUi(
      <AssigneeHoverCard assigneeId="ana" assigneeName="Ana Petrova" getEmployeeDetails={lookup}>
        <span>avatar</span>
      </AssigneeHoverCard>,
    );
    hover(screen.getByText("avatar"), 100);
    expect(screen.getByRole("tooltip")).toHaveStyle({ top: "136px" });
    act(() => {
      document.dispatchEvent(new Event("scroll"));
    });
    expect(screen.queryByRole("tooltip")).not.toBeInTheDocument();
  });

  it.each([
    ["no assignee name", "ana", ""],
    ["an assignee not among the employees", "ghost", "Ghost"],
  ])("shows the avatar alone for %s", (_name, id, name) => {
    env.renderUi(
      <AssigneeHoverCard assigneeId={id} assigneeName={name} getEmployeeDetails={lookup}>
        <span>avatar</span>
      </AssigneeHoverCard>,
    );
    fireEvent.mouseEnter(screen.getByText("avatar"));
    expect(screen.queryByRole("tooltip")).not.toBeInTheDocument();
  });
});
