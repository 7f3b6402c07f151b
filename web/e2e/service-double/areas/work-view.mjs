// The work of the studio intranet, as its project page shows it: two
// milestones ("Wiki live" under way, "Holiday calendar" not started), their
// tasks and subtasks with estimates, hours and dates, a task without
// milestone, and the minutes the attribution roll-up tracked on some of
// them. `GET /time-entries/attribution-rollup` answers those minutes by
// project (`project_id`) or by item (`ids`, comma-separated), from
// `date_from` on.
import { idText, isoDateAfter, rowId } from "../records.mjs";
import { ok } from "../replies.mjs";

/** @typedef {import("../area.mjs").Row} Row */

const PROJECT = "proj-intranet";
const NAME = "Studio intranet";

/** @type {import("../area.mjs").Area} */
export const workViewArea = {
  demo(now, collections) {
    const day = (/** @type {number} */ offset) => isoDateAfter(now, offset);
    /** @param {Row} fields */
    const task = (fields) => ({ project_id: PROJECT, project_name: NAME, ...fields });
    const tasks = (collections.tasks ?? []).map((/** @type {Row} */ t) =>
      rowId(t) === "task-sin-wiki"
        ? { ...t, milestone_id: "ms-sin-wiki", order: 0, status_id: "ts-doing", assignee_id: "emp-manager", assignee_name: "Georgi Ivanov", start_date: day(-15), due_date: day(5), estimated_hours: 6 }
        : t,
    );
    return {
      milestones: [
        ...(collections.milestones ?? []),
        {
          _id: "ms-sin-wiki",
          title: "Wiki live",
          project_id: PROJECT,
          order: 0,
          status_id: "mst-doing",
          status_name: "In Progress",
          start_date: day(-20),
          due_date: day(10),
          description: "The team's handbook, how-tos and meeting notes in one searchable wiki.",
        },
        { _id: "ms-sin-cal", title: "Holiday calendar", project_id: PROJECT, order: 1, status_id: "mst-open", status_name: "Not Started", start_date: day(5), due_date: day(30) },
      ],
      tasks: [
        ...tasks,
        task({ _id: "task-sin-pages", title: "Write the first pages", milestone_id: "ms-sin-wiki", order: 1, status_id: "ts-done", status_name: "Completed", priority: "medium", assignee_id: "emp-owner", assignee_name: "Elena Marinova", start_date: day(-18), due_date: day(-8), estimated_hours: 4, actual_hours: 4.5 }),
        task({ _id: "task-sin-search", title: "Search across the wiki", milestone_id: "ms-sin-wiki", order: 2, status_id: "ts-open", status_name: "Not Started", priority: "high", description: "Find a page by any word in it, with the best matches first." }),
        task({ _id: "task-sin-cal", title: "Calendar of days off", milestone_id: "ms-sin-cal", order: 0, status_id: "ts-open", status_name: "Not Started", priority: "critical", assignee_id: "emp-owner", assignee_name: "Elena Marinova", due_date: day(25), estimated_hours: 8 }),
        task({ _id: "task-sin-drive", title: "Move the shared drive", status_id: "ts-review", status_name: "Review", priority: "low", estimated_hours: 3, blocked: true }),
      ],
      subtasks: [
        ...(collections.subtasks ?? []),
        { _id: "sub-sin-index", task_id: "task-sin-search", title: "Index the pages", status_id: "ss-doing", status_name: "In Progress", priority: "high", estimated_hours: 3, start_date: day(-3) },
        { _id: "sub-sin-box", task_id: "task-sin-search", title: "Search box", status_id: "ss-open", status_name: "Not Started", estimated_hours: 2, start_date: day(-2), due_date: day(-1) },
      ],
      "work-item-minutes": [
        { item_id: "task-sin-wiki", project_id: PROJECT, minutes: 150 },
        { item_id: "sub-sin-index", project_id: PROJECT, minutes: 95 },
        { item_id: "task-sin-drive", project_id: PROJECT, minutes: 60 },
      ],
    };
  },

  routes(router, ctx) {
    router.get("/time-entries/attribution-rollup", (req, res) => {
      const query = /** @type {Record<string, unknown>} */ (req.query);
      const projectId = idText(query.project_id);
      const ids = new Set(idText(query.ids).split(",").filter(Boolean));
      /** @type {Record<string, number>} */
      const minutes = {};
      for (const row of ctx.rows("work-item-minutes")) {
        if ((projectId && row.project_id === projectId) || ids.has(row.item_id)) minutes[row.item_id] = (minutes[row.item_id] ?? 0) + Number(row.minutes);
      }
      return ok(res, { minutes });
    });
  },
};
