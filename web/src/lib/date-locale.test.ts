import { afterEach, describe, expect, it } from "vitest";

import { formatLongDate } from "./date-locale";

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
