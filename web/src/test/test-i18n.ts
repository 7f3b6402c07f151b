// Translations for component tests: the real locale files, loaded into the
// shared i18next instance that the components and formatters use.
//
// The files are read and parsed straight from disk when a suite asks for
// them: as modules through the test runner's transform they cost well over
// a second for every suite, read this way a few hundredths.
import { readdirSync, readFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

import i18next, { type Resource } from "i18next";
import { initReactI18next } from "react-i18next";

import { localeResources } from "../i18n/locale-resources";

const LOCALES = join(dirname(fileURLToPath(import.meta.url)), "../../public/locales");

// The same `locales/<language>/<namespace>.json` keys a glob of the folder
// hands over, so the resources are built exactly as the page builds its own.
function localeFiles(): Record<string, Record<string, unknown>> {
  const files: Record<string, Record<string, unknown>> = {};
  for (const language of readdirSync(LOCALES).sort()) {
    for (const file of readdirSync(join(LOCALES, language)).sort()) {
      if (!file.endsWith(".json")) continue;
      files[`locales/${language}/${file}`] = JSON.parse(readFileSync(join(LOCALES, language, file), "utf8")) as Record<string, unknown>;
    }
  }
  return files;
}

const resources = (): Resource => localeResources(localeFiles());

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
