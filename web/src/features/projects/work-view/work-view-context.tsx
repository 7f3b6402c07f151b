// What the rows and cards of the work view share: the data, the rights, the
// expansion sets and the actions that open dialogs or change statuses.
import { createContext, useContext } from "react";

import type { Project, Subtask, Task } from "../../../api/records/work";
import type { ChosenStatus } from "./status-cascade";
import type { DeleteTarget } from "./work-dialogs";
import type { WorkKind } from "./work-model";
import type { WorkViewData } from "./use-work-view-data";

export type WorkViewActions = {
  openItem: (type: WorkKind, id: string) => void;
  askDelete: (target: DeleteTarget) => void;
  addTask: (milestoneId: string) => void;
  addSubtask: (taskId: string) => void;
  changeTaskStatus: (task: Task, status: ChosenStatus) => void;
  changeSubtaskStatus: (subtask: Subtask, status: ChosenStatus) => void;
  changeMilestoneStatus: (milestoneId: string, status: ChosenStatus) => void;
  toggleMilestone: (id: string) => void;
  toggleTask: (id: string) => void;
  toggleDescription: (milestoneId: string) => void;
};

export type WorkViewContextValue = {
  project: Project;
  data: WorkViewData;
  readOnly: boolean;
  readOnlyMilestones: boolean;
  expandedMilestones: ReadonlySet<string>;
  expandedTasks: ReadonlySet<string>;
  openDescriptions: ReadonlySet<string>;
  actions: WorkViewActions;
};

export const WorkViewContext = createContext<WorkViewContextValue | null>(null);

export function useWorkView(): WorkViewContextValue {
  const value = useContext(WorkViewContext);
  if (!value) throw new Error("useWorkView outside ProjectWorkView");
  return value;
}
