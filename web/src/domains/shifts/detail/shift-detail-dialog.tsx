// `ShiftDetailDialog`: one assigned shift, with an edit mode for those who
// may change it and an inline confirmation for deleting it. It changes
// nothing itself: `onSave` answers whether the change was stored, and the
// edit stays open with every value until it was.
import { format } from "date-fns";
import { Pencil, X } from "lucide-react";
import { useId, useState } from "react";
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { dateLocale } from "../../../lib/date-locale";
import { buttonDanger, buttonPrimary, buttonSecondary, iconButton } from "../../../ui/design/recipes";
import { DialogPanel } from "../../../ui/dialogs/dialog-panel";
import { shiftColorStyle } from "../shift-colors";
import { findHolidayOnDate, isWeekendDay, parseDay } from "../shift-time";
import type { ShiftView } from "../shift-views";
import { useShiftsPageContext } from "../shifts-page-context";
import { shiftChangesOf, shiftVersion, type ShiftChanges } from "./shift-changes";
import { ShiftDetailForm, type ShiftEdit } from "./shift-detail-form";
import { ShiftAlerts, ShiftDetailView } from "./shift-detail-view";

export type ShiftDetailDialogProps = {
  shift: ShiftView;
  onClose: () => void;
  onSave: (id: string, changes: ShiftChanges) => Promise<boolean>;
  onDelete: (id: string) => void;
  canEdit?: boolean;
};

// Another version of the shift starts the dialog afresh.
export function ShiftDetailDialog(props: ShiftDetailDialogProps) {
  return <OpenShiftDetail key={shiftVersion(props.shift)} {...props} />;
}

const editOf = (s: ShiftView): ShiftEdit => ({ status: s.status, start_time: s.start_time, end_time: s.end_time, breaks: s.breaks.map((b) => ({ ...b })), notes: s.notes });

function OpenShiftDetail({ shift, onClose, onSave, onDelete, canEdit = true }: ShiftDetailDialogProps) {
  const { t } = useTranslation(["shifts", "common"]);
  const { holidays, companyPolicy } = useShiftsPageContext();
  const titleId = useId();
  const [edit, setEdit] = useState<ShiftEdit | null>(null);
  const [confirming, setConfirming] = useState(false);
  const [saving, setSaving] = useState(false);
  const color = shiftColorStyle(shift.color);
  const date = parseDay(shift.date);
  const holiday = findHolidayOnDate(shift.date, holidays);
  const weekend = date ? isWeekendDay(date, companyPolicy.weekend_days) : false;

  const save = async () => {
    if (!edit || saving) return;
    setSaving(true);
    let stored = false;
    try {
      stored = await onSave(shift.id, shiftChangesOf(edit));
    } finally {
      setSaving(false);
    }
    if (stored) setEdit(null);
  };
  const remove = () => {
    onDelete(shift.id);
    onClose();
  };

  return (
    <DialogPanel onClose={edit ? () => {} : onClose} labelledBy={titleId} layerClassName="items-start justify-center px-4 pt-[5vh]" className="flex max-h-[85vh] w-full max-w-[34rem] flex-col overflow-hidden">
      <div aria-hidden="true" className="h-1.5 shrink-0" style={{ backgroundColor: color.hex }} />
      <div className="flex shrink-0 items-start gap-3 border-b border-border px-5 py-4">
        <div className="min-w-0 flex-1">
          <h2 id={titleId} className="truncate text-lg font-semibold text-foreground">{shift.template_name || t("shiftDetailTime")}</h2>
          <div className="mt-0.5 flex flex-wrap items-center gap-1.5 text-sm text-muted-foreground">
            <span>{shift.employee_name}</span>
            <span aria-hidden="true">·</span>
            <span>{date ? format(date, "EEEE, MMM d, yyyy", { locale: dateLocale() }) : shift.date}</span>
            {weekend ? <span className="rounded bg-muted px-1.5 py-0.5 text-[11px] font-medium text-foreground">{t("weekendLabel")}</span> : null}
            {holiday ? <span className="rounded bg-rose/15 px-1.5 py-0.5 text-[11px] font-medium text-rose">{holiday.name}</span> : null}
          </div>
        </div>
        {canEdit && !edit ? (
          <button type="button" className={cn(iconButton, "border-transparent bg-transparent")} aria-label={t("editShift")} title={t("editShift")} onClick={() => setEdit(editOf(shift))}>
            <Pencil aria-hidden="true" className="h-4 w-4" />
          </button>
        ) : null}
        <button type="button" className={cn(iconButton, "border-transparent bg-transparent")} aria-label={t("common:close")} onClick={edit ? () => setEdit(null) : onClose}>
          <X aria-hidden="true" className="h-4 w-4" />
        </button>
      </div>
      <div className="flex min-h-0 flex-1 flex-col gap-4 overflow-y-auto px-5 py-4">
        {edit ? <ShiftDetailForm edit={edit} color={shift.color} onChange={setEdit} /> : <ShiftDetailView shift={shift} />}
        <ShiftAlerts violations={shift.violations} />
      </div>
      {canEdit ? (
        <div className="flex shrink-0 flex-wrap items-center gap-2 border-t border-border px-5 py-3">
          {confirming ? (
            <div className="flex items-center gap-2" role="group" aria-label={t("shiftDetailConfirmDelete")}>
              <span className="text-sm text-destructive">{t("shiftDetailConfirmDelete")}</span>
              <button type="button" className={buttonDanger} onClick={remove}>{t("deleteLabel")}</button>
              <button type="button" className={buttonSecondary} onClick={() => setConfirming(false)}>{t("common:cancel")}</button>
            </div>
          ) : (
            <button type="button" className={cn(buttonSecondary, "text-destructive")} onClick={() => setConfirming(true)}>{t("deleteLabel")}</button>
          )}
          {edit ? (
            <div className="ml-auto flex items-center gap-2">
              <button type="button" className={buttonSecondary} disabled={saving} onClick={() => setEdit(null)}>{t("common:cancel")}</button>
              <button type="button" className={buttonPrimary} disabled={saving} aria-busy={saving} onClick={() => void save()}>{t("common:save")}</button>
            </div>
          ) : null}
        </div>
      ) : null}
    </DialogPanel>
  );
}
