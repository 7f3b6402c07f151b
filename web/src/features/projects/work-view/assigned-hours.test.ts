import { describe, expect, it } from "vitest";

import { assignedHoursForRole, hoursPerUnit, type RoleWorkItem } from "./assigned-hours";

const TASKS: RoleWorkItem[] = [
  { id: "t1", resource_role: "Dev", assignee_id: "ana", estimated_hours: 10 },
  { id: "t2", resource_role: "Dev", assignee_id: "ana", estimated_hours: 30 },
  { id: "t3", resource_role: "QA", assignee_id: "ana", estimated_hours: 7 },
  { id: "t4", resource_role: "Dev", assignee_id: "ivan", estimated_hours: 5 },
  { _id: "t5", resource_role: "Dev", assignee_id: "ana", estimated_hours: 100 },
];
const SUBTASKS: RoleWorkItem[] = [
  { id: "s1", task_id: "t5", resource_role: "Dev", assignee_id: "ana", estimated_hours: 4 },
  { id: "s2", task_id: "t5", resource_role: "Dev", assignee_id: "ivan", estimated_hours: 2 },
  { id: "s3", task_id: "t5", resource_role: "Dev", assignee_id: "ana" },
];

describe("assignedHoursForRole", () => {
  it.each([
    ["nothing without an assignee", "", "Dev", undefined, 0],
    ["nothing without a role", "ana", "", undefined, 0],
    ["a task with subtasks counts through them only", "ana", "Dev", undefined, 44],
    ["the item being assigned is left out", "ana", "Dev", "t2", 14],
    ["an excluded subtask is left out too", "ana", "Dev", "s1", 40],
    ["only that role", "ana", "QA", undefined, 7],
    ["only that person", "ivan", "Dev", undefined, 7],
  ])("%s", (_name, assignee, role, excluded, hours) => {
    expect(assignedHoursForRole(assignee, role, TASKS, SUBTASKS, excluded)).toBe(hours);
  });
});

describe("hoursPerUnit", () => {
  it.each([
    ["its own hours per seat", { hours: 40, quantity: 3, estimated_hours: 999 }, 40],
    ["the estimate over the seats", { estimated_hours: 90, quantity: 3 }, 30],
    ["the whole estimate without seats", { estimated_hours: 90 }, 90],
    ["no seat is less than one", { estimated_hours: 90, quantity: 0 }, 90],
    ["nothing known", {}, 0],
  ])("%s", (_name, line, hours) => {
    expect(hoursPerUnit(line)).toBe(hours);
  });
});
