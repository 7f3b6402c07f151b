// The demo company with the studio intranet grown by a long run of dated
// tasks outside its milestones, each with one dated subtask: enough rows
// that a timeline draws only part of them, for the checks of what happens
// at the edge of the drawn part.
import { demoCompany } from "./service-double/demo-company.mjs";
import { isoDateAfter } from "./service-double/records.mjs";

export const LONG_TASKS = 240;

/** The id of the long run's `i`-th task. @param {number} i */
export const longTaskId = (i) => `task-long-${i}`;

/** @param {Date} now */
export function longPlanCompany(now) {
  const company = demoCompany(now);
  const c = company.collections;
  const day = (/** @type {number} */ n) => isoDateAfter(now, n);
  const tasks = Array.from({ length: LONG_TASKS }, (_, i) => ({
    _id: longTaskId(i),
    title: `Long task ${i + 1}`,
    project_id: "proj-intranet",
    project_name: "Studio intranet",
    order: 100 + i,
    status_id: "ts-open",
    status_name: "Not Started",
    priority: ["critical", "high", "medium", "low"][i % 4],
    assignee_id: "emp-manager",
    assignee_name: "Georgi Ivanov",
    start_date: day(-10 + (i % 30)),
    due_date: day(-5 + (i % 30)),
    estimated_hours: 2,
  }));
  const subtasks = tasks.map((t, i) => ({ _id: `sub-long-${i}`, task_id: t._id, title: `Step of long task ${i + 1}`, status_id: "ss-open", status_name: "Not Started", start_date: day(-8 + (i % 30)), due_date: day(-6 + (i % 30)) }));
  c.tasks = [...(c.tasks ?? []), ...tasks];
  c.subtasks = [...(c.subtasks ?? []), ...subtasks];
  return company;
}
