import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { act, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

import type { WorkStatus } from "../../../api/records/work";
import "../../../test/cleanup";
import { loadTestTranslations } from "../../../test/test-i18n";
import { useToastStore } from "../../../ui/toast/toast-store";
import type { RegisterProject } from "../projects-register";
import { ProjectBoard } from "./project-board";

beforeAll(() => loadTestTranslations("en"));

const COLUMN_WIDTH = 300;
const column = (name: string): WorkStatus => ({ _id: name, name, color: "#6F8FB0" });
const project = (id: string, status: string, category = "production"): RegisterProject => ({
  _id: id,
  name: `Project ${id}`,
  member_count: 1,
  status_details: { name: status, category },
});

// Columns side by side, 300 px wide each, in the order they are drawn.
beforeEach(() => {
  vi.spyOn(HTMLElement.prototype, "getBoundingClientRect").mockImplementation(function (this: HTMLElement) {
    const columns = [...document.querySelectorAll("[data-board-column]")];
    const at = columns.indexOf(this.closest("[data-board-column]") ?? this);
    const left = at < 0 ? 0 : at * COLUMN_WIDTH;
    const width = this.hasAttribute("data-project-board") ? 2000 : COLUMN_WIDTH;
    return { left, top: 0, right: left + width, bottom: 600, width, height: 600, x: left, y: 0, toJSON: () => ({}) } as DOMRect;
  });
  vi.stubGlobal("requestAnimationFrame", () => 0);
  vi.stubGlobal("cancelAnimationFrame", () => undefined);
});
afterEach(() => {
  vi.restoreAllMocks();
  vi.unstubAllGlobals();
  useToastStore.setState({ toasts: [] });
});

function show(props: { statuses: WorkStatus[]; projects: RegisterProject[]; proposals?: boolean; readOnly?: boolean }) {
  const onMoveProject = vi.fn();
  const onSelectProject = vi.fn();
  const byStatus = new Map(props.statuses.map((s) => [s.name as string, props.projects.filter((p) => p.status_details?.name === s.name)]));
  render(
    <QueryClientProvider client={new QueryClient()}>
      <ProjectBoard
        statuses={props.statuses}
        projectsByStatus={byStatus}
        isProposalView={props.proposals ?? false}
        onMoveProject={onMoveProject}
        onSelectProject={onSelectProject}
        readOnly={props.readOnly}
        showBudget
        today="2026-03-10"
      />
    </QueryClientProvider>,
  );
  return { onMoveProject, onSelectProject };
}

// Grabs a card by its upper part and lets go over the column at `x`.
function dragTo(name: string, x: number) {
  const grip = screen.getByRole("article", { name }).firstElementChild as HTMLElement;
  fireEvent.pointerDown(grip, { button: 0, clientX: 10, clientY: 10 });
  act(() => {
    window.dispatchEvent(new MouseEvent("pointermove", { clientX: x, clientY: 100 }));
  });
  act(() => {
    window.dispatchEvent(new MouseEvent("pointerup", { clientX: x, clientY: 100 }));
  });
}

describe("ProjectBoard", () => {
  const production = [column("Not Started"), column("In Progress"), column("Completed")];

  it("moves a card to another column, and nowhere when dropped on its own", () => {
    const { onMoveProject } = show({ statuses: production, projects: [project("a", "Not Started")] });
    dragTo("Project a", 10);
    expect(onMoveProject).not.toHaveBeenCalled();
    dragTo("Project a", 650);
    expect(onMoveProject).toHaveBeenCalledWith("a", "Not Started", "Completed");
    expect(document.querySelector("[data-floating-card]")).toBeNull();
  });

  it("never starts a drag when read-only, and still opens the project", () => {
    const { onMoveProject, onSelectProject } = show({ statuses: production, projects: [project("a", "Not Started")], readOnly: true });
    dragTo("Project a", 650);
    expect(onMoveProject).not.toHaveBeenCalled();
    fireEvent.click(screen.getByRole("button", { name: "View project details" }));
    expect(onSelectProject).toHaveBeenCalledTimes(1);
  });

  it("takes only the pipeline's next steps in the proposals group", () => {
    const stages = [column("Structure Approved"), column("Budget Proposed"), column("Client Approved")];
    const { onMoveProject } = show({ statuses: stages, projects: [project("p", "Budget Proposed", "proposal")], proposals: true });
    dragTo("Project p", 10);
    expect(onMoveProject).not.toHaveBeenCalled();
    expect(useToastStore.getState().toasts.map((t) => t.message)).toEqual(['Cannot move from "Budget Proposed" to "Structure Approved"']);
    dragTo("Project p", 650);
    expect(onMoveProject).toHaveBeenCalledWith("p", "Budget Proposed", "Client Approved");
  });

  it("dims the columns a dragged card may not go to", () => {
    const stages = [column("Structure Approved"), column("Budget Proposed"), column("Client Approved")];
    show({ statuses: stages, projects: [project("p", "Budget Proposed", "proposal")], proposals: true });
    const grip = screen.getByRole("article", { name: "Project p" }).firstElementChild as HTMLElement;
    fireEvent.pointerDown(grip, { button: 0, clientX: 310, clientY: 10 });
    const dimmed = [...document.querySelectorAll("[data-board-column]")].map((c) => c.className.includes("opacity-40"));
    // Its own column is no step of the pipeline either.
    expect(dimmed).toEqual([true, true, false]);
    expect(document.querySelector("[data-floating-card]")).not.toBeNull();
    act(() => {
      window.dispatchEvent(new MouseEvent("pointercancel"));
    });
    expect(document.querySelector("[data-floating-card]")).toBeNull();
  });
});
