// The task time panel's rewrites: moving a block to another task or
// subtask, or off its entity. A day block is rewritten in the day that was
// read; a block of a longer period covers every day from its first to its
// last date, read afresh, and days where it no longer has time are left out.
import { useState } from "react";
import { useTranslation } from "react-i18next";

import type { TimeEntry } from "../../../../api/records/time";
import type { DateRange } from "../../../../lib/period-range";
import { toast } from "../../../../ui/toast/toast-store";
import { entriesByDate, mergeDayHours, reassignBlock, reassignEntity, type EntityRef } from "../../../../timer/time-allocation";
import { readTimeEntries } from "../../time-entry-reads";
import type { PanelBlock } from "./task-time-view";
import { useTaskTimeSave, type TaskTimeDay } from "../../use-task-time-save";

export function useTaskTimeActions(userId: string, range: DateRange, dayEntries: readonly TimeEntry[] | undefined) {
  const { t } = useTranslation("performance");
  const { saving, save } = useTaskTimeSave(userId);
  const [working, setWorking] = useState(false);

  const daysOfPeriod = async (block: PanelBlock, target: EntityRef | null): Promise<TaskTimeDay[]> => {
    const byDate = entriesByDate(await readTimeEntries(userId, block.firstDate ?? range.from, block.lastDate ?? range.to));
    const days: TaskTimeDay[] = [];
    for (const [date, entries] of [...byDate].sort(([a], [b]) => (a < b ? -1 : 1))) {
      const { hours, moved } = reassignEntity(mergeDayHours(entries), block, target);
      if (moved > 0) days.push({ date, hours, entries });
    }
    return days;
  };

  const move = async (block: PanelBlock, target: EntityRef | null) => {
    if (working || saving) return;
    setWorking(true);
    try {
      const days =
        block.startHour === undefined
          ? await daysOfPeriod(block, target)
          : [{ date: range.from, hours: reassignBlock(mergeDayHours(dayEntries ?? []), block, target), entries: dayEntries ?? [] }];
      if (days.length === 0) {
        toast.warning(t("taskTime.allocateNothingLeft"));
        return;
      }
      if (await save(days)) toast.success(t("taskTime.saved"));
    } catch {
      toast.error(t("taskTime.saveFailed"));
    } finally {
      setWorking(false);
    }
  };

  return { busy: working || saving, move };
}
