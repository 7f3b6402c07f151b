// Puts the inline edits under the work view's rows and cards: each row slot
// asks `useRowEditors` for the opener of its editor (none outside the
// layer), and the layer draws the edit dialogs. The people the assignee
// picker offers come from the same cached lists the view reads.
import { createContext, useContext, useMemo, useRef, type ReactNode } from "react";

import { entityId } from "../../../../api/records/identity";
import type { Department, Employee, Role, Team } from "../../../../api/records/people";
import type { Milestone, Subtask, Task } from "../../../../api/records/work";
import { useDepartments, useEmployees, useTeams } from "../../../../api/resources/people/organisation";
import { useRoles } from "../../../../api/resources/people/roles";
import { listOf } from "../../../../api/resources/rest-resource";
import type { EmployeeDetails } from "../../../../domains/projects/work-item/work-item-assignee";
import type { PickerPeople } from "../assignee/assignee-candidates";
import { WorkRowKitProvider } from "../row-kit";
import { useWorkView, WorkViewContext, type WorkViewContextValue } from "../work-view-context";
import type { DateBounds } from "./date-edits";
import type { WorkPriority } from "./priority-write";
import { useWorkEdits, WorkEditDialogs } from "./work-edits";

type Item = Task | Subtask;

export type RowEditors = {
  readOnly: boolean;
  getEmployeeDetails: (id: string) => EmployeeDetails | undefined;
  choosePriority: (kind: "task" | "subtask", item: Item) => (priority: WorkPriority) => void;
  openDescription: (kind: "task" | "subtask", item: Item) => () => void;
  // None in a read-only view: the assignee cannot be changed there.
  openAssignee: (kind: "task" | "subtask", item: Item) => (() => void) | undefined;
  openHours: (kind: "task" | "subtask", item: Item, figures: { actual?: number; estimate: number }) => () => void;
  openDates: (kind: "milestone" | "task" | "subtask", item: Item | Milestone, bounds: DateBounds) => () => void;
};

const RowEditorsContext = createContext<RowEditors | null>(null);

export function useRowEditors(): RowEditors | null {
  return useContext(RowEditorsContext);
}

export function WorkEditsLayer({ children }: { children: ReactNode }) {
  const { data, readOnly, readOnlyMilestones } = useWorkView();
  const edits = useWorkEdits(readOnly);
  const employees = useEmployees().data;
  const departments = useDepartments().data;
  const teams = useTeams().data;
  const roles = useRoles().data;
  const people = useMemo<PickerPeople>(
    () => ({
      employees: listOf<Employee>(employees),
      departments: listOf<Department>(departments),
      teams: listOf<Team>(teams),
      roles: listOf<Role>(roles),
    }),
    [employees, departments, teams, roles],
  );

  // The openers stay the same object while the rights and the people do, so
  // the rows that hold them are not drawn again for their sake.
  const latestEdits = useRef(edits);
  latestEdits.current = edits;
  const getEmployeeDetails = data.getEmployeeDetails;
  const editors = useMemo<RowEditors>(() => {
    const current = () => latestEdits.current;
    return {
      readOnly,
      getEmployeeDetails,
      choosePriority: (kind, item) => (priority) => current().choosePriority(kind, entityId(item), priority),
      openDescription: (kind, item) => () =>
        current().openDescription({ kind, id: entityId(item), title: item.title ?? "", description: item.description }),
      openAssignee: (kind, item) => (readOnly ? undefined : () => current().openAssignee({ kind, id: entityId(item), title: item.title ?? "" })),
      openHours: (kind, item, figures) => () =>
        current().openHours({
          kind,
          id: entityId(item),
          title: item.title ?? "",
          actual_hours: figures.actual ?? item.actual_hours,
          estimate: figures.estimate,
          assignee_id: item.assignee_id,
        }),
      openDates: (kind, item, bounds) => () =>
        current().openDates({ kind, id: entityId(item), title: item.title ?? "", start_date: item.start_date, due_date: item.due_date, bounds }),
    };
  }, [readOnly, getEmployeeDetails]);

  return (
    <RowEditorsContext.Provider value={editors}>
      {children}
      <WorkEditDialogs
        edits={edits}
        readOnly={readOnly}
        readOnlyMilestones={readOnlyMilestones}
        budget={data.budget}
        people={people}
        assignments={data.assignments}
        phasedAssignments={data.phasedAssignments}
        phaseOfMilestone={data.phaseOfMilestone}
        tasks={data.tasks}
        subtasks={data.projectSubtasks}
      />
    </RowEditorsContext.Provider>
  );
}

// The work view's context with the rows' kit and the edits beneath it.
export function WorkViewWithEdits({ value, children }: { value: WorkViewContextValue; children: ReactNode }) {
  return (
    <WorkViewContext.Provider value={value}>
      <WorkRowKitProvider>
        <WorkEditsLayer>{children}</WorkEditsLayer>
      </WorkRowKitProvider>
    </WorkViewContext.Provider>
  );
}
