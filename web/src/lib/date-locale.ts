// The date-formatting locale of the interface language (the kept
// `corvane_language`, else the desktop's when it is Bulgarian): Bulgarian for
// "bg", English otherwise. Read at each call, so a language switch applies
// to the next formatted date.
import type { Locale } from "date-fns";
import { bg, enUS } from "date-fns/locale";

import { storedLanguage } from "../i18n/namespaces";

export function dateLocale(): Locale {
  return storedLanguage() === "bg" ? bg : enUS;
}

// The language tag the built-in formatters take for the interface language.
export function localeTag(): "bg-BG" | "en-US" {
  return storedLanguage() === "bg" ? "bg-BG" : "en-US";
}

// A calendar day in the interface language's long date form ("November 6,
// 2026", "6 ноември 2026 г."). A bare yyyy-MM-dd is that day wherever the
// user is; a text that is no date is shown as given, none as empty.
export function formatLongDate(value: unknown): string {
  if (typeof value !== "string" || value.trim() === "") return "";
  const text = value.trim();
  const day = /^(\d{4})-(\d{2})-(\d{2})$/.exec(text);
  const date = day ? new Date(Number(day[1]), Number(day[2]) - 1, Number(day[3])) : new Date(text);
  if (Number.isNaN(date.getTime())) return text;
  return new Intl.DateTimeFormat(localeTag(), { dateStyle: "long" }).format(date);
}

// An instant in the interface language's usual date-and-time form
// ("12/8/2026, 12:40:26 AM", "8.12.2026 г., 00:40:26 ч."), in the machine's
// time zone; an absent or unreadable instant is empty.
export function formatDateTime(value: unknown): string {
  if (typeof value !== "string" || value.trim() === "") return "";
  const date = new Date(value.trim());
  return Number.isNaN(date.getTime()) ? "" : date.toLocaleString(localeTag());
}
