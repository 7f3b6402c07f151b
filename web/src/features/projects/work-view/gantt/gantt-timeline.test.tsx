import { act, fireEvent, render, screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { useState } from "react";
import { describe, expect, it, vi } from "vitest";

import type { Milestone, Subtask, Task } from "../../../../api/records/work";
import { withEnglishStrings } from "../../../../test/service-env";
import { buildWorkTree } from "../work-model";
import { milestone, subtask, task } from "../testing/work-fixture";
import { GanttTimeline, type GanttTimelineProps } from "./gantt-timeline";

withEnglishStrings();

type Clicks = Pick<GanttTimelineProps, "onMilestoneClick" | "onTaskClick" | "onSubtaskClick">;

// The caller's side: the tree and the expanded sets, as the work view keeps them.
function Host({ milestones, tasks, subtasks = [], clicks }: { milestones: Milestone[]; tasks: Task[]; subtasks?: Subtask[]; clicks?: Partial<Clicks> }) {
  const tree = buildWorkTree(milestones, tasks, subtasks);
  const [openMilestones, setOpenMilestones] = useState<ReadonlySet<string>>(new Set());
  const [openTasks, setOpenTasks] = useState<ReadonlySet<string>>(new Set());
  const flip = (set: ReadonlySet<string>, id: string) => {
    const next = new Set(set);
    if (!next.delete(id)) next.add(id);
    return next;
  };
  return (
    <GanttTimeline
      milestones={tree.milestones}
      tasks={tasks}
      subtasksByTaskId={tree.subtasksByTaskId}
      tasksByMilestone={tree.tasksByMilestone}
      unassignedTasks={tree.unassignedTasks}
      expandedMilestones={openMilestones}
      expandedTasks={openTasks}
      toggleMilestone={(id) => setOpenMilestones((s) => flip(s, id))}
      toggleTask={(id) => setOpenTasks((s) => flip(s, id))}
      taskStatusColorMap={{ "ts-doing": "#6f8fb0" }}
      onMilestoneClick={clicks?.onMilestoneClick ?? vi.fn()}
      onTaskClick={clicks?.onTaskClick ?? vi.fn()}
      onSubtaskClick={clicks?.onSubtaskClick ?? vi.fn()}
      today="2026-03-10"
    />
  );
}

const MILESTONES = [milestone("m1", { title: "Wiki live", start_date: "2026-03-01", due_date: "2026-03-30" }), milestone("m-undated", { title: "Someday" })];
const TASKS = [
  task("t1", { title: "Write pages", milestone_id: "m1", start_date: "2026-03-02", due_date: "2026-03-12", status_id: "ts-doing", status_name: "In Progress", priority: "high", assignee_name: "Elena Marinova", estimated_hours: 4, actual_hours: 3 }),
  task("t-loose", { title: "Move the drive", due_date: "2026-04-02" }),
];
const SUBTASKS = [subtask("s1", "t1", { title: "Index", start_date: "2026-03-03", due_date: "2026-03-04" })];

// A plan far longer than the pane shows: dated tasks outside milestones,
// each with a dated subtask, so that each name has its expand button.
const LONG_TASKS = Array.from({ length: 80 }, (_, i) => task(`long-${i}`, { title: `Long ${i}`, start_date: "2026-03-02", due_date: "2026-03-12" }));
const LONG_SUBTASKS = LONG_TASKS.map((t, i) => subtask(`long-sub-${i}`, t._id as string, { start_date: "2026-03-03", due_date: "2026-03-04" }));
const focusedLabel = () => document.activeElement?.closest("[data-gantt-label]")?.getAttribute("data-gantt-label");

const label = (id: string) => document.querySelector(`[data-gantt-label='${id}']`) as HTMLElement;
const bar = (id: string) => document.querySelector(`[data-gantt-bar='${id}']`) as HTMLElement;

describe("GanttTimeline", () => {
  it("shows the empty state until the first dated item arrives, then the chart with its zoom", () => {
    const { rerender } = render(<Host milestones={[milestone("m")]} tasks={[task("t")]} />);
    expect(screen.getByText("No scheduled items to display on the timeline")).toBeTruthy();
    expect(screen.getByText("Add dates to milestones and tasks to see them here")).toBeTruthy();
    expect(screen.queryByRole("button", { name: "Zoom in" })).toBeNull();

    rerender(<Host milestones={[milestone("m")]} tasks={[task("t", { start_date: "2026-03-05", due_date: "2026-03-08" })]} />);
    expect(bar("t")).toBeTruthy();
    expect(screen.getByText("100%")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Zoom in" }));
    expect(screen.getByText("108%")).toBeTruthy();
    expect(bar("t").style.width).toBe("39px");

    rerender(<Host milestones={[milestone("m")]} tasks={[task("t")]} />);
    expect(screen.getByText("No scheduled items to display on the timeline")).toBeTruthy();
  });

  it("counts rows and unscheduled items, and opens milestones and tasks from the label column", () => {
    render(<Host milestones={MILESTONES} tasks={TASKS} subtasks={SUBTASKS} />);
    expect(document.querySelector("[data-gantt-count]")?.textContent).toBe("2 items");
    expect(screen.getByText("1 unscheduled item — switch to list view to see all")).toBeTruthy();

    fireEvent.click(label("m1"));
    expect(document.querySelector("[data-gantt-count]")?.textContent).toBe("3 items");
    fireEvent.click(screen.getByRole("button", { name: "Expand" }));
    expect(bar("s1")).toBeTruthy();
    expect(document.querySelector("[data-gantt-count]")?.textContent).toBe("4 items");
    fireEvent.click(label("m1"));
    expect(bar("t1")).toBeNull();
    expect(bar("s1")).toBeNull();
  });

  it("draws each shape with its progress and opens the clicked item, but not after a pan", () => {
    const onTaskClick = vi.fn();
    const onMilestoneClick = vi.fn();
    render(<Host milestones={MILESTONES} tasks={TASKS} clicks={{ onTaskClick, onMilestoneClick }} />);
    fireEvent.click(label("m1"));
    expect(bar("m1").dataset.ganttShape).toBe("bar");
    expect(bar("t-loose").dataset.ganttShape).toBe("diamond");
    expect((bar("t1").querySelector("[data-gantt-progress]") as HTMLElement).style.width).toBe("75%");

    fireEvent.pointerDown(bar("t1"), { button: 0, clientX: 100, clientY: 100 });
    fireEvent.pointerUp(window);
    fireEvent.click(bar("t1"), { clientX: 101, clientY: 100 });
    expect(onTaskClick).toHaveBeenCalledWith(TASKS[0]);

    fireEvent.pointerDown(bar("m1"), { button: 0, clientX: 100, clientY: 100 });
    fireEvent.pointerUp(window);
    fireEvent.click(bar("m1"), { clientX: 160, clientY: 100 });
    expect(onMilestoneClick).not.toHaveBeenCalled();
  });

  it("shows a hover card with status, priority, dates, assignee and hours", () => {
    render(<Host milestones={MILESTONES} tasks={TASKS} />);
    fireEvent.click(label("m1"));
    act(() => void fireEvent.pointerEnter(bar("t1"), { clientX: 50, clientY: 60 }));
    const card = within(screen.getByRole("tooltip"));
    expect(screen.getByRole("tooltip").style.left).toBe("62px");
    for (const text of ["Write pages", "Status: In Progress · High", "Mar 2, 2026 → Mar 12, 2026", "Assignee: Elena Marinova", "3h / 4h", "Click to edit"]) {
      expect(card.getByText(text)).toBeTruthy();
    }
    fireEvent.pointerLeave(bar("t1"));
    expect(screen.queryByRole("tooltip")).toBeNull();

    fireEvent.pointerEnter(bar("t-loose"), { clientX: 50, clientY: 60 });
    expect(within(screen.getByRole("tooltip")).getByText("? → Apr 2, 2026")).toBeTruthy();
  });

  // No scroll event ever comes here (the test DOM has no layout), as none
  // comes on a busy machine while keys arrive faster than frames: the
  // focus must still walk from name to name past the drawn part's edge.
  it("walks keyboard focus through the names past the drawn rows and back, before the pane's scroll moves them", async () => {
    const user = userEvent.setup();
    render(<Host milestones={[]} tasks={LONG_TASKS} subtasks={LONG_SUBTASKS} />);
    expect(document.querySelectorAll("[data-gantt-label]").length).toBeLessThan(40);
    act(() => (label("long-0").querySelector("button") as HTMLElement).focus());
    for (let i = 1; i <= 50; i += 1) {
      await user.tab();
      expect(focusedLabel()).toBe(`long-${i}`);
    }
    for (let i = 49; i >= 45; i -= 1) {
      await user.tab({ shift: true });
      expect(focusedLabel()).toBe(`long-${i}`);
    }
    expect(document.querySelectorAll("[data-gantt-label]").length).toBeLessThan(60);

    // The browser blurs the name left before it focuses the next one, and
    // the page may draw in between: the next one must still be there.
    const next = label("long-46").querySelector("button") as HTMLElement;
    fireEvent.blur(document.activeElement as HTMLElement, { relatedTarget: next });
    expect(next.isConnected).toBe(true);
  });
});
