// Books part of an employee's unassigned time in a range of days to one task
// or subtask. The amount is spread over the days from the newest backwards;
// each day's take can be changed by hand. The days are read afresh when the
// user allocates, so time booked elsewhere meanwhile is never taken twice.
import { format } from "date-fns";
import { useEffect, useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import { useAttributionBreakdown } from "../../api/resources/time/time-entries";
import { cn } from "../../lib/cn";
import { dateLocale } from "../../lib/date-locale";
import { formatHoursMinutes } from "../../lib/format-duration";
import { localDate } from "../../lib/period-range";
import { toast } from "../../ui/toast/toast-store";
import {
  allocateUnassigned,
  distributeMinutesOverDays,
  entriesByDate,
  mergeDayHours,
  type AllocationRow,
  type BreakdownDay,
} from "../../timer/time-allocation";
import { buttonPrimary, buttonSecondary, field } from "../../ui/design/recipes";
import { Modal } from "../../ui/dialogs/modal";
import { readTimeEntries } from "./time-entry-reads";
import { useTaskTimeSave, type TaskTimeDay } from "./use-task-time-save";

export type AllocationTarget = { kind: "task" | "subtask"; id: string; title: string };

export type TaskTimeAllocationDialogProps = {
  open: boolean;
  onClose: () => void;
  userId: string;
  dateFrom: string;
  dateTo: string;
  target: AllocationTarget | null;
  windowLabel?: string;
  onAllocated?: (minutes: number) => void | Promise<unknown>;
};

export const formatMinutesAmount = (minutes: number) => formatHoursMinutes(Math.floor(minutes / 60), minutes % 60);

// Whole numbers of at least 0; anything else counts as 0.
function wholeNumber(text: string): number {
  return /^\d+$/.test(text.trim()) ? Number(text.trim()) : 0;
}

const fieldText = (n: number) => (n > 0 ? String(n) : "");

type AmountPartProps = { label: string; unit: string; value: string; disabled: boolean; onChange: (text: string) => void };

// One part of the amount (hours or minutes): the typed number and its unit.
function AmountPart({ label, unit, value, disabled, onChange }: AmountPartProps) {
  return (
    <>
      <input
        className={cn(field, "w-20 tabular-nums")}
        inputMode="numeric"
        aria-label={label}
        value={value}
        disabled={disabled}
        onChange={(e) => onChange(e.target.value)}
      />
      <span className="text-sm text-muted-foreground">{unit}</span>
    </>
  );
}

export function TaskTimeAllocationDialog(props: TaskTimeAllocationDialogProps) {
  if (!props.open) return null;
  return <OpenAllocationDialog {...props} />;
}

function OpenAllocationDialog({ onClose, userId, dateFrom, dateTo, target, windowLabel, onAllocated }: TaskTimeAllocationDialogProps) {
  const { t } = useTranslation("performance");
  const breakdown = useAttributionBreakdown({ user_id: userId, date_from: dateFrom, date_to: dateTo });
  const days: BreakdownDay[] = useMemo(() => breakdown.data?.days ?? [], [breakdown.data]);
  const pool = Math.max(0, Number(breakdown.data?.unassigned_minutes) || 0);
  const limit = days.reduce((sum, day) => sum + Math.max(0, Number(day.unassigned_minutes) || 0), 0);
  const loading = breakdown.isPending && breakdown.fetchStatus !== "idle";

  const [hoursText, setHoursText] = useState("");
  const [minutesText, setMinutesText] = useState("");
  const [rows, setRows] = useState<AllocationRow[]>([]);
  const [proposed, setProposed] = useState(false);
  const [working, setWorking] = useState(false);
  const { saving, save } = useTaskTimeSave(userId);
  const busy = working || saving;

  // Once per opening: a single day proposes its whole pool, a longer range nothing.
  useEffect(() => {
    if (proposed || !breakdown.data) return;
    setProposed(true);
    const wanted = dateFrom === dateTo ? pool : 0;
    setHoursText(fieldText(Math.floor(wanted / 60)));
    setMinutesText(fieldText(wanted % 60));
    setRows(distributeMinutesOverDays(days, wanted));
  }, [proposed, breakdown.data, dateFrom, dateTo, pool, days]);

  const total = wholeNumber(hoursText) * 60 + wholeNumber(minutesText);
  const overLimit = total > limit;
  const takingDays = rows.filter((r) => r.takeMinutes > 0).length;

  const changeAmount = (hours: string, minutes: string) => {
    const kept = wholeNumber(minutes) > 59 ? "59" : minutes;
    setHoursText(hours);
    setMinutesText(kept);
    setRows(distributeMinutesOverDays(days, wholeNumber(hours) * 60 + wholeNumber(kept)));
  };

  const changeRow = (date: string, text: string) => {
    const next = rows.map((r) => (r.date === date ? { ...r, takeMinutes: Math.min(wholeNumber(text), r.availableMinutes) } : r));
    const sum = next.reduce((s, r) => s + r.takeMinutes, 0);
    setRows(next);
    setHoursText(fieldText(Math.floor(sum / 60)));
    setMinutesText(fieldText(sum % 60));
  };

  const close = () => {
    if (!busy) onClose();
  };

  const allocate = async () => {
    if (!target || busy) return;
    const taking = rows.filter((r) => r.takeMinutes > 0);
    if (taking.length === 0) return;
    setWorking(true);
    try {
      const dates = taking.map((r) => r.date.slice(0, 10)).sort();
      const byDate = entriesByDate(await readTimeEntries(userId, dates[0]!, dates[dates.length - 1]!));
      const changed: TaskTimeDay[] = [];
      let seconds = 0;
      for (const row of taking) {
        const entries = byDate.get(row.date.slice(0, 10));
        if (!entries?.length) continue;
        const result = allocateUnassigned(mergeDayHours(entries), target, row.takeMinutes * 60);
        if (result.allocated <= 0) continue;
        changed.push({ date: row.date.slice(0, 10), hours: result.hours, entries });
        seconds += result.allocated;
      }
      if (changed.length === 0) {
        toast.warning(t("taskTime.allocateNothingLeft"));
        return;
      }
      if (!(await save(changed))) return;
      const minutes = Math.floor(seconds / 60);
      // The time is booked by now; a follow-up that fails must not read as a failed booking.
      await Promise.resolve(onAllocated?.(minutes)).catch(() => undefined);
      toast.success(t("taskTime.allocatedTo", { amount: formatMinutesAmount(minutes), title: target.title }));
      onClose();
    } catch {
      toast.error(t("taskTime.saveFailed"));
    } finally {
      setWorking(false);
    }
  };

  const label = windowLabel ?? `${dateFrom} – ${dateTo}`;
  const locale = dateLocale();

  return (
    <Modal
      open
      size="sm"
      onClose={close}
      closeOnEscape={!busy}
      title={t("taskTime.allocateTitle")}
      description={target ? t("taskTime.allocateDescription", { title: target.title }) : undefined}
      footer={
        <div className="flex w-full items-center gap-2">
          <span className="mr-auto text-sm text-muted-foreground tabular-nums">
            {t("taskTime.allocationSummary", { amount: formatMinutesAmount(total), count: takingDays })}
          </span>
          <button type="button" className={buttonSecondary} onClick={close} disabled={busy}>
            {t("taskTime.cancel")}
          </button>
          <button
            type="button"
            className={buttonPrimary}
            onClick={() => void allocate()}
            disabled={busy || !target || total === 0 || overLimit}
          >
            {t("taskTime.allocate")}
          </button>
        </div>
      }
    >
      <div className="flex flex-col gap-4">
        <div className="rounded-md border border-border bg-muted/40 px-3 py-2">
          {loading ? (
            <p className="text-sm text-muted-foreground">{t("taskTime.loadingPool")}</p>
          ) : pool > 0 ? (
            <p className="text-sm font-semibold text-foreground">{t("taskTime.poolUnassigned", { amount: formatMinutesAmount(pool) })}</p>
          ) : (
            <p className="text-sm text-muted-foreground">{t("taskTime.noPool")}</p>
          )}
          <p className="text-xs text-muted-foreground">{label}</p>
        </div>

        {!loading && pool > 0 ? (
          <>
            <fieldset className="flex flex-col gap-1.5">
              <legend className="mb-1.5 text-sm font-medium text-foreground">{t("taskTime.amountToAllocate")}</legend>
              <div className="flex items-center gap-2">
                <AmountPart
                  label={t("taskTime.hoursToAllocate")}
                  unit={t("taskTime.hoursUnit")}
                  value={hoursText}
                  disabled={busy}
                  onChange={(text) => changeAmount(text, minutesText)}
                />
                <AmountPart
                  label={t("taskTime.minutesToAllocate")}
                  unit={t("taskTime.minutesUnit")}
                  value={minutesText}
                  disabled={busy}
                  onChange={(text) => changeAmount(hoursText, text)}
                />
              </div>
              {overLimit ? (
                <p role="alert" className="text-xs text-destructive">
                  {t("taskTime.moreThanAvailable", { amount: formatMinutesAmount(limit) })}
                </p>
              ) : null}
            </fieldset>

            <section className="flex flex-col gap-1.5">
              <h3 className="text-sm font-medium text-foreground">{t("taskTime.takenFrom")}</h3>
              <p className="text-xs text-muted-foreground">{t("taskTime.takenFromHint")}</p>
              <ul className="flex flex-col divide-y divide-border rounded-md border border-border">
                {rows.map((row) => {
                  const dateText = format(localDate(row.date), "EEE, MMM d", { locale });
                  return (
                    <li key={row.date} className="flex items-center gap-3 px-3 py-1.5">
                      <span className="min-w-0 flex-1 text-sm text-foreground">{dateText}</span>
                      <span className="text-xs text-muted-foreground tabular-nums">
                        {t("taskTime.dayFree", { amount: formatMinutesAmount(row.availableMinutes) })}
                      </span>
                      <input
                        className={cn(field, "h-8 w-16 tabular-nums")}
                        inputMode="numeric"
                        aria-label={t("taskTime.minutesFromDay", { date: dateText })}
                        value={String(row.takeMinutes)}
                        disabled={busy}
                        onChange={(e) => changeRow(row.date, e.target.value)}
                      />
                    </li>
                  );
                })}
              </ul>
            </section>
          </>
        ) : null}
      </div>
    </Modal>
  );
}
