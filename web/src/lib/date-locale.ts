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
