// Where every piece of a PDF export goes, in millimetres on A4, as a list of
// drawing steps per page; the writer only replays them on the PDF library.
// Text wrapping is passed in (it needs the font's metrics). Pure.
import { cellText, type ExportColumn, type ExportRow } from "./export-columns";

export type PdfOrientation = "portrait" | "landscape";

export type PdfStep =
  | { kind: "text"; text: string; x: number; y: number; size: number; bold: boolean; gray: number }
  | { kind: "band"; x: number; y: number; width: number; height: number; rgb: [number, number, number] }
  | { kind: "rule"; x1: number; y: number; x2: number; gray: number };

// Lines of `text` that fit `width` at `size` points.
export type WrapText = (text: string, width: number, size: number, bold: boolean) => string[];

export type PdfTableInput = {
  rows: readonly ExportRow[];
  columns: readonly ExportColumn[];
  title: string;
  subtitle?: string;
  orientation?: PdfOrientation;
  generatedAt: string;
};

export type PdfPlan = { orientation: PdfOrientation; pages: PdfStep[][] };

const MARGIN = 16;
const LINE = 4;
const ROW_PAD = 3;
const HEADER_HEIGHT = 7;
const A4 = { short: 210, long: 297 } as const;

export function pdfOrientationFor(columnCount: number, given?: PdfOrientation): PdfOrientation {
  if (given) return given;
  return columnCount > 6 ? "landscape" : "portrait";
}

export function columnLayout(columns: readonly ExportColumn[], usableWidth: number): { x: number; width: number }[] {
  const weights = columns.map((c) => Math.max(0.1, c.widthWeight ?? 1));
  const total = weights.reduce((a, b) => a + b, 0);
  let x = MARGIN;
  return weights.map((w) => {
    const width = (usableWidth * w) / total;
    const column = { x, width };
    x += width;
    return column;
  });
}

export function layoutPdfTable(input: PdfTableInput, wrap: WrapText): PdfPlan {
  const orientation = pdfOrientationFor(input.columns.length, input.orientation);
  const pageWidth = orientation === "landscape" ? A4.long : A4.short;
  const pageHeight = orientation === "landscape" ? A4.short : A4.long;
  const usable = pageWidth - 2 * MARGIN;
  const layout = columnLayout(input.columns, usable);
  const pages: PdfStep[][] = [[]];
  let page = pages[0]!;

  let y = MARGIN;
  page.push({ kind: "text", text: input.title, x: MARGIN, y, size: 16, bold: true, gray: 0 });
  y += 8;
  if (input.subtitle) {
    page.push({ kind: "text", text: input.subtitle, x: MARGIN, y, size: 10, bold: false, gray: 100 });
    y += 5;
  }
  const summary = `Generated: ${input.generatedAt}  |  ${input.rows.length} rows`;
  page.push({ kind: "text", text: summary, x: MARGIN, y, size: 9, bold: false, gray: 100 });
  y += 6;
  page.push({ kind: "rule", x1: MARGIN, y, x2: MARGIN + usable, gray: 200 });
  y += 6;

  const header = () => {
    page.push({ kind: "band", x: MARGIN, y: y - 1.5, width: usable, height: HEADER_HEIGHT, rgb: [245, 245, 245] });
    input.columns.forEach((column, i) => {
      const first = wrap(column.header, layout[i]!.width - 2, 9, true)[0] ?? "";
      page.push({ kind: "text", text: first, x: layout[i]!.x + 1, y: y + 3.5, size: 9, bold: true, gray: 80 });
    });
    y += HEADER_HEIGHT;
  };
  header();

  for (const row of input.rows) {
    const cells = input.columns.map((column, i) => {
      const text = cellText(row, column);
      const lines = text === "" ? [""] : wrap(text, layout[i]!.width - 2, 9, false);
      return lines.length === 0 ? [""] : lines;
    });
    const height = Math.max(...cells.map((lines) => lines.length)) * LINE + ROW_PAD;
    if (y + height > pageHeight - MARGIN) {
      page = [];
      pages.push(page);
      y = MARGIN;
      header();
    }
    cells.forEach((lines, i) => {
      lines.forEach((text, j) => {
        if (text === "") return;
        page.push({ kind: "text", text, x: layout[i]!.x + 1, y: y + LINE * (j + 1) - 0.5, size: 9, bold: false, gray: 0 });
      });
    });
    y += height;
  }
  return { orientation, pages };
}
