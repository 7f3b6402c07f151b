// Who works on a project in the demo company: its manager, anyone assigned
// to it and anyone with a task on it. Pages that show a project only to the
// people on it ask this alike.
import { idText, rowId } from "./records.mjs";

/**
 * @param {import("./area.mjs").AreaContext} ctx @param {import("./area.mjs").Row} me @param {import("./area.mjs").Row} project
 */
export function worksOnProject(ctx, me, project) {
  const id = rowId(project);
  const myId = rowId(me);
  return (
    idText(project.manager_id) === myId ||
    ctx.rows("project-assignments").some((a) => idText(a.project_id) === id && idText(a.employee_id) === myId) ||
    ctx.rows("tasks").some((t) => idText(t.project_id) === id && idText(t.assignee_id) === myId)
  );
}
