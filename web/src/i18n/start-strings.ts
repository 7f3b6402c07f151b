// The strings of the start namespaces in both languages, built into the
// script from the same locale files that are served, so that the timer
// window draws its first screen without fetching any.
import type { Resource } from "i18next";

import { localeResources } from "./locale-resources";

const files = import.meta.glob<Record<string, unknown>>("../../public/locales/*/{common,auth,timer}.json", {
  eager: true,
  import: "default",
});

export const START_STRINGS: Resource = localeResources(files);
