import { describe, expect, it } from "vitest";

import { canTerminate, terminationBody, type TerminationDraft } from "./termination";

const ready: TerminationDraft = { reason: "redundancy", notes: "", effectiveDate: "2025-03-31", confirmation: "Alpha Beta" };

describe("when a termination may go", () => {
  it.each([
    ["everything set", {}, false, true],
    ["name in other case", { confirmation: "alpha beta" }, false, false],
    ["name with a trailing blank", { confirmation: "Alpha Beta " }, false, false],
    ["no reason", { reason: "" }, false, false],
    ["date cleared", { effectiveDate: "" }, false, false],
    ["request under way", {}, true, false],
  ] as const)("%s", (_case, patch, busy, expected) => {
    expect(canTerminate({ ...ready, ...patch }, "Alpha Beta", busy)).toBe(expected);
  });

  it("never goes for a person without a name", () => {
    expect(canTerminate({ ...ready, confirmation: "" }, "", false)).toBe(false);
  });
});

describe("the termination body", () => {
  it.each([
    ["empty notes are left out", "", { termination_reason: "redundancy", effective_date: "2025-03-31T00:00:00.000Z" }],
    ["blank notes are sent as typed", "  ", { termination_reason: "redundancy", termination_notes: "  ", effective_date: "2025-03-31T00:00:00.000Z" }],
  ])("%s", (_case, notes, body) => {
    expect(terminationBody({ ...ready, notes })).toEqual(body);
  });

  it("is not made without a day", () => {
    expect(terminationBody({ ...ready, effectiveDate: "" })).toBeNull();
  });
});
