// The date-formatting locale of the interface language kept under
// `corvane_language`: Bulgarian for "bg", English otherwise (also when
// storage cannot be read). Read at each call, so a language switch applies
// to the next formatted date.
import type { Locale } from "date-fns";
import { bg, enUS } from "date-fns/locale";

export function dateLocale(): Locale {
  try {
    return globalThis.localStorage?.getItem("corvane_language") === "bg" ? bg : enUS;
  } catch {
    return enUS;
  }
}
