// The guided tours and page help against the page table and the shipped
// translations: every main page has help, no tour or help names a page that
// does not exist, and every text of either resolves in English and Bulgarian
// through the same lookup the pages use.
import { createInstance, type i18n as I18n } from "i18next";
import { beforeAll, describe, expect, it } from "vitest";

import { pageHelpIcon } from "../ui/frame/page-help-icons";
import { PERMISSION_CATALOG } from "../domains/people/permissions/catalog";
import { PAGE_HELP } from "../guidance/page-help";
import { PAGE_TOURS } from "../guidance/page-tours";
import { pageAddress } from "./dashboard-frame/page-table";
import { DASHBOARD_PAGES } from "./dashboard-pages";

const FILES = import.meta.glob<Record<string, unknown>>("../../public/locales/*/onboarding.json", { eager: true, import: "default" });

// Pages whose purpose their own screen explains; no help is written for them.
const PAGES_WITHOUT_HELP = new Set(["/meetings", "/notebook", "/chat", "/classification-rules", "/legal"]);

const addresses = DASHBOARD_PAGES.map(pageAddress);
const mainPages = addresses.filter((a) => !a.includes(":"));

const helpTexts = Object.values(PAGE_HELP).flatMap((h) => [
  h.title,
  ...(h.subtitle ? [h.subtitle] : []),
  h.description,
  ...[...h.features, ...(h.managementFeatures ?? [])].flatMap((f) => [f.title, f.description]),
  ...(h.quickAction ? [h.quickAction.label] : []),
]);
const tourKeys = PAGE_TOURS.flatMap((t) => t.steps.flatMap((s) => [s.titleKey!, s.descriptionKey!]));

let i18n: I18n;
beforeAll(async () => {
  i18n = createInstance();
  await i18n.init({
    lng: "en",
    fallbackLng: false,
    defaultNS: "onboarding",
    resources: {
      en: { onboarding: FILES["../../public/locales/en/onboarding.json"]! },
      bg: { onboarding: FILES["../../public/locales/bg/onboarding.json"]! },
    },
    interpolation: { escapeValue: false },
  });
});

describe("page help and tours against the page table", () => {
  it("every main page has help, unless it is one of the few listed without", () => {
    const missing = mainPages.filter((a) => !PAGES_WITHOUT_HELP.has(a) && !Object.hasOwn(PAGE_HELP, a));
    expect(missing).toEqual([]);
  });

  it("names only pages that exist", () => {
    const routes = [...Object.keys(PAGE_HELP), ...PAGE_TOURS.map((t) => t.route), ...[...PAGES_WITHOUT_HELP]];
    expect(routes.filter((r) => !addresses.includes(r))).toEqual([]);
  });

  it("quick actions lead to pages that exist", () => {
    const routes = Object.values(PAGE_HELP).flatMap((h) => (h.quickAction?.route ? [h.quickAction.route] : []));
    expect(routes.filter((r) => !addresses.includes(r))).toEqual([]);
  });
});

describe("the texts of page help and tours", () => {
  it.each(["en", "bg"])("every help text and tour key resolves in %s", (lng) => {
    const t = i18n.getFixedT(lng, "onboarding");
    const unresolved = [...helpTexts, ...tourKeys].filter((key) => !i18n.exists(key, { lng, ns: "onboarding" }) || t(key) === "");
    expect(unresolved).toEqual([]);
  });

  it("the English help texts are their own translations, the Bulgarian ones are not copies", () => {
    const en = i18n.getFixedT("en", "onboarding");
    const bg = i18n.getFixedT("bg", "onboarding");
    expect(helpTexts.filter((text) => en(text) !== text)).toEqual([]);
    expect(helpTexts.filter((text) => bg(text) === text)).toEqual([]);
  });

  it("the tasks tour reads as written", () => {
    const en = i18n.getFixedT("en", "onboarding");
    const steps = PAGE_TOURS.find((t) => t.route === "/tasks")!.steps.map((s) => [en(s.titleKey!), en(s.descriptionKey!)]);
    expect(steps).toEqual([
      ["View Modes", "List (table), Board (Kanban by status), or Timeline (Gantt)."],
      ["Task Metrics", "Total, In Progress, Completed Today, and Overdue counts."],
      ["Filters", "All Tasks vs My Tasks toggle, search, Status, Priority, Project, and Sort."],
      ["Task Content", "Tasks in the chosen view. Click for details or drag cards in Board view."],
    ]);
  });
});

describe("the help's icons and permissions", () => {
  const features = Object.values(PAGE_HELP).flatMap((h) => [...h.features, ...(h.managementFeatures ?? [])]);
  const actions = new Set(PERMISSION_CATALOG.flatMap((c) => c.actions.map((a) => a.key)));

  it("names only icons the dialog can draw", () => {
    expect(features.filter((f) => pageHelpIcon(f.icon) === null).map((f) => f.icon)).toEqual([]);
  });

  it("names only permissions of the catalogue", () => {
    expect(features.flatMap((f) => (f.permissionKey && !actions.has(f.permissionKey) ? [f.permissionKey] : []))).toEqual([]);
  });
});
