import { screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { describe, expect, it, vi } from "vitest";

import { envelope } from "../../../api/testing/fake-http";
import { list, serviceTestEnv, toastMessages } from "../../../test/service-env";
import { GoalTemplateDialog } from "./goal-template-dialog";
import { GoalTemplatesTab } from "./goal-templates-tab";

const env = serviceTestEnv();
const { routes, writes } = env;

const crits = { _id: "tpl-crits", title: "Studio crits", description: "Weekly critique", category: "projects", default_target: 4, unit: "milestones", time_frame: "monthly", difficulty: "medium", measurement_type: "number", reward_points: 75 };

const dialog = () => screen.findByRole("dialog");
const field = (box: HTMLElement, name: RegExp) => within(box).getByRole("textbox", { name }) as HTMLInputElement;
const number = (box: HTMLElement, name: RegExp) => within(box).getByRole("spinbutton", { name }) as HTMLInputElement;

describe("the template dialog", () => {
  it.each([
    { name: "a one-letter title", title: "A", target: "5", points: "0", message: "Title must be at least 2 characters" },
    { name: "a cleared target", title: "Focus", target: "", points: "0", message: "Default target is required and must be a number" },
    { name: "a negative target", title: "Focus", target: "-1", points: "0", message: "Default target must be 0 or greater" },
    { name: "cleared points", title: "Focus", target: "5", points: "", message: "Reward points must be a number" },
    { name: "negative points", title: "Focus", target: "5", points: "-3", message: "Reward points must be 0 or greater" },
  ])("refuses $name and sends nothing", async ({ title, target, points, message }) => {
    env.render(<GoalTemplateDialog open onClose={vi.fn()} defaultCategory="tasks" />);
    const box = await dialog();
    await userEvent.type(field(box, /^Title/), title);
    await userEvent.clear(number(box, /Default target/));
    if (target) await userEvent.type(number(box, /Default target/), target);
    await userEvent.clear(number(box, /Reward points/));
    if (points) await userEvent.type(number(box, /Reward points/), points);
    await userEvent.click(within(box).getByRole("button", { name: "Save Template" }));
    expect(await within(box).findByText(message)).toBeInTheDocument();
    expect(writes()).toEqual([]);
  });

  it("creates a template in the wizard's category, its title standing for an empty award title", async () => {
    const onClose = vi.fn();
    routes["POST /goal-templates"] = () => envelope({ _id: "tpl-new" });
    env.render(<GoalTemplateDialog open onClose={onClose} defaultCategory="tasks" />);
    const box = await dialog();
    expect(within(box).getByRole("button", { name: /Category/ })).toHaveTextContent("Tasks");
    await userEvent.type(field(box, /^Title/), "Close the sprint");
    await userEvent.type(number(box, /Default target/), "12");
    await userEvent.click(within(box).getByRole("button", { name: "Save Template" }));
    await waitFor(() => expect(onClose).toHaveBeenCalled());
    expect(writes()).toEqual([
      [
        "POST /goal-templates",
        {
          title: "Close the sprint",
          category: "tasks",
          icon: "CheckSquare",
          default_target: 12,
          unit: "%",
          time_frame: "weekly",
          difficulty: "medium",
          measurement_type: "percentage",
          reward_points: 0,
          award: { title: "Close the sprint", icon: "trophy", category: "Tasks" },
        },
      ],
    ]);
    expect(toastMessages()).toContain("Template created");
  });

  it("keeps the dialog open with what was typed when the save fails, and sends again on the next click", async () => {
    const onClose = vi.fn();
    routes["PATCH /goal-templates/tpl-crits"] = () => ({ status: 500, body: { message: "down" } });
    env.render(<GoalTemplateDialog open onClose={onClose} template={crits} />);
    const box = await dialog();
    expect(within(box).getByRole("heading", { name: "Edit Template" })).toBeInTheDocument();
    await userEvent.clear(field(box, /^Title/));
    await userEvent.type(field(box, /^Title/), "Studio critiques");
    await userEvent.click(within(box).getByRole("button", { name: "Save Template" }));
    await waitFor(() => expect(toastMessages()).toContain("Failed to update template"));
    expect(onClose).not.toHaveBeenCalled();
    expect(field(box, /^Title/).value).toBe("Studio critiques");
    await userEvent.click(within(box).getByRole("button", { name: "Save Template" }));
    await waitFor(() => expect(writes()).toHaveLength(2));
    expect(writes()[1]).toEqual(["PATCH /goal-templates/tpl-crits", expect.objectContaining({ title: "Studio critiques", unit: "milestones", measurement_type: "number" })]);
  });
});

describe("the templates tab", () => {
  it("shows the categories' tables and leaves out a template of an unknown category", async () => {
    routes["GET /goal-templates"] = list([crits, { _id: "tpl-x", title: "Team lunches", category: "wellbeing" }, { _id: "tpl-d", title: "Daily Focus Time", category: "productivity", is_system: true, unit: "hours", default_target: 6, difficulty: "easy", time_frame: "daily" }]);
    env.render(<GoalTemplatesTab />);
    const focus = await screen.findByRole("table", { name: "Productivity" });
    expect(within(focus).getByText("Default")).toBeInTheDocument();
    expect(within(focus).getByText("6 hours")).toBeInTheDocument();
    expect(screen.getByRole("table", { name: "Projects" })).toHaveTextContent("Studio crits");
    expect(screen.queryByText("Team lunches")).toBeNull();
  });

  it("says when there are no templates, and offers a retry when they could not be read", async () => {
    routes["GET /goal-templates"] = list([{ _id: "tpl-x", title: "Team lunches", category: "wellbeing" }]);
    const { unmount } = env.render(<GoalTemplatesTab />);
    expect(await screen.findByText("No templates yet")).toBeInTheDocument();
    unmount();
    env.client.clear();
    routes["GET /goal-templates"] = () => ({ status: 500, body: { message: "down" } });
    env.render(<GoalTemplatesTab />);
    expect(await screen.findByText("The templates could not be loaded.")).toBeInTheDocument();
    expect(screen.getByRole("button", { name: "Try Again" })).toBeInTheDocument();
  });

  it("resets the built-in templates once confirmed", async () => {
    routes["GET /goal-templates"] = list([crits]);
    routes["POST /goal-templates/reset-defaults"] = () => envelope({ restored: 2 });
    env.render(<GoalTemplatesTab />);
    await screen.findByRole("table", { name: "Projects" });
    await userEvent.click(screen.getByRole("button", { name: "Reset Defaults" }));
    const question = await screen.findByRole("alertdialog");
    expect(question).toHaveTextContent("your own custom templates are kept");
    await userEvent.click(within(question).getByRole("button", { name: "Reset" }));
    await waitFor(() => expect(toastMessages()).toContain("Built-in templates restored"));
    expect(writes()).toEqual([["POST /goal-templates/reset-defaults", {}]]);
  });
});
