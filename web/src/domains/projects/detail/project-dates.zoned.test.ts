// Runs under several time zones (see scripts/test-zones.mjs).
import { describe, expect, it } from "vitest";

import { projectDatesText, projectDateText } from "./project-dates";

describe("project dates", () => {
  it.each<[unknown, string, string]>([
    ["2026-03-29", "en", "Mar 29, 2026"], // the day the clocks go forward in Sofia
    ["2026-10-25T00:00:00.000Z", "en", "Oct 25, 2026"],
    ["2026-01-05", "bg", "яну 5, 2026"],
    [undefined, "en", "--"],
    ["", "en", "--"],
    ["next spring", "en", "next spring"],
  ])("%s in %s reads %j", (value, language, text) => {
    expect(projectDateText(value, language)).toBe(text);
  });

  it("joins start and end with an arrow", () => {
    expect(projectDatesText("2026-03-06", null, "en")).toBe("Mar 6, 2026 → --");
  });
});
