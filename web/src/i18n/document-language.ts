// The document's `lang` follows the interface language, so that the web
// view's hyphenation, spelling, quotes and screen readers treat the text as
// the language it is written in.
import type { i18n as I18n } from "i18next";

import { FALLBACK_LANGUAGE, isLanguage } from "./namespaces";

export function followLanguageOnDocument(i18n: I18n, doc: Document = document): void {
  const apply = (language: string | undefined) => {
    const base = (language ?? "").split("-")[0];
    doc.documentElement.lang = isLanguage(base) ? base : FALLBACK_LANGUAGE;
  };
  i18n.on("languageChanged", apply);
  if (i18n.language) apply(i18n.language);
}
