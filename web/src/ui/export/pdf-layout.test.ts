import { describe, expect, it } from "vitest";

import type { ExportColumn } from "./export-columns";
import { columnLayout, layoutPdfTable, pdfOrientationFor, type PdfStep } from "./pdf-layout";

// One character is 2 mm wide, lines break on given line feeds and at width.
const wrap = (text: string, width: number): string[] =>
  text.split("\n").flatMap((part) => {
    const per = Math.max(1, Math.floor(width / 2));
    const out: string[] = [];
    for (let i = 0; i < part.length; i += per) out.push(part.slice(i, i + per));
    return out.length ? out : [""];
  });

const cols = (n: number): ExportColumn[] => Array.from({ length: n }, (_, i) => ({ key: `c${i}`, header: `Column ${i}` }));

const bands = (steps: PdfStep[]) => steps.filter((s) => s.kind === "band");
const texts = (steps: PdfStep[]) => steps.filter((s): s is Extract<PdfStep, { kind: "text" }> => s.kind === "text");

describe("PDF orientation", () => {
  it.each([
    [7, undefined, "landscape"],
    [6, undefined, "portrait"],
    [2, "landscape" as const, "landscape"],
    [9, "portrait" as const, "portrait"],
  ])("%s columns, asked %s: %s", (n, given, expected) => {
    expect(pdfOrientationFor(n, given)).toBe(expected);
  });
});

describe("PDF table layout", () => {
  it("shares the usable width by weight, the first column at the margin", () => {
    const layout = columnLayout(
      [
        { key: "a", header: "A", widthWeight: 2 },
        { key: "b", header: "B" },
        { key: "c", header: "C", widthWeight: 0 },
      ],
      178,
    );
    const expected = [16, 16 + 178 * (2 / 3.1), 16 + 178 * (3 / 3.1)];
    layout.forEach((c, i) => expect(c.x).toBeCloseTo(expected[i]!));
    expect(layout[2]!.width).toBeCloseTo(178 * (0.1 / 3.1));
  });

  it("puts the page head on the first page only and the header band on every page", () => {
    const rows = Array.from({ length: 200 }, (_, i) => ({ c0: `Row ${i}`, c1: "x" }));
    const plan = layoutPdfTable({ rows, columns: cols(2), title: "Hours", subtitle: "May", generatedAt: "2024-05-01 09:00" }, wrap);
    expect(plan.orientation).toBe("portrait");
    expect(plan.pages.length).toBeGreaterThan(2);
    for (const page of plan.pages) expect(bands(page)).toHaveLength(1);

    const first = texts(plan.pages[0]!);
    expect(first.slice(0, 3).map((t) => [t.text, t.y])).toEqual([
      ["Hours", 16],
      ["May", 24],
      ["Generated: 2024-05-01 09:00  |  200 rows", 29],
    ]);
    expect(plan.pages[0]!.find((s) => s.kind === "rule")).toMatchObject({ y: 35, x1: 16, x2: 194 });
    expect(bands(plan.pages[0]!)[0]).toMatchObject({ y: 41 - 1.5, height: 7, width: 178 });
    for (const page of plan.pages.slice(1)) {
      expect(texts(page).some((t) => t.text === "Hours")).toBe(false);
      expect(bands(page)[0]).toMatchObject({ y: 16 - 1.5 });
    }

    // Every row is on exactly one page and no row runs into the bottom margin.
    const rowTexts = plan.pages.flatMap((p) => texts(p).filter((t) => t.text.startsWith("Row ")));
    expect(rowTexts).toHaveLength(200);
    for (const t of rowTexts) expect(t.y).toBeLessThanOrEqual(297 - 16);
  });

  it("sizes a row by its tallest cell and skips the subtitle line when there is none", () => {
    const plan = layoutPdfTable(
      { rows: [{ c0: "one\ntwo\nthree", c1: "" }, { c0: "next" }], columns: cols(2), title: "T", generatedAt: "now" },
      wrap,
    );
    const page = texts(plan.pages[0]!);
    expect(page[1]).toMatchObject({ text: "Generated: now  |  2 rows", y: 24 });
    const tableTop = 24 + 6 + 6 + 7;
    expect(page.filter((t) => !t.bold && t.gray === 0).map((t) => [t.text, t.y])).toEqual([
      ["one", tableTop + 3.5],
      ["two", tableTop + 7.5],
      ["three", tableTop + 11.5],
      ["next", tableTop + 15 + 3.5],
    ]);
  });
});
