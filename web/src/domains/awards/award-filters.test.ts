import { describe, expect, it } from "vitest";

import { filterAwards, formatAwardDate, inAwardPeriod } from "./award-filters";
import { buildAwardLookups, toAwardView } from "./award-view";
import { awardCardSerial } from "./cards/award-serial";

// 10 March 2026, local time.
const NOW = new Date(2026, 2, 10, 12, 0, 0);

describe("inAwardPeriod", () => {
  it.each([
    ["2026-03-01", "this_month", true],
    ["2026-02-28", "this_month", false],
    ["2025-03-10", "this_month", false],
    ["2026-01-01", "this_quarter", true],
    ["2025-12-31", "this_quarter", false],
    ["2026-04-01", "this_quarter", false],
    ["2025-02-10", "this_quarter", false],
    ["2026-12-31", "this_year", true],
    ["2025-12-31", "this_year", false],
    ["2026-03-10T08:00:00", "this_month", true],
    ["2020-01-01", "all_time", true],
    ["", "all_time", true],
    ["", "this_year", false],
    ["not a date", "this_month", false],
    ["not a date", "next_decade", false],
    ["2020-01-01", "next_decade", true],
  ])("%j in %s is %s", (date, period, inside) => expect(inAwardPeriod(date, period, NOW)).toBe(inside));

  it("reads a date without a zone as a local date: the first of the month just after midnight is this month", () => {
    expect(inAwardPeriod("2026-03-01T00:05:00", "this_month", NOW)).toBe(true);
    expect(inAwardPeriod("2026-02-28T23:55:00", "this_month", NOW)).toBe(false);
  });
});

const lookups = buildAwardLookups([{ _id: "ana", name: "Ana Petrova" }, { _id: "bo", name: "Bo Ilev" }], [], []);
const view = (fields: Record<string, unknown>) => toAwardView(fields, lookups);
const AWARDS = [
  view({ _id: "a", title: "Deep Focus", description: "Three focus hours", type: "achievement", user_id: "ana", reward_points: 10, issued_at: "2026-03-02" }),
  view({ _id: "b", title: "Team player", type: "peer_nomination", user_id: "bo", reward_points: 60, issued_at: "2026-01-15" }),
  view({ _id: "c", title: "Marathon", type: "peer_nomination", user_id: "bo", is_featured: true, issued_at: "2025-06-01" }),
  view({ _id: "d", title: "Undated", type: "milestone", user_id: "ana", reward_points: 250 }),
  view({ _id: "e", title: "Paid", type: "performance", user_id: "stranger", reward_points: 5, monetary_value: 20, issued_at: "2026-03-05" }),
];
const ids = (list: { id: string }[]) => list.map((a) => a.id);

describe("filterAwards", () => {
  it.each<[string, string, string, string, string, string[]]>([
    ["no filter", "", "all", "all_time", "all", ["a", "b", "c", "d", "e"]],
    ["blanks only", "   ", "all", "all_time", "all", ["a", "b", "c", "d", "e"]],
    ["the title, in any case", "deep", "all", "all_time", "all", ["a"]],
    ["the description", "FOCUS HOURS", "all", "all_time", "all", ["a"]],
    ["the recipient's name", "bo il", "all", "all_time", "all", ["b", "c"]],
    ["a leading blank, which must be found too", " player", "all", "all_time", "all", ["b"]],
    ["a leading blank nothing has", " deep", "all", "all_time", "all", []],
    ["the type", "", "peer_nomination", "all_time", "all", ["b", "c"]],
    ["this month", "", "all", "this_month", "all", ["a", "e"]],
    ["this quarter, the undated left out", "", "all", "this_quarter", "all", ["a", "b", "e"]],
    ["the tier", "", "all", "all_time", "epic", ["d", "e"]],
    ["type and tier together", "", "peer_nomination", "all_time", "legendary", ["c"]],
    ["everything at once", "team", "peer_nomination", "this_year", "rare", ["b"]],
  ])("%s", (_, search, type, period, tier, expected) => {
    expect(ids(filterAwards(AWARDS, search, type, period, tier, NOW))).toEqual(expected);
  });

  it("takes all tiers when no tier is given", () => {
    expect(ids(filterAwards(AWARDS, "", "all", "all_time"))).toEqual(["a", "b", "c", "d", "e"]);
  });

  it("names someone the employee list does not know with a dash, which a name search does not find", () => {
    expect(AWARDS[4]?.recipient_name).toBe("—");
    expect(ids(filterAwards(AWARDS, "ana", "all", "all_time", "all", NOW))).toEqual(["a", "d"]);
  });
});

describe("formatAwardDate", () => {
  it.each([
    ["2026-03-02", "MMM d", "Mar 2"],
    ["2026-03-02T10:00:00", "MMM d, yyyy", "Mar 2, 2026"],
    ["", "MMM d", "--"],
    ["someday", "MMM d", "--"],
  ])("%j as %s is %s", (date, pattern, text) => expect(formatAwardDate(date, pattern)).toBe(text));
});

describe("awardCardSerial", () => {
  it.each<[string, number | undefined, string]>([
    ["665f1c2ab9e", 1, "#B9E"],
    ["abc", 2, "#ABC"],
    ["a7", 7, "#007"],
    ["", 12, "#012"],
    ["a7", undefined, ""],
  ])("%j at %s is %j", (id, index, serial) => expect(awardCardSerial(id, index)).toBe(serial));
});
