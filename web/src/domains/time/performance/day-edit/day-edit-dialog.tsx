// `DayEditDialog`: corrects one employee's tracked time for one day, in
// minutes per hour and state. Saving keeps one entry for the day, removes
// the others and tells every window; a refused or failed save keeps the
// typed values and changes nothing here.
import { useQueryClient } from "@tanstack/react-query";
import { format, parseISO } from "date-fns";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { ApiError } from "../../../../api/api-error";
import {
  performanceSummaryKeys,
  teamActivitySummaryKeys,
  teamPerformanceSummaryKeys,
  timeEntryKeys,
} from "../../../../api/resources/time/time-entries";
import { cn } from "../../../../lib/cn";
import { dateLocale } from "../../../../lib/date-locale";
import { useAuthStore } from "../../../../stores/auth-store";
import { toast } from "../../../../ui/toast/toast-store";
import { LoadingState } from "../../../../ui/blocks/loading-state";
import { buttonSecondary, field } from "../../../../ui/design/recipes";
import { CancelConfirmActions } from "../../../../ui/dialogs/cancel-confirm-actions";
import { Modal } from "../../../../ui/dialogs/modal";
import { PeriodNavigator } from "../period-navigator";
import { isoDate } from "../performance-period";
import { addHour, cutToRoom, editCell, EDITABLE_STATES, gridFromHours, hourSource, hoursNotInGrid, hoursToSave, type GridRow } from "./day-grid";
import { saveDay } from "./save-day";
import { useDayEntries } from "./use-day-entries";

export type DayEditDialogProps = {
  open: boolean;
  onClose: () => void;
  date: string;
  userId: string;
};

const SUMMARY_KEYS = [performanceSummaryKeys.all, teamActivitySummaryKeys.all, teamPerformanceSummaryKeys.all, timeEntryKeys.all];

const hourText = (hour: number) => `${String(hour).padStart(2, "0")}:00`;

export function DayEditDialog(props: DayEditDialogProps) {
  if (!props.open) return null;
  return <OpenDayEdit {...props} />;
}

