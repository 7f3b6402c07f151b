// A large workspace for measuring the tasks page: tasks spread over statuses,
// projects, people and the months around March 2026, some with subtasks.
// Test and benchmark use only.
import type { Employee } from "../../../api/records/people";
import type { Project, Subtask, Task, WorkStatus } from "../../../api/records/work";

const STATUS_NAMES = ["Not Started", "In Progress", "Review", "On Hold", "Completed"];
const PRIORITIES = ["critical", "high", "medium", "low"] as const;

const day = (n: number) => {
  const d = new Date(Date.UTC(2026, 0, 1 + n));
  return d.toISOString().slice(0, 10);
};

export function manyTasks(taskCount: number, subtaskCount: number) {
  const statuses: WorkStatus[] = STATUS_NAMES.map((name, i) => ({ _id: `st-${i}`, name, order: i, color: "#6F8FB0" }));
  const projects: Project[] = Array.from({ length: 20 }, (_, i) => ({ _id: `p-${i}`, name: `Project ${i}` }));
  const employees: Employee[] = Array.from({ length: 40 }, (_, i) => ({ _id: `emp-${i}`, name: `Person ${i}`, email: `p${i}@example.test` }));
  const tasks: Task[] = Array.from({ length: taskCount }, (_, i) => {
    const status = statuses[i % statuses.length]!;
    return {
      _id: `t-${i}`,
      title: `Task ${i} of the plan`,
      description: i % 3 === 0 ? "A longer description that goes on for a while, so that it is cut in the list and on the cards." : "",
      project_id: `p-${i % projects.length}`,
      status_id: status._id,
      status_name: status.name,
      priority: PRIORITIES[i % PRIORITIES.length],
      assignee_id: i % 7 === 0 ? null : `emp-${i % employees.length}`,
      assignee_name: i % 7 === 0 ? "" : `Person ${i % employees.length}`,
      start_date: day(i % 120),
      due_date: day((i % 120) + 10),
      estimated_hours: (i % 9) + 1,
      tags: i % 5 === 0 ? ["design", "web", "urgent"] : [],
    };
  });
  const subtasks: Subtask[] = Array.from({ length: subtaskCount }, (_, i) => ({
    _id: `s-${i}`,
    task_id: `t-${(i * 2) % taskCount}`,
    title: `Step ${i}`,
    status_name: i % 2 ? "Completed" : "In Progress",
    estimated_hours: i % 4,
  }));
  return { statuses, projects, employees, tasks, subtasks };
}
