// The entries of one employee's day as the service holds them, read when the
// day edit opens, whenever its day changes and when asked again; an answer
// for a day no longer shown is dropped.
import { useCallback, useEffect, useRef, useState } from "react";

import type { HoursMap, TimeEntry } from "../../../../api/records/time";
import { timeEntriesApi } from "../../../../api/resources/time/time-entries";
import { mergeDayHours } from "../../../../timer/time-allocation";

export type DayEntries =
  | { status: "loading" }
  | { status: "failed" }
  | { status: "ready"; entries: TimeEntry[]; hours: HoursMap; readAt: number };

export function useDayEntries(userId: string, date: string, onFailed: () => void): { day: DayEntries; reload: () => void } {
  const [day, setDay] = useState<DayEntries>({ status: "loading" });
  const failed = useRef(onFailed);
  failed.current = onFailed;
  const [round, setRound] = useState(0);
  const latest = useRef(0);

  useEffect(() => {
    const ticket = ++latest.current;
    setDay({ status: "loading" });
    timeEntriesApi
      .getAll({ user_id: userId, date_from: date, date_to: `${date}T23:59:59.999Z` })
      .then((entries) => {
        if (ticket !== latest.current) return;
        setDay({ status: "ready", entries, hours: mergeDayHours(entries), readAt: Date.now() });
      })
      .catch(() => {
        if (ticket !== latest.current) return;
        setDay({ status: "failed" });
        failed.current();
      });
  }, [userId, date, round]);

  const reload = useCallback(() => setRound((r) => r + 1), []);
  return { day, reload };
}
