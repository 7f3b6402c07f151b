// `ProjectWorkView`: the tasks tab of a project, its milestones, tasks and
// subtasks as one tree.
import { ProjectTasksTab, type ProjectTasksTabProps } from "../../../components/project-detail/project-tab-views";

export function ProjectWorkView(props: ProjectTasksTabProps) {
  return <ProjectTasksTab {...props} />;
}
