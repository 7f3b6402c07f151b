// The shift detail as the page opens it: always the page's current version
// of the shift, so a saved change shows as stored once the list reloads.
import { ShiftDetailDialog } from "../../domains/shifts/detail/shift-detail-dialog";
import type { ShiftView } from "../../domains/shifts/shift-views";
import { useUpdateShift } from "./use-update-shift";

export type ShiftDetailSlotProps = {
  shift: ShiftView;
  shifts: readonly ShiftView[];
  canEdit: boolean;
  onClose: () => void;
  onDelete: (id: string) => void;
};

export function ShiftDetailSlot({ shift, shifts, canEdit, onClose, onDelete }: ShiftDetailSlotProps) {
  const save = useUpdateShift(shifts);
  const current = shifts.find((s) => s.id === shift.id && !s._isContinuation) ?? shift;
  return <ShiftDetailDialog shift={current} canEdit={canEdit} onClose={onClose} onSave={save} onDelete={onDelete} />;
}
