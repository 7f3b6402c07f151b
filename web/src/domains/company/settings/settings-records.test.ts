import { describe, expect, it } from "vitest";

import { asList, withId } from "./settings-records";

describe("asList", () => {
  it.each([
    ["a bare list", [{ id: "a" }], [{ id: "a" }]],
    ["a page envelope", { data: [{ id: "b" }], meta: { total: 1 } }, [{ id: "b" }]],
    ["an envelope whose data is no list", { data: { id: "c" } }, []],
    ["a single record", { id: "d" }, []],
    ["nothing", undefined, []],
    ["null", null, []],
    ["a text", "oops", []],
  ])("%s", (_name, answer, expected) => {
    expect(asList(answer)).toEqual(expected);
  });
});

describe("withId", () => {
  it.each([
    ["copies _id when id is missing", { _id: "x1", name: "A" }, { _id: "x1", id: "x1", name: "A" }],
    ["copies _id when id is empty", { _id: "x2", id: "" }, { _id: "x2", id: "x2" }],
    ["copies _id when id is null", { _id: "x3", id: null }, { _id: "x3", id: "x3" }],
    ["keeps an id that is set", { _id: "x4", id: "own" }, { _id: "x4", id: "own" }],
    ["reads an object id as its text", { _id: { $oid: "abc" } }, { _id: { $oid: "abc" }, id: "abc" }],
    ["leaves a record without either alone", { name: "B" }, { name: "B" }],
  ])("%s", (_name, record, expected) => {
    expect(withId(record)).toEqual(expected);
  });

  it("does not change the record it was given", () => {
    const record = { _id: "x5" };
    withId(record);
    expect(record).toEqual({ _id: "x5" });
  });
});
