// The strings of the start namespaces in both languages, built into the
// script from the same locale files that are served, so that the timer
// window draws its first screen without fetching any.
import type { Resource } from "i18next";

const files = import.meta.glob<Record<string, unknown>>("../../public/locales/*/{common,auth,timer}.json", {
  eager: true,
  import: "default",
});

function startStrings(): Resource {
  const out: Resource = {};
  for (const [path, strings] of Object.entries(files)) {
    const match = /locales\/([^/]+)\/([^/]+)\.json$/.exec(path);
    if (!match) continue;
    const [, lng, ns] = match as unknown as [string, string, string];
    out[lng] ??= {};
    out[lng][ns] = strings;
  }
  return out;
}

export const START_STRINGS: Resource = startStrings();
