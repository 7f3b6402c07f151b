import { readFile } from "node:fs/promises";
import { basename, join } from "node:path";
import { afterEach, describe, expect, it } from "vitest";

import { setPdfFontReader } from "../../../../ui/export/pdf-fonts";
import { readBack } from "../../../../ui/export/pdf-read-back";
import { buildPerformanceSummary, type PerformanceSummary } from "../performance-summary";
import type { PerformancePeriod } from "../performance-period";
import { exportFileName, nameSlug, performanceCsv } from "./performance-export-content";
import { layoutPerformancePdf } from "./performance-pdf-layout";
import { renderPerformancePdf } from "./performance-pdf";

const WEDNESDAY = new Date(2026, 10, 18);

describe("file names", () => {
  it.each<[name: string | undefined, period: PerformancePeriod, date: Date | null, extension: string, file: string]>([
    ["Zoë Lefèvre-Dubois Jr.", "week", WEDNESDAY, "csv", "performance-zoe-lefevre-dubois-jr-2026-11-16-week.csv"],
    ["  Ana   Petrova  ", "day", WEDNESDAY, "pdf", "performance-ana-petrova-2026-11-18.pdf"],
    [undefined, "month", WEDNESDAY, "csv", "performance-2026-11.csv"],
    ["Team #2 / Ops", "year", WEDNESDAY, "pdf", "performance-team-2-ops-2026.pdf"],
    // A name of Cyrillic letters only leaves no slug, and no empty part.
    ["Мария Петрова", "day", WEDNESDAY, "csv", "performance-2026-11-18.csv"],
  ])("%j for a %s", (name, period, date, extension, file) => {
    expect(exportFileName(period, date, name, extension)).toBe(file);
  });

  it("names today's period when no date is given", () => {
    const today = new Date();
    expect(exportFileName("year", null, "", "csv")).toBe(`performance-${today.getFullYear()}.csv`);
    expect(nameSlug("Ünïcödé")).toBe("unicode");
  });
});

const M = 60;
// A week: Monday 6 h productive with 30 min idle; Tuesday 3 h productive of
// which 1 h was corrected, 15 min break and 1 h recorded overtime.
const WEEK = [
  { period: 0, productive: 6 * M, idle: 30, bySource: { auto: 6 * M + 30 } },
  { period: 1, productive: 3 * M, break: 15, overtime: M, edited: 1, bySource: { auto: 3 * M + 15, corrected: M } },
];
const labels = ["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"];
const summaryOf = (rows: unknown, label = (i: number) => labels[i]!) => buildPerformanceSummary(rows, "week", WEDNESDAY, label);

const csvLines = (s: PerformanceSummary, summary: boolean, breakdown: boolean) => {
  const text = performanceCsv(s, { summary, breakdown });
  expect(text.startsWith("\uFEFF")).toBe(true);
  return text.slice(1).split("\n");
};

describe("the CSV", () => {
  it("writes the summary totals and the time sources", () => {
    expect(csvLines(summaryOf(WEEK), true, false)).toEqual([
      "Category,Duration,Percentage",
      "Total,10h 45m,100%",
      "Productive,9h,93%",
      "Idle,30m,5%",
      "Break,15m,2%",
      "Overtime,1h,9%",
      "",
      "Time source (how time was entered)",
      "Source,Duration,Percentage",
      "Auto-tracked,9h 45m,91%",
      "Corrected,1h,9%",
    ]);
  });

  it("writes the breakdown with its total line and the edited note", () => {
    const lines = csvLines(summaryOf(WEEK), true, true);
    expect(lines.slice(0, 4)).toEqual([
      "Period,Productive,Idle,Break,Overtime,Total",
      "Mon,6h,30m,0m,0m,6h 30m",
      "Tue *,3h,0m,15m,1h,4h 15m",
      "Wed,0m,0m,0m,0m,0m",
    ]);
    expect(lines.slice(8, 12)).toEqual(["TOTAL,9h,30m,15m,1h,10h 45m", "", "* contains manually edited time", ""]);
    expect(lines[12]).toBe("Time source (how time was entered)");
  });

  it("writes the breakdown alone without totals and sources", () => {
    const lines = csvLines(summaryOf(WEEK), false, true);
    expect(lines).toHaveLength(1 + 7 + 2);
    expect(lines.some((l) => l.startsWith("TOTAL") || l.startsWith("Source"))).toBe(false);
  });

  it("quotes a label that holds a comma or a quote", () => {
    const lines = csvLines(summaryOf(WEEK, (i) => (i === 0 ? 'Mon, 16 "Nov"' : labels[i]!)), false, true);
    expect(lines[1]).toBe('"Mon, 16 ""Nov""",6h,30m,0m,0m,6h 30m');
  });

  it("gives 0% to idle, break and overtime of a summary without time", () => {
    expect(csvLines(summaryOf([]), true, false)).toEqual([
      "Category,Duration,Percentage",
      "Total,0m,100%",
      "Productive,0m,0%",
      "Idle,0m,0%",
      "Break,0m,0%",
      "Overtime,0m,0%",
    ]);
  });
});

