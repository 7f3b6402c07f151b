import { describe, expect, it } from "vitest";

import { noticeOptionsOf, parseNoticeOptions, parsePayoutTypes, payoutTypesOf, terminationBody, terminationDraft } from "./termination-rules";

describe("termination list texts", () => {
  const options: Array<[string, number[]]> = [
    ["7, 14, thirty, 30", [7, 14, 30]],
    ["", []],
    [" , ,", []],
    ["90", [90]],
  ];
  it.each(options)("notice options %j give %j", (text, list) => {
    expect(parseNoticeOptions(text)).toEqual(list);
  });

  const codes: Array<[string, string[]]> = [
    ["ANNUAL, sick ,, Study", ["ANNUAL", "sick", "Study"]],
    ["", []],
  ];
  it.each(codes)("payout types %j give %j", (text, list) => {
    expect(parsePayoutTypes(text)).toEqual(list);
  });
});

describe("termination defaults", () => {
  it("fill only the fields the record lacks", () => {
    const draft = terminationDraft({ notice_period_options: [], max_leave_payout_days: 0 });
    expect(draft.notice_period_options).toBe("");
    expect(draft.leave_types_to_pay_out).toBe("ANNUAL");
    expect(draft.max_leave_payout_days).toBe(0);
    expect(draft.default_notice_period_days).toBe(30);
  });

  it("keep an emptied list empty through an untouched save", () => {
    const record = { notice_period_options: [], leave_types_to_pay_out: [] };
    expect(terminationBody(terminationDraft(record))).toMatchObject({ notice_period_options: [], leave_types_to_pay_out: [] });
    expect(noticeOptionsOf(record)).toEqual([]);
    expect(payoutTypesOf(record)).toEqual([]);
  });

  it("give a record without lists the default lists", () => {
    expect(terminationBody(terminationDraft({}))).toMatchObject({ notice_period_options: [7, 14, 30, 60, 90], leave_types_to_pay_out: ["ANNUAL"] });
  });
});
