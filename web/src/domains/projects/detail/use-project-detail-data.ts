// What the project detail dialog reads while it is open: the project again
// by id (its fresh fields win over the record it was opened with), the
// people for the lead's name, the project's tasks and assignments, and the
// task, subtask and project statuses. Nothing is read while it is closed.
import { useQuery } from "@tanstack/react-query";
import { useMemo } from "react";

import { entityId } from "../../../api/records/identity";
import type { Project, Task } from "../../../api/records/work";
import { useEmployees } from "../../../api/resources/people/organisation";
import { useProjectAssignments } from "../../../api/resources/work/project-assignments";
import { useProject } from "../../../api/resources/work/projects";
import { useSubtasks } from "../../../api/resources/work/subtasks";
import { taskKeys, tasksApi } from "../../../api/resources/work/tasks";
import { useProjectStatuses, useTaskStatuses } from "../../../api/resources/work/work-statuses";
import { useAuthStore } from "../../../stores/auth-store";
import { dateInZone } from "../../../timer/time-zone";
import { projectFigures, type ProjectFigures } from "./project-figures";

// One empty list for every missing answer, so figures built on the lists are
// not worked out again on each render while nothing has come.
const NONE: never[] = [];

export function useProjectDetailData(open: boolean, given: Project | null | undefined) {
  const id = entityId(given);
  const enabled = open && id !== "";
  const byProject = { project_id: id };

  const fresh = useProject(id, { enabled });
  const employees = useEmployees(undefined, { enabled });
  const tasks = useQuery({
    queryKey: [...taskKeys.all, byProject],
    queryFn: () => tasksApi.getAll(byProject),
    enabled,
  });
  const assignments = useProjectAssignments(byProject, { enabled });
  const taskStatuses = useTaskStatuses(undefined, { enabled });
  const subtasks = useSubtasks(undefined, { enabled });
  const projectStatuses = useProjectStatuses(undefined, { enabled });

  const project = useMemo<Project | null>(
    () => (given ? { ...given, ...(fresh.data && entityId(fresh.data) === id ? fresh.data : {}) } : null),
    [given, fresh.data, id],
  );

  return {
    id,
    project,
    employees: employees.data ?? NONE,
    tasks: (tasks.data ?? NONE) as Task[],
    tasksLoading: tasks.isLoading,
    assignments: assignments.data ?? NONE,
    taskStatuses: taskStatuses.data ?? NONE,
    subtasks: subtasks.data ?? NONE,
    projectStatuses: projectStatuses.data ?? NONE,
  };
}

// The shared figures of a project as its host shows them, today read in the
// signed-in employee's time zone.
export function useProjectFigures(data: ReturnType<typeof useProjectDetailData>): ProjectFigures {
  const timeZone = useAuthStore((s) => s.employee?.timezone);
  const { project, tasks, subtasks, taskStatuses } = data;
  const memberCount = data.assignments.length;
  return useMemo(() => {
    const nowMs = Date.now();
    return projectFigures({ project, tasks, subtasks, memberCount, taskStatuses, today: dateInZone(nowMs, timeZone), nowMs });
  }, [project, tasks, subtasks, memberCount, taskStatuses, timeZone]);
}
