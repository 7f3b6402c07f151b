// A project budgeted by resource roles, for creating its work: "Kiosk
// ordering" with a Developer line of 120 h and a Designer line of 40 h, two
// milestones ("Discovery" in March, "Build" from April to May), a task in
// each role, and a team in which Ana is the designer and Georgi the
// developer. Creating tasks, subtasks and milestones goes through the plain
// collection routes. The project would change the counts other checks read
// off the demo company, so it is not one of its areas: a check starts the
// double with `withKioskOrdering` instead.
import { demoCompany } from "../demo-company.mjs";

/** @typedef {import("../area.mjs").Row} Row */

const PROJECT = "proj-kiosk-order";
const NAME = "Kiosk ordering";

/** @type {import("../area.mjs").Area} */
export const workDialogsArea = {
  demo(_now, collections) {
    /** @param {Row} fields */
    const task = (fields) => ({ project_id: PROJECT, project_name: NAME, status_id: "ts-open", status_name: "Not Started", priority: "medium", ...fields });
    return {
      projects: [
        ...(collections.projects ?? []),
        {
          _id: PROJECT,
          name: NAME,
          code: "KOR",
          project_type: "internal",
          status_id: "ps-doing",
          priority: "medium",
          manager_id: "emp-owner",
          start_date: "2027-03-01",
          end_date: "2027-06-30",
          description: "Ordering at the café's kiosk, from the menu screens to payment.",
          budget_structure_type: "resource",
          budget: {
            overall: { estimated_cost: 13600, estimated_hours: 160, currency: "EUR" },
            by_resource: [
              { role: "Developer", estimated_hours: 120, quantity: 1, rate: 90 },
              { role: "Designer", estimated_hours: 40, rate: 70 },
            ],
          },
        },
      ],
      milestones: [
        ...(collections.milestones ?? []),
        { _id: "ms-kor-discovery", title: "Discovery", project_id: PROJECT, order: 0, status_id: "mst-open", status_name: "Not Started", start_date: "2027-03-01", due_date: "2027-03-31" },
        { _id: "ms-kor-build", title: "Build", project_id: PROJECT, order: 1, status_id: "mst-open", status_name: "Not Started", start_date: "2027-04-01", due_date: "2027-05-31" },
      ],
      tasks: [
        ...(collections.tasks ?? []),
        task({ _id: "task-kor-menu", title: "Menu screens", milestone_id: "ms-kor-discovery", order: 0, resource_role: "Designer", assignee_id: "emp-member", assignee_name: "Ana Petrova", start_date: "2027-03-01", due_date: "2027-03-19", estimated_hours: 30 }),
        task({ _id: "task-kor-api", title: "Order API", milestone_id: "ms-kor-build", order: 0, resource_role: "Developer", assignee_id: "emp-manager", assignee_name: "Georgi Ivanov", start_date: "2027-04-01", due_date: "2027-05-14", estimated_hours: 100 }),
      ],
      "project-assignments": [
        ...(collections["project-assignments"] ?? []),
        { _id: "pa-kor-1", project_id: PROJECT, employee_id: "emp-member", employee_name: "Ana Petrova", role_name: "Designer" },
        { _id: "pa-kor-2", project_id: PROJECT, employee_id: "emp-manager", employee_name: "Georgi Ivanov", role_name: "Developer" },
      ],
    };
  },
};

/** The demo company with the kiosk ordering project. @param {Date} now */
export function withKioskOrdering(now) {
  const company = demoCompany(now);
  Object.assign(company.collections, workDialogsArea.demo?.(now, company.collections));
  return company;
}
