// The lists a status change cascades into (the project's milestones, the
// subtasks and the three status lists), read from the page's query cache
// when the change is planned rather than from the view it was asked in. A
// list still on its way is waited for, whether or not that view is still
// shown; a list that failed to arrive is read again, since planning on it
// as empty would complete a task and leave its open subtasks open. The
// subtasks are the company's whole list: read again, they are read for the
// one task a change concerns when that is all it needs.
import type { QueryClient } from "@tanstack/react-query";

import { entityId, idText } from "../../../api/records/identity";
import type { Milestone, Subtask, Task, WorkStatus } from "../../../api/records/work";
import { byOrder } from "../../../api/resources/query-factories";
import { listOf } from "../../../api/resources/rest-resource";
import { milestonesQuery } from "../../../api/resources/work/milestones";
import { subtasksQuery } from "../../../api/resources/work/subtasks";
import { milestoneStatusesQuery, subtaskStatusesQuery, taskStatusesQuery } from "../../../api/resources/work/work-statuses";
import { buildStatusCategoryMap } from "../../../domains/projects/status-categories";
import type { CascadeInput } from "./status-cascade";
import { buildWorkTree } from "./work-model";

// What a change carries from the view it was asked in.
export type CascadeScope = {
  projectId: string;
  tasks: readonly Task[];
  readOnly: boolean;
  readOnlyMilestones: boolean;
};

// The ids of the tasks in one milestone, whose subtasks its change counts.
export function milestoneTaskIds(tasks: readonly Task[], milestoneId: string): string[] {
  return tasks.filter((t) => idText(t.milestone_id) === milestoneId).map(entityId);
}

async function subtasksOf(client: QueryClient, taskIds: readonly string[]): Promise<Subtask[]> {
  const all = subtasksQuery();
  const state = client.getQueryState(all.queryKey);
  if (state?.data !== undefined) return listOf<Subtask>(state.data);
  if (state?.status === "pending") {
    try {
      return listOf<Subtask>(await client.fetchQuery(all));
    } catch {
      // Failed on its way: read again below, as a list that had failed.
    }
  }
  if (taskIds.length === 0) return [];
  // One request either way: a single task's subtasks, else the whole list.
  const query = taskIds.length === 1 ? subtasksQuery({ task_id: taskIds[0] }) : all;
  return listOf<Subtask>(await client.fetchQuery(query));
}

// Rejects when a list can be read neither from the cache nor again from the
// service: the change must not be planned without it.
export async function readCascadeInput(client: QueryClient, scope: CascadeScope, taskIds: readonly string[]): Promise<CascadeInput> {
  const [milestones, taskStatuses, subtaskStatuses, milestoneStatuses, subtasks] = await Promise.all([
    client.ensureQueryData(milestonesQuery({ project_id: scope.projectId })),
    client.ensureQueryData(taskStatusesQuery()),
    client.ensureQueryData(subtaskStatusesQuery()),
    client.ensureQueryData(milestoneStatusesQuery()),
    subtasksOf(client, taskIds),
  ]);
  const statuses = {
    task: byOrder(listOf<WorkStatus>(taskStatuses)),
    subtask: byOrder(listOf<WorkStatus>(subtaskStatuses)),
    milestone: byOrder(listOf<WorkStatus>(milestoneStatuses)),
  };
  const tree = buildWorkTree(listOf<Milestone>(milestones), scope.tasks, subtasks);
  return {
    tasks: scope.tasks,
    milestones: tree.milestones,
    tasksByMilestone: tree.tasksByMilestone,
    subtasksByTaskId: tree.subtasksByTaskId,
    statuses,
    categories: {
      task: buildStatusCategoryMap(statuses.task),
      subtask: buildStatusCategoryMap(statuses.subtask),
      milestone: buildStatusCategoryMap(statuses.milestone),
    },
    readOnly: scope.readOnly,
    readOnlyMilestones: scope.readOnlyMilestones,
  };
}
