// The company at a real company's size, for the benchmark of the project
// views and the checks that lists drawn a window at a time keep working: the
// studio intranet grown by 2,000 tasks (and 600 subtasks) in 20 milestones
// "Stage 1" to "Stage 20", every tenth task without milestone, and the
// company grown to 200 projects.
import { isoDateAfter } from "../records.mjs";

export const SCALE_PROJECT = "proj-intranet";
export const TASKS = 2000;
export const MILESTONES = 20;
export const SUBTASKS = 600;
export const PROJECTS = 200;

const TASK_STATUSES = [
  ["ts-open", "Not Started"],
  ["ts-doing", "In Progress"],
  ["ts-review", "Review"],
  ["ts-done", "Completed"],
];
const PROJECT_STATUSES = ["ps-open", "ps-doing", "ps-hold", "ps-done"];
const PEOPLE = [
  ["emp-owner", "Elena Marinova"],
  ["emp-manager", "Georgi Ivanov"],
  ["emp-member", "Ana Petrova"],
];

/** @type {import("../demo-variants.mjs").DemoRows} */
export function projectsAtScaleDemo(now, c) {
  const day = (/** @type {number} */ n) => isoDateAfter(now, n);
  const milestones = Array.from({ length: MILESTONES }, (_, m) => ({
    _id: `ms-big-${m}`,
    title: `Stage ${m + 1}`,
    project_id: SCALE_PROJECT,
    order: m + 2,
    status_id: m % 3 === 0 ? "mst-doing" : "mst-open",
    status_name: m % 3 === 0 ? "In Progress" : "Not Started",
    start_date: day(-30 + m * 6),
    due_date: day(-10 + m * 6),
    description: m % 4 === 0 ? "What this stage delivers, in a sentence or two that the list folds away." : "",
  }));
  const tasks = Array.from({ length: TASKS }, (_, i) => {
    const [statusId, statusName] = TASK_STATUSES[i % 4];
    const [assigneeId, assigneeName] = PEOPLE[i % 3];
    const start = -30 + (i % 150);
    return {
      _id: `task-big-${i}`,
      title: `Task ${i + 1} of the intranet`,
      description: i % 5 === 0 ? "A longer description that goes on for a while, so that it is cut in the list and on the cards." : "",
      project_id: SCALE_PROJECT,
      project_name: "Studio intranet",
      milestone_id: i % 10 === 9 ? undefined : `ms-big-${i % MILESTONES}`,
      order: i,
      status_id: statusId,
      status_name: statusName,
      priority: ["critical", "high", "medium", "low"][i % 4],
      assignee_id: i % 7 === 0 ? null : assigneeId,
      assignee_name: i % 7 === 0 ? "" : assigneeName,
      start_date: day(start),
      due_date: day(start + 3 + (i % 12)),
      estimated_hours: (i % 9) + 1,
      actual_hours: i % 4 === 3 ? (i % 9) + 1 : 0,
    };
  });
  const subtasks = Array.from({ length: SUBTASKS }, (_, i) => ({
    _id: `sub-big-${i}`,
    task_id: `task-big-${(i * 3) % TASKS}`,
    title: `Step ${i + 1}`,
    status_id: i % 2 ? "ss-doing" : "ss-open",
    status_name: i % 2 ? "In Progress" : "Not Started",
    priority: "medium",
    estimated_hours: (i % 4) + 1,
  }));
  const clients = (c.clients ?? []).filter((/** @type {{ status_id?: string }} */ x) => x.status_id !== "cs-archived");
  const known = (c.projects ?? []).length;
  const projects = Array.from({ length: PROJECTS - known }, (_, i) => {
    const client = i % 3 === 0 ? undefined : clients[i % clients.length];
    return {
      _id: `proj-big-${i}`,
      name: `Project ${String(i + 1).padStart(3, "0")}`,
      code: `P${String(i + 1).padStart(3, "0")}`,
      client_id: client?._id,
      client_name: client?.name,
      project_type: client ? "client" : "internal",
      status_id: PROJECT_STATUSES[i % PROJECT_STATUSES.length],
      priority: ["critical", "high", "medium", "low"][i % 4],
      manager_id: i % 2 ? "emp-manager" : "emp-owner",
      start_date: day(-90 + (i % 60)),
      end_date: day(-20 + (i % 120)),
      description: i % 4 === 0 ? "A project of the bench, with a description long enough to be cut in the list." : "",
      tags: i % 5 === 0 ? ["bench"] : [],
    };
  });
  return {
    milestones: [...(c.milestones ?? []), ...milestones],
    tasks: [...(c.tasks ?? []), ...tasks],
    subtasks: [...(c.subtasks ?? []), ...subtasks],
    projects: [...(c.projects ?? []), ...projects],
    "project-assignments": [
      ...(c["project-assignments"] ?? []),
      ...projects.map((p, i) => ({ _id: `pa-big-${i}`, project_id: p._id, employee_id: PEOPLE[i % 3][0], employee_name: PEOPLE[i % 3][1] })),
    ],
    "work-item-minutes": [...(c["work-item-minutes"] ?? []), ...tasks.filter((_, i) => i % 6 === 0).map((t, i) => ({ item_id: t._id, project_id: SCALE_PROJECT, minutes: 30 + (i % 8) * 15 }))],
  };
}

