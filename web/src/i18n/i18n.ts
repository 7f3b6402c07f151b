// The one translation instance of the page, set up when this module loads,
// before anything renders: the kept language (else English), English as the
// fallback language, the start strings already in place (the rest fetched
// as screens ask for them), `common` as the default namespace, and the fallback
// chain common -> support -> approvals for keys a namespace lacks. Values are
// inserted without HTML escaping because React escapes text itself; a
// translation must therefore never be rendered as HTML.
import i18n, { type InitOptions } from "i18next";
import HttpBackend from "i18next-http-backend";
import { initReactI18next } from "react-i18next";

import { followLanguageOnDocument } from "./document-language";
import {
  FALLBACK_LANGUAGE,
  FALLBACK_NAMESPACES,
  LANGUAGES,
  LOCALES_PATH,
  START_NAMESPACES,
  storedLanguage,
} from "./namespaces";
import { START_STRINGS } from "./start-strings";

export function translationOptions(): InitOptions {
  return {
    lng: storedLanguage(),
    fallbackLng: FALLBACK_LANGUAGE,
    supportedLngs: [...LANGUAGES],
    load: "languageOnly",
    ns: [...START_NAMESPACES],
    resources: START_STRINGS,
    partialBundledLanguages: true,
    defaultNS: "common",
    fallbackNS: [...FALLBACK_NAMESPACES],
    interpolation: { escapeValue: false },
    returnNull: false,
  };
}

followLanguageOnDocument(i18n);

export const translationsReady: Promise<unknown> = i18n
  .use(HttpBackend)
  .use(initReactI18next)
  .init({ ...translationOptions(), backend: { loadPath: LOCALES_PATH } })
  .catch((error: unknown) => {
    // Keys then show through the fallback chain or as themselves.
    console.error("[i18n] translations failed to start:", error);
  });

export { i18n };
