import { describe, expect, it } from "vitest";

import { breakButton, showsCounter, stateCell, type BarFacts } from "./bar-view";
import { formatClock } from "../../../lib/clock-format";

const facts = (over: Partial<BarFacts>): BarFacts => ({
  activityState: "productive",
  isRunning: true,
  hasClassified: true,
  userBreak: false,
  trackingMode: "auto",
  ...over,
});

describe("the break button", () => {
  it.each([
    { name: "working", f: {}, want: { active: false, disabled: false, titleKey: "tooltipBreak" } },
    { name: "in a break", f: { activityState: "break" }, want: { active: true, disabled: false, titleKey: "tooltipEndBreak" } },
    { name: "on a user break outside the shift", f: { activityState: "off_work", userBreak: true }, want: { active: true, disabled: false, titleKey: "tooltipEndBreak" } },
    { name: "off work", f: { activityState: "off_work" }, want: { active: false, disabled: true, titleKey: "tooltipOffWork" } },
    { name: "in overtime", f: { activityState: "overtime" }, want: { active: false, disabled: true, titleKey: "tooltipOvertimeNoBreaks" } },
    { name: "manual, off work", f: { activityState: "off_work", trackingMode: "manual" }, want: { active: true, disabled: false, titleKey: "tooltipEndBreak" } },
    { name: "manual, overtime", f: { activityState: "overtime", trackingMode: "manual" }, want: { active: false, disabled: false, titleKey: "tooltipBreak" } },
  ] as Array<{ name: string; f: Partial<BarFacts>; want: ReturnType<typeof breakButton> }>)("$name", ({ f, want }) => {
    expect(breakButton(facts(f))).toEqual(want);
  });
});

describe("the state cell and the counter", () => {
  const onboarded = { onboarding_completed: true, placement_pending: false };
  it.each([
    { name: "classified", f: {}, employee: onboarded, cell: { state: "productive" }, counter: true },
    { name: "classified off work", f: { activityState: "off_work" }, employee: onboarded, cell: { state: "off_work" }, counter: false },
    { name: "running, not yet classified", f: { hasClassified: false }, employee: onboarded, cell: { waitingKey: "starting" }, counter: false },
    { name: "placement pending", f: { isRunning: false }, employee: { onboarding_completed: true, placement_pending: true }, cell: { waitingKey: "awaitingRole" }, counter: false },
    { name: "onboarding", f: { isRunning: false }, employee: { onboarding_completed: false, placement_pending: false }, cell: { waitingKey: "onboarding" }, counter: false },
    { name: "no employee copy", f: { isRunning: false }, employee: null, cell: { waitingKey: "onboarding" }, counter: false },
  ] as Array<{ name: string; f: Partial<BarFacts>; employee: Parameters<typeof stateCell>[1]; cell: unknown; counter: boolean }>)(
    "$name",
    ({ f, employee, cell, counter }) => {
      expect(stateCell(facts(f), employee)).toEqual(cell);
      expect(showsCounter(facts(f))).toBe(counter);
    },
  );

  it.each([
    [0, "00:00:00"],
    [59, "00:00:59"],
    [3_661, "01:01:01"],
    [36_000 * 10 + 5, "100:00:05"],
    [-3, "00:00:00"],
    [Number.NaN, "00:00:00"],
  ])("formats %s s as %s", (seconds, text) => {
    expect(formatClock(seconds)).toBe(text);
  });
});
