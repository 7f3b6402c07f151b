// Locale files as a glob of `locales/<language>/<namespace>.json` hands them
// over, to the resources i18next takes: by language, then by namespace. Pure.
import type { Resource } from "i18next";

export function localeResources(files: Readonly<Record<string, Record<string, unknown>>>): Resource {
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
