// @vitest-environment jsdom
import i18next from "i18next";
import { beforeAll, describe, expect, it } from "vitest";

import { loadTestTranslations } from "../../test/test-i18n";
import {
  buildRRule,
  defaultRecurrenceRule,
  describeRecurrence,
  isCustomRecurrence,
  nthWeekdayIndex,
  parseEventKey,
  parseRRule,
  sameRecurrence,
  type RecurrenceRule,
} from "./recurrence";

const rule = (over: Partial<RecurrenceRule>): RecurrenceRule => ({ ...defaultRecurrenceRule("WEEKLY"), ...over });
// Local wall-clock times: these suites run in several zones.
const at = (y: number, m: number, d: number, h = 9, min = 0) => new Date(y, m - 1, d, h, min);

describe("the rule text written for the service", () => {
  it.each([
    ["every 2 weeks on Monday and Wednesday, 10 times", rule({ interval: 2, byDay: ["WE", "MO"], ends: "after", count: 10 }), at(2026, 3, 2), "FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,WE;COUNT=10"],
    ["weekly without days takes the start's weekday", rule({}), at(2026, 3, 5), "FREQ=WEEKLY;BYDAY=TH"],
    ["monthly by date", rule({ freq: "MONTHLY" }), at(2026, 3, 17), "FREQ=MONTHLY;BYMONTHDAY=17"],
    ["monthly on the 2nd Tuesday", rule({ freq: "MONTHLY", monthly: "nth" }), at(2026, 3, 10), "FREQ=MONTHLY;BYDAY=2TU"],
    ["the 22nd counts as the 4th", rule({ freq: "MONTHLY", monthly: "nth" }), at(2026, 3, 22), "FREQ=MONTHLY;BYDAY=4SU"],
    ["the 29th counts as the last", rule({ freq: "MONTHLY", monthly: "nth" }), at(2026, 5, 29), "FREQ=MONTHLY;BYDAY=-1FR"],
    ["the 31st counts as the last", rule({ freq: "MONTHLY", monthly: "nth" }), at(2026, 3, 31), "FREQ=MONTHLY;BYDAY=-1TU"],
    ["yearly has no day part", rule({ freq: "YEARLY", interval: 3 }), at(2026, 3, 31), "FREQ=YEARLY;INTERVAL=3"],
    ["an interval of 1 is not written", rule({ freq: "DAILY", interval: 1 }), at(2026, 3, 31), "FREQ=DAILY"],
    ["a missing count gives 1", rule({ freq: "DAILY", ends: "after", count: 0 }), at(2026, 3, 31), "FREQ=DAILY;COUNT=1"],
    ["a count above 500 is capped", rule({ freq: "DAILY", ends: "after", count: 900 }), at(2026, 3, 31), "FREQ=DAILY;COUNT=500"],
    ["a fractional interval and count are cut", rule({ freq: "DAILY", interval: 2.7, ends: "after", count: 4.9 }), at(2026, 3, 31), "FREQ=DAILY;INTERVAL=2;COUNT=4"],
  ])("%s", (_name, value, start, expected) => {
    expect(buildRRule(value, start)).toBe(expected);
  });

  it("ends on the last local second of the day, written in UTC", () => {
    const text = buildRRule(rule({ freq: "DAILY", ends: "on", until: "2026-03-31" }), at(2026, 3, 1));
    const until = /UNTIL=(\d{8}T\d{6}Z)/.exec(text)?.[1] ?? "";
    const moment = new Date(until.replace(/(\d{4})(\d{2})(\d{2})T(\d{2})(\d{2})(\d{2})Z/, "$1-$2-$3T$4:$5:$6Z"));
    expect(moment.getTime()).toBe(new Date(2026, 2, 31, 23, 59, 59).getTime());
    // The text reads back as the same day in the zone that wrote it.
    expect(parseRRule(text)?.until).toBe("2026-03-31");
  });
});

describe("reading rule text", () => {
  it.each([
    ["lower case with prefix and a zero interval", "rrule:freq=daily;interval=0", { freq: "DAILY", interval: 1, ends: "never", count: 10 }],
    ["weekly days kept, unknown codes dropped", "FREQ=WEEKLY;BYDAY=MO,XX,FR", { freq: "WEEKLY", byDay: ["MO", "FR"] }],
    ["days of a monthly rule are not kept", "FREQ=MONTHLY;BYDAY=-1FR", { freq: "MONTHLY", byDay: [], monthly: "nth" }],
    ["monthly by date", "FREQ=MONTHLY;BYMONTHDAY=3", { monthly: "date" }],
    ["a count means ends after", "FREQ=DAILY;COUNT=7;UNTIL=20260301", { ends: "after", count: 7, until: "2026-03-01" }],
    ["a date without time", "FREQ=DAILY;UNTIL=20260301", { ends: "on", until: "2026-03-01" }],
    ["an unreadable until", "FREQ=DAILY;UNTIL=tomorrow", { ends: "never", until: "" }],
    ["parts without both sides are ignored", "FREQ=DAILY;INTERVAL=;=3;COUNT", { interval: 1, ends: "never" }],
  ])("%s", (_name, text, expected) => {
    expect(parseRRule(text)).toMatchObject(expected);
  });

  it.each(["", "   ", "FREQ=HOURLY", "INTERVAL=2", undefined, null])("%j is not a supported rule", (text) => {
    expect(parseRRule(text)).toBeUndefined();
  });

  it("reads a UTC end moment as its local date", () => {
    const local = new Date(Date.UTC(2026, 2, 31, 21, 59, 59));
    const expected = `${local.getFullYear()}-${String(local.getMonth() + 1).padStart(2, "0")}-${String(local.getDate()).padStart(2, "0")}`;
    expect(parseRRule("FREQ=DAILY;UNTIL=20260331T215959Z")?.until).toBe(expected);
  });

  it.each([
    rule({ interval: 2, byDay: ["MO", "WE"], ends: "after", count: 10 }),
    rule({ freq: "MONTHLY", monthly: "nth", ends: "on", until: "2026-12-31" }),
    rule({ freq: "YEARLY", interval: 2 }),
  ])("round-trips %j", (value) => {
    expect(sameRecurrence(parseRRule(buildRRule(value, at(2026, 3, 2))), { ...value, byDay: value.freq === "WEEKLY" ? value.byDay : [] })).toBe(true);
  });
});

