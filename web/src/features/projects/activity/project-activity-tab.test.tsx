import { render, screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeAll, describe, expect, it } from "vitest";

import type { Project } from "../../../api/records/work";
import "../../../test/cleanup";
import { loadTestTranslations } from "../../../test/test-i18n";
import { saveToggleOrder, TOGGLE_ORDER_KEY } from "../../../ui/widgets/toggle-order";
import { ProjectActivityTab } from "./project-activity-tab";

beforeAll(() => loadTestTranslations("en"));
afterEach(() => localStorage.removeItem(TOGGLE_ORDER_KEY));

const project = {
  _id: "p1",
  name: "Harbour",
  activity_log: [
    { timestamp: "2026-03-02T10:00:00Z", user: "Ann", action: "task_created", details: 'Task "<img src=x onerror=alert(1)>" created' },
    { timestamp: "2026-03-03T10:00:00Z", user: "Bo", action: "task_completed", details: 'Task "Logo" completed' },
    { timestamp: "2026-03-03T11:00:00Z", user: "", action: "member_removed" },
  ],
} as Project;

describe("the activity tab", () => {
  it("draws quoted titles as text in a heavier weight, never as markup", () => {
    const { container } = render(<ProjectActivityTab project={project} />);
    const title = screen.getByText("<img src=x onerror=alert(1)>");
    expect(title).toHaveClass("font-medium");
    expect(container.querySelector("img")).toBeNull();
    expect(screen.getByText("Unknown user")).toBeInTheDocument();
    expect(screen.getByText("member removed", { exact: false })).toBeInTheDocument();
  });

  it("opens on the first filter of the saved order and counts every kind", async () => {
    saveToggleOrder("project.activity.filter", ["task", "all", "milestone", "budget", "team", "comment"]);
    const user = userEvent.setup();
    render(<ProjectActivityTab project={project} />);
    const filters = screen.getByRole("radiogroup", { name: "Filter activity" });
    expect(within(filters).getAllByRole("radio").map((r) => r.textContent)).toEqual(["Task1", "All3", "Milestone0", "Budget0", "Team1", "Notes0"]);
    expect(within(filters).getByRole("radio", { name: /Task/ })).toBeChecked();
    expect(screen.getByText("Showing 1 of 3")).toBeInTheDocument();
    await user.click(within(filters).getByRole("radio", { name: /Notes/ }));
    expect(screen.getByText("Showing 0 of 3")).toBeInTheDocument();
    expect(screen.getByText("No activity recorded yet")).toBeInTheDocument();
    expect(screen.getByRole("button", { name: "Export" })).toBeDisabled();
    await user.click(within(filters).getByRole("radio", { name: /All/ }));
    expect(screen.queryByText(/Showing/)).not.toBeInTheDocument();
    await user.type(screen.getByRole("searchbox"), "LOGO");
    expect(screen.getByText("Showing 1 of 3")).toBeInTheDocument();
  });

  it("shows the empty box for a project without a log", () => {
    render(<ProjectActivityTab project={{ _id: "p2", name: "Empty" }} />);
    expect(screen.getByText("No activity recorded yet")).toBeInTheDocument();
  });
});
