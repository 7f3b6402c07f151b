// Translations for component tests: the real locale files, loaded into the
// shared i18next instance that the components and formatters use.
import i18next, { type Resource } from "i18next";
import { initReactI18next } from "react-i18next";

import { localeResources } from "../i18n/locale-resources";

const files = import.meta.glob<Record<string, unknown>>("../../public/locales/*/*.json", {
  eager: true,
  import: "default",
});

const resources = (): Resource => localeResources(files);

export async function loadTestTranslations(language: "en" | "bg" = "en"): Promise<void> {
  if (!i18next.isInitialized) {
    await i18next.use(initReactI18next).init({
      resources: resources(),
      lng: language,
      fallbackLng: "en",
      defaultNS: "common",
      fallbackNS: ["common"],
      interpolation: { escapeValue: false },
    });
    return;
  }
  // The application's own set-up may have started the instance first, with
  // only its start strings: every file is put in beside them.
  for (const [lng, namespaces] of Object.entries(resources())) {
    for (const [ns, strings] of Object.entries(namespaces)) i18next.addResourceBundle(lng, ns, strings, true, true);
  }
  if (i18next.language !== language) await i18next.changeLanguage(language);
}
