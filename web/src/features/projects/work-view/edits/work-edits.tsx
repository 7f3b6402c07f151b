// The inline edits of the work view in one place: which edit dialog is open
// on which item, the priority writer and the allocation window, and the
// dialogs themselves. The view keeps one `useWorkEdits` and hands its
// openers to the rows and cards; `WorkEditDialogs` draws whatever is open.
import { useState } from "react";

import type { DateRange } from "../../../../lib/period-range";
import { AssigneePicker, type AssigneePickerProps } from "../assignee/assignee-picker";
import type { PickerTarget } from "../assignee/assignee-candidates";
import { DatesDialog, type DatesTarget } from "./dates-dialog";
import { DescriptionDialog, type DescriptionTarget } from "./description-dialog";
import { LogHoursDialog, useAllocationWindow, type LogHoursTarget } from "./log-hours-dialog";
import { usePriorityWrite, type WorkPriority } from "./priority-write";

export type WorkEdits = {
  choosePriority: (kind: "task" | "subtask", id: string, priority: WorkPriority) => void;
  openDescription: (target: DescriptionTarget) => void;
  openDates: (target: DatesTarget) => void;
  openHours: (target: LogHoursTarget) => void;
  openAssignee: (target: PickerTarget) => void;
  open: {
    description: DescriptionTarget | null;
    dates: DatesTarget | null;
    hours: LogHoursTarget | null;
    assignee: PickerTarget | null;
  };
  close: (which: keyof WorkEdits["open"]) => void;
  allocationWindow: DateRange;
};

export function useWorkEdits(readOnly: boolean): WorkEdits {
  const [open, setOpen] = useState<WorkEdits["open"]>({ description: null, dates: null, hours: null, assignee: null });
  const choosePriority = usePriorityWrite(readOnly);
  const allocationWindow = useAllocationWindow();
  return {
    choosePriority,
    openDescription: (description) => setOpen((o) => ({ ...o, description })),
    openDates: (dates) => setOpen((o) => ({ ...o, dates })),
    openHours: (hours) => setOpen((o) => ({ ...o, hours })),
    openAssignee: (assignee) => setOpen((o) => ({ ...o, assignee })),
    open,
    close: (which) => setOpen((o) => ({ ...o, [which]: null })),
    allocationWindow,
  };
}

export type WorkEditDialogsProps = Omit<AssigneePickerProps, "target" | "onClose"> & {
  edits: WorkEdits;
  readOnlyMilestones: boolean;
};

export function WorkEditDialogs({ edits, readOnly, readOnlyMilestones, ...picker }: WorkEditDialogsProps) {
  return (
    <>
      <DescriptionDialog target={edits.open.description} readOnly={readOnly} onClose={() => edits.close("description")} />
      <DatesDialog target={edits.open.dates} readOnly={readOnly} readOnlyMilestones={readOnlyMilestones} onClose={() => edits.close("dates")} />
      <LogHoursDialog target={edits.open.hours} readOnly={readOnly} allocationWindow={edits.allocationWindow} onClose={() => edits.close("hours")} />
      <AssigneePicker target={edits.open.assignee} readOnly={readOnly} onClose={() => edits.close("assignee")} {...picker} />
    </>
  );
}
