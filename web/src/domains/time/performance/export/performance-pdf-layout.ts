// Where every piece of a performance report goes on A4 portrait pages, in
// millimetres, as drawing steps the PDF writer replays: the head, the
// summary and time-source tables, and the per-bucket breakdown. Pure.
import type { PdfPlan, PdfStep } from "../../../../ui/export/pdf-layout";
import type { PerformanceSummary } from "../performance-summary";
import {
  anyEdited,
  BREAKDOWN_HEADER,
  breakdownRows,
  EDITED_NOTE,
  SOURCE_HEADER,
  sourceRows,
  SUMMARY_HEADER,
  summaryRows,
  type ExportChoices,
  type TableRow,
} from "./performance-export-content";

export type PerformancePdfInput = {
  summary: PerformanceSummary;
  choices: ExportChoices;
  period: string;
  dateLabel: string;
  generatedAt: string;
};

const MARGIN = 16;
const PAGE_WIDTH = 210;
const USABLE = PAGE_WIDTH - 2 * MARGIN;
const SUMMARY_COLUMNS = [16, 96, 136];
const BREAKDOWN_WIDTHS = [32, 28, 22, 22, 28, 28];
const BREAKDOWN_COLUMNS = BREAKDOWN_WIDTHS.map((_, i) => MARGIN + BREAKDOWN_WIDTHS.slice(0, i).reduce((a, b) => a + b, 0));

const capitalised = (text: string) => text.charAt(0).toUpperCase() + text.slice(1);

export function layoutPerformancePdf(input: PerformancePdfInput): PdfPlan {
  const pages: PdfStep[][] = [[]];
  let page = pages[0]!;
  let y = MARGIN;
  const newPage = () => {
    page = [];
    pages.push(page);
    y = MARGIN;
  };
  const text = (value: string, x: number, size: number, bold: boolean, gray: number) =>
    page.push({ kind: "text", text: value, x, y, size, bold, gray });
  const headerRow = (cells: TableRow, columns: readonly number[], height: number) => {
    page.push({ kind: "band", x: MARGIN, y: y - height + 2, width: USABLE, height, rgb: [245, 245, 245] });
    cells.forEach((c, i) => text(c, columns[i]!, 9, true, 80));
  };

  text("Performance Report", MARGIN, 16, true, 0);
  y += 8;
  text(`Period: ${capitalised(input.period)}   |   ${input.dateLabel}`, MARGIN, 10, false, 100);
  y += 5;
  text(`Generated: ${input.generatedAt}`, MARGIN, 10, false, 100);
  y += 10;
  page.push({ kind: "rule", x1: MARGIN, y, x2: PAGE_WIDTH - MARGIN, gray: 200 });
  y += 8;

  const smallTable = (heading: string, header: TableRow, rows: readonly TableRow[]) => {
    text(heading, MARGIN, 11, true, 0);
    y += 6;
    headerRow(header, SUMMARY_COLUMNS, 7);
    for (const row of rows) {
      y += 7;
      row.forEach((c, i) => text(c, SUMMARY_COLUMNS[i]!, 10, false, 0));
    }
    y += 7 + 6;
  };

  if (input.choices.summary) {
    smallTable("Summary", SUMMARY_HEADER, summaryRows(input.summary));
    const sources = sourceRows(input.summary);
    if (sources.length > 0) {
      if (y > 250) newPage();
      smallTable("Time source", SOURCE_HEADER, sources);
    }
  }

  const buckets = breakdownRows(input.summary);
  if (input.choices.breakdown && buckets.length > 0) {
    if (y > 220) newPage();
    text("Breakdown", MARGIN, 11, true, 0);
    y += 6;
    headerRow(BREAKDOWN_HEADER, BREAKDOWN_COLUMNS, 6);
    for (const row of buckets) {
      y += 6;
      if (y > 270) newPage();
      row.forEach((c, i) => text(c, BREAKDOWN_COLUMNS[i]!, 9, false, 0));
    }
    if (anyEdited(input.summary)) {
      y += 6 + 2;
      if (y > 274) newPage();
      text(EDITED_NOTE, MARGIN, 8, false, 120);
    }
  }
  return { orientation: "portrait", pages };
}
