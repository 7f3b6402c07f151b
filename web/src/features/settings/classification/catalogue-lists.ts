// What the classification explainer lists: the built-in rule catalogue of the
// native classifier with the company's active rules put first in the list
// they belong to (`app` rules among the apps, `title` and `domain` rules
// among the sites, by label), each marked as the employer's, all filtered by
// one search text.
import type { MatchType, RuleLabel } from "./rule-form";

export type RuleCatalog = {
  productive_apps: string[];
  idle_apps: string[];
  productive_titles: string[];
  idle_titles: string[];
};

export const EMPTY_CATALOG: RuleCatalog = { productive_apps: [], idle_apps: [], productive_titles: [], idle_titles: [] };

export type EmployerRule = { pattern: string; match_type: MatchType; label: RuleLabel };

export type CatalogueEntry = { text: string; custom: boolean };

export type CatalogueLists = {
  productiveApps: CatalogueEntry[];
  idleApps: CatalogueEntry[];
  productiveSites: CatalogueEntry[];
  idleSites: CatalogueEntry[];
};

const texts = (value: unknown): string[] => (Array.isArray(value) ? value.filter((v): v is string => typeof v === "string") : []);

// The native side's answer, with anything malformed read as empty.
export function readCatalog(reply: unknown): RuleCatalog {
  const r = typeof reply === "object" && reply !== null ? (reply as Record<string, unknown>) : {};
  return {
    productive_apps: texts(r.productive_apps),
    idle_apps: texts(r.idle_apps),
    productive_titles: texts(r.productive_titles),
    idle_titles: texts(r.idle_titles),
  };
}

export function catalogueLists(catalog: RuleCatalog, rules: readonly EmployerRule[], search: string): CatalogueLists {
  const query = search.trim().toLowerCase();
  const keep = (entry: CatalogueEntry) => query === "" || entry.text.toLowerCase().includes(query);
  const list = (label: RuleLabel, apps: boolean, builtIn: string[]) =>
    [
      ...rules
        .filter((r) => r.label === label && (r.match_type === "app") === apps)
        .map((r) => ({ text: r.pattern, custom: true })),
      ...builtIn.map((text) => ({ text, custom: false })),
    ].filter(keep);
  return {
    productiveApps: list("productive", true, catalog.productive_apps),
    idleApps: list("idle", true, catalog.idle_apps),
    productiveSites: list("productive", false, catalog.productive_titles),
    idleSites: list("idle", false, catalog.idle_titles),
  };
}

export function isEmpty(lists: CatalogueLists): boolean {
  return Object.values(lists).every((l: CatalogueEntry[]) => l.length === 0);
}
