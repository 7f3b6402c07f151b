import { screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { envelope } from "../../../api/testing/fake-http";
import { list, serviceTestEnv, signInAs, toastMessages } from "../../../test/service-env";
import { CreateGoalWizard } from "./create-goal-wizard";

const env = serviceTestEnv();
const { routes, writes } = env;

const lead = { _id: "lead", name: "Georgi Ivanov", team_id: "t1", department_id: "d1", access_level: 4 };
const ana = { _id: "ana", name: "Ana Petrova", team_id: "t1", department_id: "d1", access_level: 5 };
const gone = { _id: "gone", name: "Old Hand", team_id: "t1", department_id: "d1", access_level: 5, status: { is_active: false } };
const weekly = { _id: "tpl-week", title: "Weekly Productive Hours", description: "Log 32 hours", category: "productivity", icon: "Zap", default_target: 32, unit: "hours", time_frame: "weekly", difficulty: "medium", reward_points: 25, award: { title: "Productivity Pro", description: "High output", icon: "flame", category: "Productivity" } };

beforeEach(() => {
  // A Wednesday: the next week runs from 16 to 22 March.
  vi.useFakeTimers({ toFake: ["Date"] });
  vi.setSystemTime(new Date(2026, 2, 11, 10));
  routes["GET /goal-templates"] = list([weekly]);
  routes["GET /employees"] = list([lead, ana, gone]);
});
afterEach(() => vi.useRealTimers());

async function toLastStep() {
  const wizard = await screen.findByRole("dialog", { name: "Create New Goal" });
  await userEvent.click(await within(wizard).findByRole("button", { name: /Productivity.*1 template/ }));
  await userEvent.click(within(wizard).getByRole("button", { name: /Weekly Productive Hours/ }));
  await within(wizard).findByText("Based on: Weekly Productive Hours");
  return wizard;
}

describe("the goal creation wizard", () => {
  it("gives a team member's goal to herself, for next week", async () => {
    signInAs(ana);
    routes["POST /goals"] = () => envelope({ _id: "goal-new" });
    const onClose = vi.fn();
    env.render(<CreateGoalWizard onClose={onClose} canEditGoals={false} canManageTemplates={false} prefillUserId="lead" />);
    const wizard = await toLastStep();
    expect(within(wizard).getByText("For: Yourself")).toBeInTheDocument();
    expect(within(wizard).getByRole("button", { name: /Period/ })).toHaveTextContent("Mar 16 – 22, 2026");
    await userEvent.click(within(wizard).getByRole("button", { name: "Create Goal" }));
    await waitFor(() => expect(onClose).toHaveBeenCalled());
    expect(writes()).toEqual([
      [
        "POST /goals",
        expect.objectContaining({ title: "Weekly Productive Hours", user_id: "ana", unit: "hours", target_value: 32, start_date: "2026-03-16", due_date: "2026-03-22", status: "notStarted", template_id: "tpl-week" }),
      ],
    ]);
    expect(toastMessages()).toContain("Goal created");
  });

  it("has no new-template button for someone who may not manage templates, and says when a category has none", async () => {
    signInAs(ana);
    env.render(<CreateGoalWizard onClose={vi.fn()} canEditGoals={false} canManageTemplates={false} />);
    const wizard = await screen.findByRole("dialog", { name: "Create New Goal" });
    await userEvent.click(await within(wizard).findByRole("button", { name: /Attendance.*0 templates/ }));
    expect(within(wizard).getByText("No templates available yet")).toBeInTheDocument();
    expect(within(wizard).queryByRole("button", { name: "New Template" })).toBeNull();
  });

  it("preselects the employee it was opened for and offers only active people of the team", async () => {
    signInAs(lead);
    routes["POST /goals"] = () => envelope({ _id: "goal-new" });
    env.render(<CreateGoalWizard onClose={vi.fn()} canEditGoals canManageTemplates={false} prefillUserId="ana" />);
    const wizard = await toLastStep();
    const picker = await within(wizard).findByRole("button", { name: /Assign To/ });
    expect(picker).toHaveTextContent("Ana Petrova");
    await userEvent.click(picker);
    expect((await screen.findAllByText("Georgi Ivanov")).length).toBeGreaterThan(0);
    expect(screen.queryByText("Old Hand")).toBeNull();
    await userEvent.keyboard("{Escape}");
    await userEvent.click(within(wizard).getByRole("button", { name: "Create Goal" }));
    await waitFor(() => expect(writes()).toHaveLength(1));
    expect(writes()[0]![1]).toMatchObject({ user_id: "ana" });
  });

  it("stays on the last step with its choices when the goal cannot be created", async () => {
    signInAs(ana);
    routes["POST /goals"] = () => ({ status: 500, body: { message: "down" } });
    const onClose = vi.fn();
    env.render(<CreateGoalWizard onClose={onClose} canEditGoals={false} canManageTemplates={false} />);
    const wizard = await toLastStep();
    await userEvent.click(within(wizard).getByRole("button", { name: "Create Goal" }));
    await waitFor(() => expect(toastMessages()).toContain("Failed to create goal"));
    expect(onClose).not.toHaveBeenCalled();
    expect(within(wizard).getByText("Based on: Weekly Productive Hours")).toBeInTheDocument();
    expect(within(wizard).getByRole("button", { name: "Create Goal" })).toBeEnabled();
  });
});
