// The work-item dialog as the tasks page opens it: for a task with its
// project's budget and its subtasks' sums, for a subtask with the parent's
// project and the parent-completion rule. The item is looked up afresh on
// every render, so a saved change shows once the lists are read again.
import type { Project, Subtask, Task } from "../../api/records/work";
import { entityId } from "../../api/records/identity";
import { WorkItemDialog } from "../../domains/projects/work-item/work-item-dialog";
import type { BudgetPhase, ResourceLine } from "../../domains/projects/work-item/work-item-figures";
import type { TaskRow } from "./task-rows";
import { trackedMinutes } from "./task-view-rules";
import { useTasksContext } from "./tasks-context";

export type OpenItem = { kind: "task"; taskId: string } | { kind: "subtask"; taskId: string; subtaskId: string };

export type TaskDialogsProps = {
  openItem: OpenItem | null;
  onClose: () => void;
  rows: readonly TaskRow[];
  tasks: readonly Task[];
  subtasks: readonly Subtask[];
  onSubtaskStatus: (subtaskId: string, statusName: string) => void;
};

type Budget = { budgetStructureType?: string; byResource?: ResourceLine[]; byPhase?: BudgetPhase[] };

export function projectBudget(project: Project | undefined): Budget {
  if (!project) return {};
  const type = project.budget_structure_type;
  const structure = (project.budget_structure ?? {}) as { by_resource?: unknown; by_phase?: unknown };
  if (type === "resource" && Array.isArray(structure.by_resource)) return { budgetStructureType: type, byResource: structure.by_resource as ResourceLine[] };
  if (type === "phased" && Array.isArray(structure.by_phase)) return { budgetStructureType: type, byPhase: structure.by_phase as BudgetPhase[] };
  return { budgetStructureType: type };
}

export function TaskDialogs({ openItem, onClose, rows, tasks, subtasks, onSubtaskStatus }: TaskDialogsProps) {
  const { colorMap, actor, projects, tracked, employeeDetails } = useTasksContext();
  const row = openItem ? rows.find((r) => r.id === openItem.taskId) : undefined;
  if (!openItem || !row) return null;
  const project = projects.get(row.project_id);
  const budget = projectBudget(project);
  const projectTasks = tasks.filter((t) => String(t.project_id ?? "") === row.project_id);
  const projectTaskIds = new Set(projectTasks.map((t) => entityId(t)));
  const projectSubtasks = subtasks.filter((s) => projectTaskIds.has(String(s.task_id ?? "")));
  const mayEdit = (assigneeId: string) => actor.canEditTasks || (assigneeId !== "" && assigneeId === actor.userId);
  const shared = {
    open: true,
    onClose,
    statusColorMap: colorMap,
    getEmployeeDetails: employeeDetails,
    projectId: row.project_id || undefined,
    ...budget,
    allTasks: projectTasks,
    allSubtasks: projectSubtasks,
  };

  if (openItem.kind === "task") {
    return (
      <WorkItemDialog
        {...shared}
        type="task"
        task={row.task}
        phaseName={row.task.phase_name}
        aggregatedEstimatedHours={row.split ? row.estimated_hours : undefined}
        aggregatedActualHours={row.split ? trackedMinutes(tracked, row.id) / 60 : undefined}
        readOnly={!mayEdit(row.assignee_id)}
      />
    );
  }
  const subtask = row.subtasks.find((s) => s.id === openItem.subtaskId);
  if (!subtask) return null;
  return (
    <WorkItemDialog
      {...shared}
      type="subtask"
      subtask={subtask}
      phaseName={subtask.phase_name ?? row.task.phase_name}
      readOnly={!mayEdit(String(subtask.assignee_id ?? ""))}
      onStatusChanged={(_type, id, statusName) => onSubtaskStatus(id, statusName)}
    />
  );
}