const textsOf = (plan: ReturnType<typeof layoutPerformancePdf>, page = 0) =>
  plan.pages[page]!.filter((s) => s.kind === "text").map((s) => (s.kind === "text" ? [s.text, s.x, s.y] : []));

describe("the PDF layout", () => {
  it("puts the head, the summary and the source table where the report's measures say", () => {
    const plan = layoutPerformancePdf({
      summary: summaryOf(WEEK),
      choices: { summary: true, breakdown: false },
      period: "week",
      dateLabel: "Nov 16 - 22",
      generatedAt: "2026-11-18 09:30",
    });
    expect(plan.pages).toHaveLength(1);
    const texts = textsOf(plan);
    expect(texts.slice(0, 7)).toEqual([
      ["Performance Report", 16, 16],
      ["Period: Week   |   Nov 16 - 22", 16, 24],
      ["Generated: 2026-11-18 09:30", 16, 29],
      ["Summary", 16, 47],
      ["Category", 16, 53],
      ["Duration", 96, 53],
      ["Percentage", 136, 53],
    ]);
    expect(texts).toContainEqual(["Overtime", 16, 53 + 5 * 7]);
    expect(texts).toContainEqual(["Time source", 16, 53 + 5 * 7 + 7 + 6]);
    expect(plan.pages[0]!.find((s) => s.kind === "rule")).toMatchObject({ y: 39, x1: 16, x2: 194 });
  });

  it("runs a month's breakdown over pages, never below the bottom line, with the note last", () => {
    const rows = Array.from({ length: 31 }, (_, period) => ({ period, productive: 60, edited: period === 30 ? 1 : 0 }));
    const plan = layoutPerformancePdf({
      summary: buildPerformanceSummary(rows, "month", new Date(2026, 9, 5), (i) => String(i + 1)),
      choices: { summary: true, breakdown: true },
      period: "month",
      dateLabel: "October 2026",
      generatedAt: "now",
    });
    expect(plan.pages.length).toBe(2);
    const all = plan.pages.flatMap((_, i) => textsOf(plan, i));
    expect(all.filter(([t, x]) => x === 16 && /^\d+( \*)?$/.test(String(t)))).toHaveLength(31);
    for (const step of plan.pages.flat()) if (step.kind === "text") expect(step.y).toBeLessThanOrEqual(276);
    expect(all.at(-1)).toEqual(["* contains manually edited time", 16, expect.any(Number)]);
    expect(textsOf(plan, 0)).toContainEqual(["Breakdown", 16, expect.any(Number)]);
    expect(textsOf(plan, 0).filter(([t]) => t === "Overtime").map(([, x]) => x)).toEqual([16, 120]);
  });
});


describe("the PDF file", () => {
  afterEach(() => setPdfFontReader(null));

  it("writes Bulgarian labels a reader can extract", async () => {
    setPdfFontReader(async (url) => {
      const bytes = await readFile(join("/usr/share/fonts/truetype/liberation", basename(url)));
      return bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength) as ArrayBuffer;
    });
    const bgLabels = ["Пн", "Вт", "Ср", "Чт", "Пт", "Сб", "Нд"];
    const bytes = await renderPerformancePdf({
      summary: summaryOf(WEEK, (i) => bgLabels[i]!),
      choices: { summary: true, breakdown: true },
      period: "week",
      dateLabel: "ное 16 - 22",
    });
    const shown = readBack(new TextDecoder("latin1").decode(bytes));
    expect(shown).toEqual(expect.arrayContaining(["Performance Report", "Period: Week   |   ное 16 - 22", "Пн", "Вт *", "Нд", "10h 45m"]));
    expect(shown.join("")).not.toContain("\uFFFD");
  });
});
