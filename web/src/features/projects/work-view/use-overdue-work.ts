// How many of a project's tasks, subtasks and milestones are overdue, counted
// as the work view's "Overdue" figure counts them, for the screens that
// show that number outside the work view (the overview's risks), so a
// project reads the same count wherever it is shown.
import { useMemo } from "react";

import { entityId } from "../../../api/records/identity";
import type { Milestone, Project, Subtask, Task } from "../../../api/records/work";
import { listOf } from "../../../api/resources/rest-resource";
import { useMilestones } from "../../../api/resources/work/milestones";
import { useSubtasks } from "../../../api/resources/work/subtasks";
import { useMilestoneStatuses, useSubtaskStatuses, useTaskStatuses } from "../../../api/resources/work/work-statuses";
import { buildStatusCategoryMap } from "../../../domains/projects/status-categories";
import { localToday } from "./use-work-view-data";
import { buildWorkTree, workFigures } from "./work-model";

export function useOverdueWorkCount(project: Project, tasks: readonly Task[]): number {
  const milestones = useMilestones({ project_id: entityId(project) }).data;
  const subtasks = useSubtasks().data;
  const taskStatuses = useTaskStatuses().data;
  const subtaskStatuses = useSubtaskStatuses().data;
  const milestoneStatuses = useMilestoneStatuses().data;
  return useMemo(() => {
    const tree = buildWorkTree(listOf<Milestone>(milestones), tasks, listOf<Subtask>(subtasks));
    const categories = {
      task: buildStatusCategoryMap(taskStatuses ?? []),
      subtask: buildStatusCategoryMap(subtaskStatuses ?? []),
      milestone: buildStatusCategoryMap(milestoneStatuses ?? []),
    };
    return workFigures(tasks, tree.projectSubtasks, tree.milestones, categories, localToday()).overdue;
  }, [milestones, subtasks, tasks, taskStatuses, subtaskStatuses, milestoneStatuses]);
}
