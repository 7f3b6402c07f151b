// Which create dialog of the work view is open, and what each is given: a
// task's dialog its milestone's dates and phase, a subtask's its task's, the
// milestone's the project's dates. Parents are looked up in the current
// data at every draw.
import { entityId } from "../../../../api/records/identity";
import type { Project } from "../../../../api/records/work";
import type { WorkViewData } from "../use-work-view-data";
import { MilestoneDialog } from "./milestone-dialog";
import { SubtaskDialog, TaskDialog } from "./task-dialog";

export type CreateTarget = { type: "task"; milestoneId: string } | { type: "subtask"; taskId: string } | { type: "milestone" };

export type CreateItemDialogsProps = {
  target: CreateTarget | null;
  project: Project;
  data: WorkViewData;
  onClose: () => void;
};

export function CreateItemDialogs({ target, project, data, onClose }: CreateItemDialogsProps) {
  if (!target) return null;
  const projectId = entityId(project);
  if (target.type === "milestone") {
    return <MilestoneDialog open onClose={onClose} projectId={projectId} projectStartDate={project.start_date} projectEndDate={project.end_date} />;
  }

  const budget = {
    budgetStructureType: project.budget_structure_type,
    byResource: data.budget.byResource,
    byPhase: data.budget.phased ? data.budget.byPhase : undefined,
    projectAssignments: data.budget.phased ? data.phasedAssignments : data.assignments,
    allTasks: data.tasks,
    allSubtasks: data.projectSubtasks,
  };
  const phaseOf = (milestoneId: string | null | undefined) =>
    data.budget.phased && milestoneId ? data.phaseOfMilestone.get(String(milestoneId)) : undefined;

  if (target.type === "task") {
    const milestone = data.milestones.find((m) => entityId(m) === target.milestoneId);
    return (
      <TaskDialog
        open
        onClose={onClose}
        projectId={projectId}
        milestoneId={target.milestoneId}
        parentStartDate={milestone?.start_date}
        parentDueDate={milestone?.due_date}
        phaseName={phaseOf(target.milestoneId)}
        {...budget}
      />
    );
  }
  const task = data.tasks.find((t) => entityId(t) === target.taskId);
  return (
    <SubtaskDialog
      open
      onClose={onClose}
      taskId={target.taskId}
      parentStartDate={task?.start_date}
      parentDueDate={task?.due_date}
      phaseName={phaseOf(task?.milestone_id)}
      {...budget}
    />
  );
}
