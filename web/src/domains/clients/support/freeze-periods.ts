// A client's change-freeze periods as the support tab shows and saves them,
// and the support pages' date text. The whole list is saved at once; the
// service gives new periods their ids. Pure.
import { format, isValid, parseISO } from "date-fns";

import { dateLocale } from "../../../lib/date-locale";
import type { FreezeWindow } from "../detail/client-view";

// A period as the client page hands it over, with its recurring flag when
// the record carries one.
export type FreezePeriod = FreezeWindow & { is_recurring?: boolean };

export type FreezePeriodBody = { name: string; start_date: string; end_date: string; reason: string; is_recurring: boolean };

export function freezePeriodsBody(periods: readonly FreezePeriod[]): FreezePeriodBody[] {
  return periods.map((p) => ({ name: p.name, start_date: p.start_date, end_date: p.end_date, reason: p.reason, is_recurring: p.is_recurring === true }));
}

// "Mar 4, 2026" in the interface language; an em dash for an empty or
// unreadable date.
export function formatSupportDate(value: string | null | undefined): string {
  const raw = (value ?? "").trim();
  if (raw === "") return "—";
  const parsed = parseISO(raw);
  return isValid(parsed) ? format(parsed, "MMM d, yyyy", { locale: dateLocale() }) : "—";
}
