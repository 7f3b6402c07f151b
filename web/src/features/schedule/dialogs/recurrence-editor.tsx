// The repeat field of the event dialog: a unit, or a custom panel with the
// interval, the weekdays, the monthly mode and how the series ends.
import { addDays, format } from "date-fns";
import { Repeat } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { field } from "../../../ui/design/recipes";
import { cn } from "../../../lib/cn";
import { dateLocale } from "../../../lib/date-locale";
import {
  clampCount,
  clampInterval,
  defaultRecurrenceRule,
  describeRecurrence,
  isCustomRecurrence,
  nthWeekdayLabels,
  weekdayCode,
  WEEKDAY_CODES,
  type RecurrenceEnds,
  type RecurrenceFreq,
  type RecurrenceRule,
} from "../recurrence";

export type RecurrenceEditorProps = {
  value: RecurrenceRule | undefined;
  onChange: (rule: RecurrenceRule | undefined) => void;
  start: Date;
  labelClass?: string;
};

const FREQ_KEYS: Array<[RecurrenceFreq, string, string]> = [
  ["DAILY", "recurDaily", "recurUnitDays"],
  ["WEEKLY", "recurWeekly", "recurUnitWeeks"],
  ["MONTHLY", "recurMonthly", "recurUnitMonths"],
  ["YEARLY", "recurYearly", "recurUnitYears"],
];

const isoDate = (d: Date) => format(d, "yyyy-MM-dd");
// Monday 2024-01-01 gives the weekday names in the interface's language.
const weekdayDate = (index: number) => new Date(2024, 0, 1 + index);

export function RecurrenceEditor({ value, onChange, start, labelClass }: RecurrenceEditorProps) {
  const { t } = useTranslation("schedule");
  const [custom, setCustom] = useState(() => Boolean(value && isCustomRecurrence(value, start)));
  const startCode = weekdayCode(start);

  const unitRule = (freq: RecurrenceFreq, keep: Partial<RecurrenceRule> = {}): RecurrenceRule => ({
    ...defaultRecurrenceRule(freq),
    ends: value?.ends ?? "never",
    until: value?.until ?? "",
    count: value?.count ?? 10,
    ...keep,
  });

  const onRepeat = (choice: string) => {
    if (choice === "none") {
      setCustom(false);
      onChange(undefined);
    } else if (choice === "custom") {
      setCustom(true);
      onChange(value ?? defaultRecurrenceRule("WEEKLY"));
    } else {
      setCustom(false);
      onChange(unitRule(choice as RecurrenceFreq));
    }
  };

  const toggleDay = (code: (typeof WEEKDAY_CODES)[number]) => {
    if (!value) return;
    const chosen = value.byDay.length ? value.byDay : [startCode];
    const next = chosen.includes(code) ? chosen.filter((c) => c !== code) : [...chosen, code];
    // The last chosen day stays.
    if (!next.length) return;
    onChange({ ...value, byDay: WEEKDAY_CODES.filter((c) => next.includes(c)) });
  };

  const onEnds = (ends: RecurrenceEnds) => {
    if (!value) return;
    onChange({ ...value, ends, until: value.until || isoDate(addDays(start, 90)) });
  };

  const selected = !value ? "none" : custom ? "custom" : value.freq;
  const nth = nthWeekdayLabels(start, t);
  const nthText = t("recurMonthlyOnNth", { nth: nth.nth, weekday: nth.weekday });

  return (
    <div className="flex flex-col gap-2">
      <label className="flex flex-col gap-1">
        <span className={labelClass}>{t("recurRepeat")}</span>
        <select className={field} aria-label={t("recurRepeat")} value={selected} onChange={(e) => onRepeat(e.target.value)}>
          <option value="none">{t("recurNone")}</option>
          {FREQ_KEYS.map(([freq, key]) => (
            <option key={freq} value={freq}>
              {t(key)}
            </option>
          ))}
          <option value="custom">{t("recurCustom")}</option>
        </select>
      </label>
      {value && custom && (
        <div className="flex flex-col gap-2 rounded-md border border-border p-3">
          <div className="flex items-center gap-2">
            <span className={labelClass}>{t("recurEvery")}</span>
            <input
              type="number"
              min={1}
              max={99}
              aria-label={t("recurEvery")}
              className={cn(field, "w-20")}
              value={value.interval}
              onChange={(e) => onChange({ ...value, interval: clampInterval(e.target.value) })}
            />
            <select
              className={cn(field, "w-32")}
              aria-label={t("recurCustom")}
              value={value.freq}
              onChange={(e) => onChange(unitRule(e.target.value as RecurrenceFreq, { interval: value.interval }))}
            >
              {FREQ_KEYS.map(([freq, , unit]) => (
                <option key={freq} value={freq}>
                  {t(unit)}
                </option>
              ))}
            </select>
          </div>
          {value.freq === "WEEKLY" && (
            <div className="flex gap-1">
              {WEEKDAY_CODES.map((code, i) => {
                const chosen = value.byDay.length ? value.byDay.includes(code) : code === startCode;
                const day = weekdayDate(i);
                return (
                  <button
                    key={code}
                    type="button"
                    title={format(day, "EEEE", { locale: dateLocale() })}
                    aria-pressed={chosen}
                    onClick={() => toggleDay(code)}
                    className={cn(
                      "h-8 w-8 rounded-full border text-xs font-medium",
                      chosen ? "border-primary bg-primary text-primary-foreground" : "border-border bg-card text-muted-foreground",
                    )}
                  >
                    {format(day, "EEEEE", { locale: dateLocale() })}
                  </button>
                );
              })}
            </div>
          )}
          {value.freq === "MONTHLY" && (
            <select
              className={field}
              aria-label={t("recurMonthly")}
              value={value.monthly}
              onChange={(e) => onChange({ ...value, monthly: e.target.value as "date" | "nth" })}
            >
              <option value="date">{t("recurMonthlyOnDate", { day: start.getDate() })}</option>
              <option value="nth">{nthText.charAt(0).toUpperCase() + nthText.slice(1)}</option>
            </select>
          )}
        </div>
      )}
      {value && (
        <div className="flex flex-wrap items-center gap-2">
          <span className={labelClass}>{t("recurEnds")}</span>
          <select className={cn(field, "w-36")} aria-label={t("recurEnds")} value={value.ends} onChange={(e) => onEnds(e.target.value as RecurrenceEnds)}>
            <option value="never">{t("recurEndsNever")}</option>
            <option value="on">{t("recurEndsOn")}</option>
            <option value="after">{t("recurEndsAfter")}</option>
          </select>
          {value.ends === "on" && (
            <input
              type="date"
              className={cn(field, "w-44")}
              aria-label={t("recurEndsOn")}
              min={isoDate(start)}
              value={value.until}
              onChange={(e) => onChange({ ...value, until: e.target.value })}
            />
          )}
          {value.ends === "after" && (
            <>
              <input
                type="number"
                min={1}
                max={500}
                aria-label={t("recurEndsAfter")}
                className={cn(field, "w-24")}
                value={value.count}
                onChange={(e) => onChange({ ...value, count: clampCount(e.target.value) })}
              />
              <span className="text-sm">{t("recurTimes", { count: value.count })}</span>
            </>
          )}
        </div>
      )}
      {value && (
        <p className="flex items-center gap-1.5 text-xs text-muted-foreground">
          <Repeat className="h-3.5 w-3.5" aria-hidden />
          {describeRecurrence(value, start, t)}
        </p>
      )}
    </div>
  );
}
