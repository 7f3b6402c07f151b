import { describe, expect, it } from "vitest";

import type { WorkStatus } from "../../../api/records/work";
import {
  openWorkSentence,
  planDecision,
  planMilestoneStatusChange,
  planSubtaskStatusChange,
  planTaskStatusChange,
  type CascadePlan,
  type ChosenStatus,
} from "./status-cascade";
import { cascadeInput, milestone, MILESTONE_STATUSES, subtask, SUBTASK_STATUSES, task, TASK_STATUSES, type Fixture } from "./testing/work-fixture";

// One line per step: requests as "kind id status_name" (with "+done" when
// they set is_completed), side by side joined by " & ", toasts by English.
function lines(plan: CascadePlan): string[] {
  return plan.steps.map((step) =>
    "toast" in step
      ? `toast: ${step.toast.english}`
      : step.requests
          .map((r) => `${r.kind} ${r.id} ${String(r.data.status_name)}${r.data.is_completed === true ? " +done" : ""}`)
          .join(" & "),
  );
}

const DONE: ChosenStatus = { id: "ts-done", name: "Completed" };
const DOING: ChosenStatus = { id: "ts-doing", name: "In Progress" };
const SHIPPED: ChosenStatus = { id: "ts-shipped", name: "Shipped" };
const SUB_DONE: ChosenStatus = { id: "ss-done", name: "Completed" };
const SUB_DOING: ChosenStatus = { id: "ss-doing", name: "In Progress" };
const MS_DONE: ChosenStatus = { id: "ms-done", name: "Completed" };
const MS_DOING: ChosenStatus = { id: "ms-doing", name: "In Progress" };

const doneTask = { status_id: "ts-done", status_name: "Completed" };
const doneMs = { status_id: "ms-done", status_name: "Completed" };

describe("task status change", () => {
  it.each<[string, Fixture, ChosenStatus, string[]]>([
    [
      "the only open task of a milestone completes the milestone",
      { milestones: [milestone("m1")], tasks: [task("t1", { milestone_id: "m1" }), task("t2", { milestone_id: "m1", ...doneTask })] },
      DONE,
      ["task t1 Completed", "milestone m1 Completed", "toast: All tasks done — milestone marked completed", "toast: Status updated"],
    ],
    [
      "a milestone's one task completes it",
      { milestones: [milestone("m1")], tasks: [task("t1", { milestone_id: "m1" })] },
      DONE,
      ["task t1 Completed", "milestone m1 Completed", "toast: All tasks done — milestone marked completed", "toast: Status updated"],
    ],
    [
      "another open task keeps the milestone open",
      { milestones: [milestone("m1")], tasks: [task("t1", { milestone_id: "m1" }), task("t2", { milestone_id: "m1" })] },
      DONE,
      ["task t1 Completed", "toast: Status updated"],
    ],
    [
      "a custom status after Completed completes too",
      { milestones: [milestone("m1")], tasks: [task("t1", { milestone_id: "m1" })] },
      SHIPPED,
      ["task t1 Shipped", "milestone m1 Completed", "toast: All tasks done — milestone marked completed", "toast: Status updated"],
    ],
    [
      "an already completed milestone is not sent again",
      { milestones: [milestone("m1", doneMs)], tasks: [task("t1", { milestone_id: "m1" })] },
      DONE,
      ["task t1 Completed", "toast: Status updated"],
    ],
    [
      "a milestone that is not loaded is left alone",
      { tasks: [task("t1", { milestone_id: "gone" })] },
      DONE,
      ["task t1 Completed", "toast: Status updated"],
    ],
    [
      "open subtasks complete with the task, side by side; those completed by name are skipped",
      {
        tasks: [task("t1")],
        subtasks: [subtask("s1", "t1"), subtask("s2", "t1", { status_name: "Completed", status_id: "ss-done" }), subtask("s3", "t1", { is_completed: true, status_name: "In Progress" })],
      },
      DONE,
      ["task t1 Completed", "subtask s1 Completed +done & subtask s3 Completed +done", "toast: Status updated"],
    ],
    [
      "moving out of completed reopens a completed milestone as In Progress",
      { milestones: [milestone("m1", doneMs)], tasks: [task("t1", { milestone_id: "m1", ...doneTask })] },
      DOING,
      ["task t1 In Progress", "milestone m1 In Progress", "toast: Milestone reopened — task is active", "toast: Status updated"],
    ],
    [
      "an open milestone stays as it is when a task moves between open statuses",
      { milestones: [milestone("m1")], tasks: [task("t1", { milestone_id: "m1" })] },
      DOING,
      ["task t1 In Progress", "toast: Status updated"],
    ],
    ["a task without milestone sends only itself", { tasks: [task("t1")] }, DONE, ["task t1 Completed", "toast: Status updated"]],
    ["a read-only view sends nothing and says nothing", { tasks: [task("t1")], readOnly: true }, DONE, []],
  ])("%s", (_name, fixture, status, expected) => {
    const input = cascadeInput(fixture);
    expect(lines(planTaskStatusChange(input, fixture.tasks![0]!, status))).toEqual(expected);
  });

  it.each<[string, WorkStatus[], string]>([
    ["no milestone status named In Progress: the first neither completed nor Upcoming", [MILESTONE_STATUSES[0]!, { _id: "ms-risk", name: "At Risk", order: 1 }, MILESTONE_STATUSES[2]!], "milestone m1 At Risk"],
    ["In Progress wins wherever it stands", [MILESTONE_STATUSES[0]!, { _id: "ms-risk", name: "At Risk", order: 1 }, { ...MILESTONE_STATUSES[1]!, order: 1.5 }, MILESTONE_STATUSES[2]!], "milestone m1 In Progress"],
  ])("reopening: %s", (_name, milestoneStatuses, expected) => {
    const fixture: Fixture = {
      milestones: [milestone("m1", doneMs)],
      tasks: [task("t1", { milestone_id: "m1", ...doneTask })],
      statuses: { task: TASK_STATUSES, subtask: SUBTASK_STATUSES, milestone: milestoneStatuses },
    };
    expect(lines(planTaskStatusChange(cascadeInput(fixture), fixture.tasks![0]!, DOING))[1]).toBe(expected);
  });

  it("without a system Completed status nothing completes and no cascade fires", () => {
    const open: WorkStatus[] = TASK_STATUSES.map((s) => ({ ...s, is_system: s.name === "Completed" ? false : s.is_system }));
    const fixture: Fixture = {
      milestones: [milestone("m1")],
      tasks: [task("t1", { milestone_id: "m1" })],
      subtasks: [subtask("s1", "t1")],
      statuses: { task: open, subtask: SUBTASK_STATUSES, milestone: MILESTONE_STATUSES },
    };
    expect(lines(planTaskStatusChange(cascadeInput(fixture), fixture.tasks![0]!, DONE))).toEqual(["task t1 Completed", "toast: Status updated"]);
  });
});