function OpenDayEdit({ onClose, date: initialDate, userId }: DayEditDialogProps) {
  const { t } = useTranslation("performance");
  const queryClient = useQueryClient();
  const self = useAuthStore((s) => s.employee);
  const [date, setDate] = useState(initialDate);
  const { day, reload } = useDayEntries(userId, date, () => toast.error(t("timeEdit.loadFailed")));
  const [rows, setRows] = useState<GridRow[]>([]);
  const [gridOf, setGridOf] = useState<number | null>(null);
  const [hourToAdd, setHourToAdd] = useState("");
  const [saving, setSaving] = useState(false);
  // Why the last typed value shows less than was typed, until the next edit.
  const [cutNote, setCutNote] = useState<string | null>(null);

  // Every new reading of the day replaces the grid.
  const readAt = day.status === "ready" ? day.readAt : null;
  if (readAt !== gridOf) {
    setGridOf(readAt);
    setRows(day.status === "ready" ? gridFromHours(day.hours) : []);
  }

  const save = async () => {
    if (day.status !== "ready") return;
    setSaving(true);
    try {
      const outcome = await saveDay({
        date,
        userId,
        selfId: self?.id ?? null,
        selfTeamId: self?.team_id ?? null,
        entries: day.entries,
        hours: hoursToSave(day.hours, rows),
      });
      if (outcome.kind === "tracking") {
        toast.error(t("taskTime.trackingNow"));
        return;
      }
      await Promise.all(SUMMARY_KEYS.map((queryKey) => queryClient.invalidateQueries({ queryKey })));
      if (outcome.failedRemovals > 0) {
        toast.warning(t("timeEdit.savedNotAllRemoved", { count: outcome.failedRemovals }));
        reload();
        return;
      }
      toast.success(t("timeEdit.saved"));
      onClose();
    } catch (error) {
      toast.error(error instanceof ApiError && error.status === 403 ? t("timeEdit.forbidden") : t("timeEdit.saveFailed"));
    } finally {
      setSaving(false);
    }
  };

  const loaded = day.status === "ready" ? day.hours : {};
  const freeHours = hoursNotInGrid(rows);
  const shownDate = format(parseISO(date), "EEEE, MMM d, yyyy", { locale: dateLocale() });

  return (
    <Modal
      open
      onClose={onClose}
      size="lg"
      title={t("timeEdit.title")}
      description={t("timeEdit.subtitle", { date: shownDate })}
      headerBelow={
        <div className="flex flex-wrap items-center justify-between gap-2 px-5 pb-3">
          <PeriodNavigator
            period="day"
            date={parseISO(date)}
            onChange={(d) => setDate(isoDate(d))}
            previousLabel={t("timeEdit.prevDay")}
            nextLabel={t("timeEdit.nextDay")}
          />
          <p className="text-xs text-muted-foreground">{t("timeEdit.help")}</p>
        </div>
      }
      footer={
        <>
          <span className="mr-auto text-xs text-muted-foreground">{t("timeEdit.minutesHint")}</span>
          <CancelConfirmActions
            onCancel={onClose}
            cancelLabel={t("timeEdit.cancel")}
            onConfirm={() => void save()}
            confirmDisabled={day.status !== "ready" || saving}
            confirmLabel={saving ? t("timeEdit.saving") : t("timeEdit.save")}
          />
        </>
      }
    >
      {day.status === "loading" ? (
        <LoadingState message={t("timeEdit.loading")} />
      ) : (
        <div className="flex flex-col gap-3">
          {rows.length === 0 ? (
            <p className="rounded-md border border-dashed border-border px-3 py-6 text-center text-sm text-muted-foreground">{t("timeEdit.empty")}</p>
          ) : (
            <table className="w-full table-fixed text-sm">
              <thead>
                <tr className="text-left text-xs text-muted-foreground">
                  <th scope="col" className="w-16 pb-2 font-medium">
                    {t("timeEdit.colHour")}
                  </th>
                  {EDITABLE_STATES.map((state) => (
                    <th key={state} scope="col" className="pb-2 font-medium">
                      {t(`timeEdit.col_${state}`)}
                    </th>
                  ))}
                  <th scope="col" className="w-28 pb-2 font-medium">
                    {t("timeEdit.colSource")}
                  </th>
                </tr>
              </thead>
              <tbody>
                {rows.map((row) => {
                  const source = hourSource(loaded, row.hour);
                  return (
                    <tr key={row.hour} className="border-t border-border">
                      <th scope="row" className="py-1.5 text-left font-medium tabular-nums text-foreground">
                        {hourText(row.hour)}
                      </th>
                      {EDITABLE_STATES.map((state) => (
                        <td key={state} className="py-1.5 pr-2">
                          <input
                            inputMode="numeric"
                            aria-label={t("timeEdit.cellLabel", { state: t(`timeEdit.col_${state}`), hour: hourText(row.hour) })}
                            className={cn(field, "h-8 w-full px-2 tabular-nums")}
                            value={row.minutes[state]}
                            onChange={(e) => {
                              const text = e.target.value;
                              const room = cutToRoom(row, state, text);
                              setCutNote(room === null ? null : t("timeEdit.cutToRoom", { state: t(`timeEdit.col_${state}`), hour: hourText(row.hour), minutes: room }));
                              setRows((prev) => prev.map((r) => (r.hour === row.hour ? editCell(r, state, text) : r)));
                            }}
                          />
                        </td>
                      ))}
                      <td className="py-1.5">
                        {source ? (
                          <span className="inline-flex rounded-full border border-border bg-muted px-2 py-0.5 text-xs text-muted-foreground">
                            {t(`timeSource.${source}`)}
                          </span>
                        ) : null}
                      </td>
                    </tr>
                  );
                })}
              </tbody>
            </table>
          )}
          <p role="status" className={cn("text-xs text-amber-600 dark:text-amber-400", !cutNote && "sr-only")}>
            {cutNote}
          </p>
          {day.status === "ready" ? (
            <div className="flex items-center gap-2">
              <select
                aria-label={t("timeEdit.addHourPlaceholder")}
                className={cn(field, "h-8 w-40 px-2")}
                value={hourToAdd}
                onChange={(e) => setHourToAdd(e.target.value)}
              >
                <option value="">{t("timeEdit.addHourPlaceholder")}</option>
                {freeHours.map((h) => (
                  <option key={h} value={String(h)}>
                    {hourText(h)}
                  </option>
                ))}
              </select>
              <button
                type="button"
                className={cn(buttonSecondary, "h-8")}
                disabled={hourToAdd === ""}
                onClick={() => {
                  setRows((prev) => addHour(prev, Number(hourToAdd)));
                  setHourToAdd("");
                }}
              >
                {t("timeEdit.addHour")}
              </button>
            </div>
          ) : null}
        </div>
      )}
    </Modal>
  );
}
