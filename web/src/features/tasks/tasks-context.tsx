// What the tasks page shares with its three views.
import { createContext, useContext } from "react";

import type { Project } from "../../api/records/work";
import type { EmployeeDetails } from "../../domains/projects/work-item/work-item-assignee";
import type { Actor } from "./task-moves";
import type { RollupMinutes, StatusEntry, SubtaskItem, TaskRow, Tracked } from "./task-rows";
import type { Today } from "./task-dates";
import type { SortDirection, SortField } from "./task-view-rules";

export type TasksContextValue = {
  statuses: StatusEntry[];
  colorMap: Readonly<Record<string, string>>;
  employees: { id: string; name: string }[];
  actor: Actor;
  userName: string;
  employeeDetails: (id: string) => EmployeeDetails | undefined;
  projects: ReadonlyMap<string, Project>;
  sortField: SortField;
  sortDirection: SortDirection;
  toggleSort: (field: SortField) => void;
  openDescription: (title: string, text: string) => void;
  openTask: (row: TaskRow) => void;
  openSubtask: (row: TaskRow, subtask: SubtaskItem) => void;
  tracked: Readonly<Record<string, Tracked>>;
  rollupMinutes: RollupMinutes;
  today: Today;
};

export const TasksContext = createContext<TasksContextValue | null>(null);

export function useTasksContext(): TasksContextValue {
  const value = useContext(TasksContext);
  if (!value) throw new Error("the tasks views need the tasks page around them");
  return value;
}
