// @vitest-environment jsdom
import { afterEach, describe, expect, it } from "vitest";

import { formatDateTime, formatLongDate } from "./date-locale";

afterEach(() => localStorage.clear());

describe("long dates follow the interface language", () => {
  it.each([
    ["en", "2026-11-06", "November 6, 2026"],
    ["bg", "2026-11-06", "6 ноември 2026 г."],
    ["en", "2026-11-06T12:00:00", "November 6, 2026"],
    ["bg", "2026-12-01", "1 декември 2026 г."],
    ["en", "soon", "soon"],
    ["en", "", ""],
    ["en", null, ""],
  ])("in %s, %j reads %j", (language, value, expected) => {
    localStorage.setItem("corvane_language", language);
    expect(formatLongDate(value)).toBe(expected);
  });
});

describe("instants follow the interface language", () => {
  // Built from the machine's own clock, so the expected local form holds in any zone.
  const instant = new Date(2026, 11, 8, 0, 40, 26).toISOString();

  it.each([
    ["en", instant, "12/8/2026, 12:40:26 AM"],
    ["bg", instant, "8.12.2026 г., 00:40:26 ч."],
    ["bg", "not a time", ""],
    ["bg", "", ""],
    ["bg", null, ""],
  ])("in %s, %j reads %j", (language, value, expected) => {
    localStorage.setItem("corvane_language", language);
    expect(formatDateTime(value)).toBe(expected);
  });
});
