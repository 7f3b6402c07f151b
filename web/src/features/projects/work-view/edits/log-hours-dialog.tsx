// The hours of a task or subtask: the hours entered on it against its
// estimate and, for an assigned item in an editable view, the assignee's
// unassigned tracked time of the allocation window, which can be handed over
// to the item. Once time was handed over, hours entered by hand are cleared
// so that the item counts its tracked time again.
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { useAttributionBreakdown } from "../../../../api/resources/time/time-entries";
import { buttonSecondary } from "../../../../ui/design/recipes";
import { Modal } from "../../../../ui/dialogs/modal";
import { formatMinutesAmount, TaskTimeAllocationDialog } from "../../../../domains/time/task-time-allocation-dialog";
import { cn } from "../../../../lib/cn";
import { formatDuration } from "../../../../lib/format-duration";
import { DEFAULT_RANGE_DAYS, lastDaysRange, type DateRange } from "../../../../lib/period-range";
import { toast } from "../../../../ui/toast/toast-store";
import { hoursProgress } from "./hours-progress";
import { failureText, useWorkItemUpdate } from "./work-item-update";

export type LogHoursTarget = {
  kind: "task" | "subtask";
  id: string;
  title: string;
  actual_hours?: number | null;
  estimate?: number | null;
  assignee_id?: string | null;
};

export type LogHoursDialogProps = {
  target: LogHoursTarget | null;
  readOnly: boolean;
  allocationWindow: DateRange;
  onClose: () => void;
};

// The window is fixed once, when the view that offers the dialog opens.
export function useAllocationWindow(): DateRange {
  const [range] = useState(() => lastDaysRange(DEFAULT_RANGE_DAYS));
  return range;
}

export function LogHoursDialog(props: LogHoursDialogProps) {
  if (!props.target) return null;
  return <OpenLogHoursDialog key={`${props.target.kind}:${props.target.id}`} {...props} target={props.target} />;
}

function OpenLogHoursDialog({ target, readOnly, allocationWindow, onClose }: LogHoursDialogProps & { target: LogHoursTarget }) {
  const { t } = useTranslation(["projects", "common"]);
  const [openingHours] = useState(() => Number(target.actual_hours) || 0);
  const progress = hoursProgress(openingHours, target.estimate);
  const assignee = target.assignee_id ? String(target.assignee_id) : "";
  const allocating = !readOnly && assignee !== "";

  return (
    <Modal
      open
      size="sm"
      onClose={onClose}
      title={t("projects:dialogLogHoursTitle")}
      description={`${t("projects:updateTrackedHoursFor")} "${target.title}"`}
      footer={
        <button type="button" className={buttonSecondary} onClick={onClose}>
          {t("common:close")}
        </button>
      }
    >
      <div className="flex flex-col gap-4">
        {progress ? (
          <div className="rounded-md border border-border p-3">
            <div className="mb-2 text-xs font-medium text-muted-foreground uppercase">{t("projects:progressLabel")}</div>
            <div className="flex items-center gap-3">
              <div className="h-2 flex-1 overflow-hidden rounded-full bg-muted">
                <div
                  role="progressbar"
                  aria-label={t("projects:progressLabel")}
                  aria-valuenow={Math.round(progress.percent)}
                  aria-valuemin={0}
                  aria-valuemax={100}
                  data-over={progress.over ? "" : undefined}
                  className={cn("h-full rounded-full", progress.over ? "bg-destructive" : "bg-primary")}
                  style={{ width: `${progress.percent}%` }}
                />
              </div>
              <span className="text-sm text-foreground tabular-nums">
                {formatDuration(openingHours)} / {formatDuration(Number(target.estimate) || 0)}
              </span>
            </div>
          </div>
        ) : null}
        {allocating ? (
          <AllocationBox target={target} assignee={assignee} openingHours={openingHours} allocationWindow={allocationWindow} onDone={onClose} />
        ) : null}
      </div>
    </Modal>
  );
}

type AllocationBoxProps = {
  target: LogHoursTarget;
  assignee: string;
  openingHours: number;
  allocationWindow: DateRange;
  onDone: () => void;
};

function AllocationBox({ target, assignee, openingHours, allocationWindow, onDone }: AllocationBoxProps) {
  const { t } = useTranslation(["performance", "projects"]);
  const [open, setOpen] = useState(false);
  const { update } = useWorkItemUpdate();
  const breakdown = useAttributionBreakdown({ user_id: assignee, date_from: allocationWindow.from, date_to: allocationWindow.to });
  const minutes = Number(breakdown.data?.unassigned_minutes) || 0;
  const windowLabel = t("performance:taskTime.allocateWindowTrailing", { days: DEFAULT_RANGE_DAYS });

  const allocated = async () => {
    if (openingHours > 0) {
      try {
        await update(target.kind, target.id, { actual_hours: 0 });
      } catch (error) {
        toast.error(failureText(error, t("projects:failedToClearLoggedHoursToast")));
        return;
      }
    }
    onDone();
  };

  return (
    <div className="flex items-center gap-3 rounded-md border border-border bg-muted/40 p-3">
      <div className="min-w-0 flex-1">
        <p className="text-sm font-semibold text-foreground">
          {minutes > 0
            ? t("performance:taskTime.allocateAvailable", { amount: formatMinutesAmount(minutes) })
            : t("performance:taskTime.allocateEmptyPool")}
        </p>
        <p className="text-xs text-muted-foreground">{windowLabel}</p>
      </div>
      <button type="button" className={cn(buttonSecondary, "h-8 px-3 text-xs")} disabled={!(minutes > 0)} onClick={() => setOpen(true)}>
        {t("performance:taskTime.allocateAction")}
      </button>
      <TaskTimeAllocationDialog
        open={open}
        onClose={() => setOpen(false)}
        userId={assignee}
        dateFrom={allocationWindow.from}
        dateTo={allocationWindow.to}
        target={{ kind: target.kind, id: target.id, title: target.title }}
        windowLabel={windowLabel}
        onAllocated={allocated}
      />
    </div>
  );
}
