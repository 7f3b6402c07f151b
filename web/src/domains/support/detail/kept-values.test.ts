import { describe, expect, it } from "vitest";

import { followRecord, forgetValues, keepValues, noKeptValues, shownRecord, type KeptValues } from "./kept-values";

type Fields = { status: string; impact: string };

const kept = (recordId: string | null, seen: string | null | undefined, values: Partial<Fields>): KeptValues<Fields> => ({
  recordId,
  seen: seen === undefined ? null : { updatedAt: seen },
  values,
});

describe("kept values follow the record they belong to", () => {
  const cases: { name: string; before: KeptValues<Fields>; id: string | null; updatedAt: string | null; after: KeptValues<Fields> }[] = [
    { name: "the first updated_at is only remembered", before: kept("a", undefined, { status: "open" }), id: "a", updatedAt: "t1", after: kept("a", "t1", { status: "open" }) },
    { name: "the same updated_at keeps the values", before: kept("a", "t1", { status: "open" }), id: "a", updatedAt: "t1", after: kept("a", "t1", { status: "open" }) },
    { name: "another updated_at drops them", before: kept("a", "t1", { status: "open" }), id: "a", updatedAt: "t2", after: kept("a", "t2", {}) },
    { name: "an updated_at that goes missing drops them", before: kept("a", "t1", { impact: "low" }), id: "a", updatedAt: null, after: kept("a", null, {}) },
    { name: "another record drops them and remembers its stamp", before: kept("a", "t1", { status: "open" }), id: "b", updatedAt: "t1", after: kept("b", "t1", {}) },
    { name: "no record keeps nothing", before: kept("a", "t1", { status: "open" }), id: null, updatedAt: "t9", after: kept(null, undefined, {}) },
  ];
  it.each(cases)("$name", ({ before, id, updatedAt, after }) => {
    expect(followRecord(before, id, updatedAt)).toEqual(after);
  });

  it("answers the same object when nothing changes, so the hook does not draw again", () => {
    const state = kept("a", "t1", { status: "open" });
    expect(followRecord(state, "a", "t1")).toBe(state);
  });

  it("shows kept values over the record and forgets only the fields named", () => {
    const state = keepValues(keepValues(noKeptValues<Fields>("a"), { status: "resolved" }), { impact: "high" });
    expect(shownRecord({ status: "open", impact: "low" }, state)).toEqual({ status: "resolved", impact: "high" });
    expect(shownRecord({ status: "open", impact: "low" }, forgetValues(state, ["status"]))).toEqual({ status: "open", impact: "high" });
  });
});
