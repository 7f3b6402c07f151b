import { describe, expect, it } from "vitest";

import { balanceCents, roundCents, sumAmounts, toCents } from "./money";

describe("money in cents", () => {
  it.each<[number, number]>([
    [0.125, 0.13],
    [1.005, 1],
    [2.675, 2.68],
    [99.975, 99.98],
    [-0.125, -0.12],
    [10.01 * 0.333, 3.33],
  ])("%d rounds to %d", (amount, rounded) => {
    expect(roundCents(amount)).toBe(rounded);
  });

  it.each<[unknown, number]>([
    [100.1, 10010],
    [33.37, 3337],
    ["66.73", 6673],
    [Number.NaN, 0],
    [undefined, 0],
    [Infinity, 0],
  ])("%s is %d cents", (amount, cents) => {
    expect(toCents(amount)).toBe(cents);
  });

  it("adds in cents, so tenths add up exactly", () => {
    expect(0.1 + 0.2).not.toBe(0.3);
    expect(sumAmounts([0.1, 0.2])).toBe(0.3);
    expect(sumAmounts([33.37, 66.73])).toBe(100.1);
  });

  it("never owes a negative balance", () => {
    expect(balanceCents(100.1, 33.37)).toBe(6673);
    expect(balanceCents(100, 120)).toBe(0);
  });
});
