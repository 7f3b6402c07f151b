// @vitest-environment jsdom
// Runs under several time zones (see scripts/test-zones.mjs).
import type { TFunction } from "i18next";
import { afterEach, describe, expect, it } from "vitest";

import type { Project } from "../../api/records/work";
import { setDisplayCurrency } from "../../lib/money-currency";
import { budgetTypeAccent, budgetTypeName, formatDateSpan, formatShortYearDate, projectCurrency } from "./badge-texts";

describe("short dates and spans", () => {
  it.each<[unknown, string]>([
    ["2025-03-05", "Mar 5 '25"],
    ["2025-01-01", "Jan 1 '25"],
    ["2024-12-31T23:30:00Z", "Dec 31 '24"],
    ["", "--"],
    [null, "--"],
    ["someday", "someday"],
  ])("short-year date of %s", (value, expected) => {
    expect(formatShortYearDate(value)).toBe(expected);
  });

  it.each<[unknown, unknown, string]>([
    [undefined, "", "--"],
    ["2025-03-05", undefined, "Mar 5 '25"],
    [null, "2025-04-01", "Apr 1 '25"],
    ["2025-03-05", "2025-11-30", "Mar 5 → Nov 30"],
    ["2024-12-31", "2025-01-01", "Dec '24 → Jan '25"],
    ["soon", "2025-01-01", "soon → 2025-01-01"],
  ])("span %s to %s", (start, end, expected) => {
    expect(formatDateSpan(start, end)).toBe(expected);
  });
});

describe("short dates and spans in Bulgarian", () => {
  afterEach(() => localStorage.clear());

  it.each<[unknown, unknown, string]>([
    ["2026-12-05", undefined, "дек 5 '26"],
    ["2026-03-05", "2026-11-30", "мар 5 → ное 30"],
    ["2026-12-05", "2027-01-20", "дек '26 → яну '27"],
  ])("span %s to %s", (start, end, expected) => {
    localStorage.setItem("corvane_language", "bg");
    expect(formatDateSpan(start, end)).toBe(expected);
  });
});

describe("budget type", () => {
  const t = ((key: string, options?: { defaultValue?: string }) => `${key}|${options?.defaultValue}`) as unknown as TFunction;
  it.each<[string | undefined, string, string]>([
    ["simple", "projects:budgetLabelSimple|Simple", "rose"],
    ["fixed", "projects:budgetLabelSimple|Simple", "rose"],
    ["resource", "projects:budgetLabelResource|Resource", "teal"],
    ["phased", "projects:budgetLabelPhased|Phased", "plum"],
    ["phase", "projects:budgetLabelSimple|Simple", "plum"],
    ["detailed", "projects:budgetLabelDetailed|Detailed", "sage"],
    ["", "projects:budgetLabelSimple|Simple", "muted"],
    [undefined, "projects:budgetLabelSimple|Simple", "muted"],
    ["toString", "projects:budgetLabelSimple|Simple", "muted"],
  ])("%s", (type, name, accent) => {
    expect(budgetTypeName(type, t)).toBe(name);
    expect(budgetTypeAccent(type)).toBe(accent);
  });
});

describe("projectCurrency", () => {
  it.each<[string, Project["budget"], string]>([
    ["the overall currency first", { overall: { currency: "GBP" }, billing: { currency: "USD" } }, "GBP"],
    ["else the billing currency", { billing: { currency: "BGN" } }, "BGN"],
    ["an unknown code gives the display currency", { overall: { currency: "XYZ" } }, "EUR"],
    ["no budget gives the display currency", undefined, "EUR"],
  ])("%s", (_name, budget, expected) => {
    setDisplayCurrency("EUR");
    expect(projectCurrency({ budget })).toBe(expected);
  });
});
