// The page's one open dialog at a time.

import type { ShiftView } from "../../domains/shifts/shift-views";
import { LeaveStatisticsDialog } from "../../domains/shifts/statistics/leave-statistics-dialog";
import { ShiftStatisticsDialog } from "../../domains/shifts/statistics/shift-statistics-dialog";
import { ExportSetupDialog } from "../../ui/export/export-setup-dialog";
import { AssignShiftsSlot } from "./assign-shifts-slot";
import { ShiftDayDetailDialog } from "./day-dialog";
import { ShiftDetailSlot } from "./shift-detail-slot";
import type { ShiftExport } from "./shift-figures";
import { TimeOffSlot, useRemoveLeaveDay } from "./time-off-slot";

export type ShiftsDialog =
  | { kind: "none" }
  | { kind: "statistics"; employeeId?: string }
  | { kind: "assign-shift"; preselectedEmpId?: string; preselectedDate?: string }
  | { kind: "shift-detail"; shift: ShiftView }
  | { kind: "time-off" }
  | { kind: "leave-stats" }
  | { kind: "day-detail"; date: Date; employeeId?: string }
  | { kind: "export" };

export type ShiftsDialogsProps = {
  dialog: ShiftsDialog;
  set: (d: ShiftsDialog) => void;
  shifts: readonly ShiftView[];
  canAssign: boolean;
  exportSetup: ShiftExport | null;
  onDeleteShift: (id: string) => void;
  openShift: (s: ShiftView) => void;
};

export function ShiftsDialogs({ dialog, set, shifts, canAssign, exportSetup, onDeleteShift, openShift }: ShiftsDialogsProps) {
  const close = () => set({ kind: "none" });
  const removeLeaveDay = useRemoveLeaveDay();
  if (dialog.kind === "none") return null;
  if (dialog.kind === "assign-shift") {
    return <AssignShiftsSlot shifts={shifts} onClose={close} {...(dialog.preselectedEmpId ? { preselectedEmpId: dialog.preselectedEmpId } : {})} {...(dialog.preselectedDate ? { preselectedDate: dialog.preselectedDate } : {})} />;
  }
  if (dialog.kind === "time-off") return <TimeOffSlot shifts={shifts} onClose={close} />;
  if (dialog.kind === "export") {
    return exportSetup ? (
      <ExportSetupDialog onClose={close} setup={exportSetup} />
    ) : null;
  }
  if (dialog.kind === "statistics") {
    return <ShiftStatisticsDialog onClose={close} allShifts={shifts} canViewOthers={canAssign} {...(dialog.employeeId ? { initialEmpId: dialog.employeeId } : {})} />;
  }
  if (dialog.kind === "leave-stats") return <LeaveStatisticsDialog onClose={close} canAssignShifts={canAssign} />;
  if (dialog.kind === "shift-detail") {
    return <ShiftDetailSlot shift={dialog.shift} shifts={shifts} canEdit={canAssign} onClose={close} onDelete={onDeleteShift} />;
  }
  return (
    <ShiftDayDetailDialog
      date={dialog.date}
      shifts={shifts}
      {...(dialog.employeeId ? { employeeId: dialog.employeeId } : {})}
      canEdit={canAssign}
      onClose={close}
      onShiftClick={openShift}
      onDeleteShift={onDeleteShift}
      onRemoveLeave={removeLeaveDay}
      onAssignShift={(day) => set({ kind: "assign-shift", preselectedDate: day, ...(dialog.employeeId ? { preselectedEmpId: dialog.employeeId } : {}) })}
      onTimeOff={() => set({ kind: "time-off" })}
    />
  );
}