describe("custom rules", () => {
  const thursday = at(2026, 3, 5);
  it.each([
    ["weekly on the start's day", rule({ byDay: ["TH"] }), false],
    ["weekly with no days", rule({ byDay: [] }), false],
    ["weekly on another day", rule({ byDay: ["MO"] }), true],
    ["weekly on two days", rule({ byDay: ["TH", "FR"] }), true],
    ["every 2 days", rule({ freq: "DAILY", interval: 2 }), true],
    ["monthly by weekday", rule({ freq: "MONTHLY", monthly: "nth" }), true],
    ["monthly by date", rule({ freq: "MONTHLY" }), false],
  ])("%s", (_name, value, expected) => {
    expect(isCustomRecurrence(value, thursday)).toBe(expected);
  });
});

describe("the sentence of a rule", () => {
  beforeAll(async () => {
    await loadTestTranslations("en");
  });

  it.each([
    ["weekdays", rule({ byDay: ["MO", "TU", "WE", "TH", "FR"] }), at(2026, 3, 2), "Every weekday at 09:00"],
    ["weekdays every 2 weeks", rule({ interval: 2, byDay: ["FR", "MO", "TU", "WE", "TH"] }), at(2026, 3, 2), "Every 2 weeks on Monday, Tuesday, Wednesday, Thursday, Friday at 09:00"],
    ["weekly without days", rule({}), at(2026, 3, 5, 14, 30), "Weekly on Thursday at 14:30"],
    ["daily, 3 times", rule({ freq: "DAILY", ends: "after", count: 3 }), at(2026, 3, 5), "Every day at 09:00, 3 times"],
    ["daily, once", rule({ freq: "DAILY", ends: "after", count: 1 }), at(2026, 3, 5), "Every day at 09:00, once"],
    ["monthly on the last Tuesday", rule({ freq: "MONTHLY", monthly: "nth" }), at(2026, 3, 31), "Monthly on the last Tuesday at 09:00"],
    ["every 3 months on day 17, until", rule({ freq: "MONTHLY", interval: 3, ends: "on", until: "2026-12-31" }), at(2026, 3, 17), "Every 3 months on day 17 at 09:00, until 31 Dec 2026"],
    ["yearly", rule({ freq: "YEARLY" }), at(2026, 3, 17), "Every year on 17 March at 09:00"],
  ])("%s", (_name, value, start, expected) => {
    expect(describeRecurrence(value, start, i18next.t)).toBe(expected);
  });

  it("gives the ordinal the weekday's gender in Bulgarian", async () => {
    localStorage.setItem("corvane_language", "bg");
    await i18next.changeLanguage("bg");
    try {
      const wednesday = describeRecurrence(rule({ freq: "MONTHLY", monthly: "nth" }), at(2026, 3, 11), i18next.t);
      const monday = describeRecurrence(rule({ freq: "MONTHLY", monthly: "nth" }), at(2026, 3, 9), i18next.t);
      expect(wednesday).toBe("Всеки месец в втората сряда в 09:00");
      expect(monday).toBe("Всеки месец в втория понеделник в 09:00");
    } finally {
      localStorage.removeItem("corvane_language");
      await i18next.changeLanguage("en");
    }
  });
});

describe("positions and keys", () => {
  it.each([
    [1, 1], [7, 1], [8, 2], [21, 3], [22, 4], [28, 4], [29, -1], [31, -1],
  ])("day %i of the month is weekday number %i", (day, index) => {
    expect(nthWeekdayIndex(at(2026, 1, day))).toBe(index);
  });

  it.each([
    ["evt1", { seriesId: "evt1" }],
    ["evt1@2026-03-02T09:00:00Z", { seriesId: "evt1", occurrenceStart: "2026-03-02T09:00:00Z" }],
    ["a@b@c", { seriesId: "a", occurrenceStart: "b@c" }],
  ])("%s splits at the first @", (id, expected) => {
    expect(parseEventKey(id)).toEqual(expected);
  });
});
