// The two dialogs the performance page and the member dialog open over their
// figures: the day edit (for one person only) and the export of the period.
import { DayEditDialog } from "./day-edit/day-edit-dialog";
import { PerformanceExportDialog } from "./export/performance-export-dialog";
import { isoDate, type PerformancePeriod } from "./performance-period";
import type { PerformanceSummary } from "./performance-summary";

export type PerformanceDialog = "edit" | "export" | null;

export type PerformanceDialogsProps = {
  dialog: PerformanceDialog;
  onClose: () => void;
  // Whose days the edit changes; none where the figures are a team's.
  editUserId: string | null;
  summary: PerformanceSummary;
  period: PerformancePeriod;
  date: Date;
  dateLabel: string;
  entityName?: string;
};

export function PerformanceDialogs({ dialog, onClose, editUserId, summary, period, date, dateLabel, entityName }: PerformanceDialogsProps) {
  return (
    <>
      {editUserId ? <DayEditDialog open={dialog === "edit"} onClose={onClose} date={isoDate(date)} userId={editUserId} /> : null}
      <PerformanceExportDialog open={dialog === "export"} onClose={onClose} data={summary} period={period} dateLabel={dateLabel} selectedDate={date} entityName={entityName} />
    </>
  );
}