describe("subtask status change", () => {
  it.each<[string, Fixture, ChosenStatus, string[]]>([
    [
      "the last open subtask completes the parent, even one in a custom completed status",
      { tasks: [task("t1", { status_id: "ts-shipped", status_name: "Shipped" })], subtasks: [subtask("s1", "t1"), subtask("s2", "t1", { status_name: "Completed" })] },
      SUB_DONE,
      ["subtask s1 Completed +done", "task t1 Completed", "toast: All subtasks done — parent task marked completed", "toast: Status updated"],
    ],
    [
      "the last open subtask of the last open task leaves the milestone alone",
      { milestones: [milestone("m1")], tasks: [task("t1", { milestone_id: "m1" })], subtasks: [subtask("s1", "t1")] },
      SUB_DONE,
      ["subtask s1 Completed +done", "task t1 Completed", "toast: All subtasks done — parent task marked completed", "toast: Status updated"],
    ],
    [
      "a sibling completed only by its flag still counts as open",
      { tasks: [task("t1")], subtasks: [subtask("s1", "t1"), subtask("s2", "t1", { is_completed: true, status_name: "In Progress" })] },
      SUB_DONE,
      ["subtask s1 Completed +done", "toast: Status updated"],
    ],
    [
      "reopening a subtask reopens its completed parent, without sending is_completed",
      { tasks: [task("t1", doneTask)], subtasks: [subtask("s1", "t1", { status_name: "Completed", is_completed: true })] },
      SUB_DOING,
      ["subtask s1 In Progress", "task t1 In Progress", "toast: Task reopened — subtask is active", "toast: Status updated"],
    ],
    [
      "a subtask whose task is not in the view sends only itself",
      { tasks: [task("t1")], subtasks: [subtask("orphan", "elsewhere")] },
      SUB_DONE,
      ["subtask orphan Completed +done", "toast: Status updated"],
    ],
    ["a read-only view sends nothing", { tasks: [task("t1")], subtasks: [subtask("s1", "t1")], readOnly: true }, SUB_DONE, []],
  ])("%s", (_name, fixture, status, expected) => {
    const input = cascadeInput(fixture);
    expect(lines(planSubtaskStatusChange(input, fixture.subtasks![0]!, status))).toEqual(expected);
  });

  it("reopens with the first open task status other than Not Started when there is no In Progress", () => {
    const statuses = TASK_STATUSES.filter((s) => s.name !== "In Progress");
    const fixture: Fixture = {
      tasks: [task("t1", doneTask)],
      subtasks: [subtask("s1", "t1", { status_name: "Completed" })],
      statuses: { task: statuses, subtask: SUBTASK_STATUSES, milestone: MILESTONE_STATUSES },
    };
    expect(lines(planSubtaskStatusChange(cascadeInput(fixture), fixture.subtasks![0]!, SUB_DOING))[1]).toBe("task t1 Review");
  });
});

