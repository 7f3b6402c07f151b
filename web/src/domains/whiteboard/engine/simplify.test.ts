import { describe, expect, it } from "vitest";

import { decimatePoints, finishStroke, MAX_STROKE_NUMBERS, simplifyPoints, appendStrokePoint } from "./simplify";
import { measureTextBox, wrapText } from "./text-layout";

describe("Douglas–Peucker", () => {
  it.each([
    ["fewer than three points are copied", [0, 0, 5, 5], 1, [0, 0, 5, 5]],
    ["a zero tolerance copies", [0, 0, 1, 0.1, 2, 0], 0, [0, 0, 1, 0.1, 2, 0]],
    ["a point within tolerance goes", [0, 0, 5, 0.5, 10, 0], 1, [0, 0, 10, 0]],
    ["a point beyond tolerance stays", [0, 0, 5, 2, 10, 0], 1, [0, 0, 5, 2, 10, 0]],
    ["distance is to the segment, clamped to its ends", [0, 0, 15, 0, 10, 0], 4, [0, 0, 15, 0, 10, 0]],
    ["a closed loop measures to its end point", [0, 0, 3, 0, 0, 0], 2, [0, 0, 3, 0, 0, 0]],
    ["both halves are refined", [0, 0, 2, 1.6, 4, 3, 6, 1.6, 8, 0], 1, [0, 0, 4, 3, 8, 0]],
  ])("%s", (_name, points, epsilon, expected) => {
    expect(simplifyPoints(points, epsilon)).toEqual(expected);
  });
});

describe("decimation and stroke shrinking", () => {
  const zigzag = (n: number) => Array.from({ length: n }, (_, i) => [i, i % 2 === 0 ? 0 : 40]).flat();

  it("keeps every n/m-th point and the last", () => {
    const points = zigzag(3000);
    const out = decimatePoints(points);
    expect(out).toHaveLength(MAX_STROKE_NUMBERS);
    expect(out.slice(0, 6)).toEqual([0, 0, 3, 40, 6, 0]);
    expect(out.slice(-2)).toEqual([2999, 40]);
  });

  it("ends a 5000-point stroke at scale 1 with at most 1000 points", () => {
    const out = finishStroke(zigzag(5000), 1);
    expect(out.length).toBeLessThanOrEqual(MAX_STROKE_NUMBERS);
    expect(out.slice(0, 2)).toEqual([0, 0]);
    expect(out.slice(-2)).toEqual([4999, 40]);
  });

  it("takes the first larger tolerance that fits, as simplifying at that one alone would", () => {
    const wavy = Array.from({ length: 2500 }, (_, i) => [i * 0.8, (i % 2) * 5 + Math.sin(i / 7) * 20]).flat();
    expect(simplifyPoints(wavy, 1.5).length).toBeGreaterThan(MAX_STROKE_NUMBERS);
    expect(finishStroke(wavy, 1)).toEqual(simplifyPoints(wavy, 3));
  });

  it("simplifies a smooth stroke without decimating it", () => {
    const arc = Array.from({ length: 5000 }, (_, i) => [Math.cos(i / 800) * 400, Math.sin(i / 800) * 400]).flat();
    const out = finishStroke(arc, 1);
    expect(out.length).toBeLessThan(400);
  });

  it("keeps strokes of two points as they are", () => {
    expect(finishStroke([1, 1, 2, 2], 1)).toEqual([1, 1, 2, 2]);
  });

  it("shrinks while drawing once the list passes 2000 numbers", () => {
    let points: number[] = [];
    for (let i = 0; i < 1001; i += 1) points = appendStrokePoint(points, i, 0, 1);
    expect(points).toEqual([0, 0, 1000, 0]);
  });
});

describe("text wrapping", () => {
  const measure = (t: string) => t.length * 10;
  it.each([
    ["no width, no wrapping", "one two three", 0, ["one two three"]],
    ["words fill a line", "one two three", 70, ["one two", "three"]],
    ["line breaks and empty lines stay", "a\n\nb", 100, ["a", "", "b"]],
    ["a word wider than the line breaks between characters", "abcdefghij xy", 40, ["abcd", "efgh", "ij", "xy"]],
    ["a long word after a short one", "ab abcdefgh", 40, ["ab", "abcd", "efgh"]],
  ])("%s", (_name, text, width, lines) => {
    expect(wrapText(text, width, measure)).toEqual(lines);
  });

  it("measures a box as its widest line, at least the font size, by line height", () => {
    expect(measureTextBox("one two three", 20, 70, measure)).toEqual({ w: 70, h: 2 * 20 * 1.32 });
    expect(measureTextBox("", 20, 0, measure)).toEqual({ w: 20, h: 20 * 1.32 });
  });
});