describe("milestone status change", () => {
  const work: Fixture = {
    milestones: [milestone("m1", { title: "Beta" })],
    tasks: [task("t1", { milestone_id: "m1" }), task("t2", { milestone_id: "m1", ...doneTask }), task("t3", { milestone_id: "m1", order: 5 })],
    subtasks: [subtask("s1", "t2"), subtask("s2", "t2", { is_completed: true }), subtask("s3", "t1")],
  };

  it.each<[string, Fixture, ChosenStatus, ReturnType<typeof planMilestoneStatusChange> | string[]]>([
    [
      "completing with open work asks first",
      work,
      MS_DONE,
      { kind: "decide", decision: { milestoneId: "m1", title: "Beta", openTasks: 2, openSubtasks: 2, status: MS_DONE } },
    ],
    [
      "one open subtask and no open task asks too",
      { milestones: [milestone("m1")], tasks: [task("t1", { milestone_id: "m1", ...doneTask })], subtasks: [subtask("s1", "t1")] },
      MS_DONE,
      { kind: "decide", decision: { milestoneId: "m1", title: "m1", openTasks: 0, openSubtasks: 1, status: MS_DONE } },
    ],
    [
      "a milestone that is not loaded is asked about as Milestone",
      { tasks: [task("t1", { milestone_id: "m1" })] },
      MS_DONE,
      { kind: "decide", decision: { milestoneId: "m1", title: "Milestone", openTasks: 1, openSubtasks: 0, status: MS_DONE } },
    ],
    ["without open work it is sent at once", { milestones: [milestone("m1")], tasks: [task("t1", { milestone_id: "m1", ...doneTask })] }, MS_DONE, ["milestone m1 Completed", "toast: Milestone status updated"]],
    ["an open status is sent at once", work, MS_DOING, ["milestone m1 In Progress", "toast: Milestone status updated"]],
    ["milestones read-only: nothing", { ...work, readOnlyMilestones: true }, MS_DONE, []],
    ["tasks read-only still lets milestones change", { milestones: [milestone("m1")], readOnly: true }, MS_DOING, ["milestone m1 In Progress", "toast: Milestone status updated"]],
  ])("%s", (_name, fixture, status, expected) => {
    const change = planMilestoneStatusChange(cascadeInput(fixture), "m1", status);
    if (Array.isArray(expected)) {
      expect(change.kind).toBe("plan");
      if (change.kind === "plan") expect(lines(change.plan)).toEqual(expected);
    } else {
      expect(change).toEqual(expected);
    }
  });

  it.each<[string, boolean, string[]]>([
    ["Keep as-is completes only the milestone", false, ["milestone m1 Completed", "toast: Milestone status updated"]],
    [
      "Complete All then goes task by task in the view's order: its open subtasks side by side, then the task",
      true,
      [
        "milestone m1 Completed",
        "subtask s3 Completed +done",
        "task t1 Completed",
        "subtask s1 Completed +done",
        "task t3 Completed",
        "toast: Milestone and all tasks completed",
      ],
    ],
  ])("deciding: %s", (_name, completeAll, expected) => {
    const input = cascadeInput(work);
    const change = planMilestoneStatusChange(input, "m1", MS_DONE);
    if (change.kind !== "decide") throw new Error("expected a decision");
    const plan = planDecision(input, change.decision, completeAll);
    expect(plan.failure).toBe("statuses");
    expect(lines(plan)).toEqual(expected);
  });
});

describe("openWorkSentence", () => {
  it.each<[number, number, string]>([
    [1, 0, '"Beta" has 1 task'],
    [3, 0, '"Beta" has 3 tasks'],
    [0, 1, '"Beta" has 1 subtask'],
    [2, 5, '"Beta" has 2 tasks and 5 subtasks'],
    [1, 1, '"Beta" has 1 task and 1 subtask'],
  ])("%i tasks and %i subtasks", (openTasks, openSubtasks, expected) => {
    expect(openWorkSentence({ title: "Beta", openTasks, openSubtasks })).toBe(expected);
  });
});
