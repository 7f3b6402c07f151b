// The CSV text of an export: a byte-order mark (so spreadsheets read accented
// letters as UTF-8), a header line, one line per row, cells joined by commas
// and lines by a line feed, none after the last row. Pure.
import { cellText, type ExportColumn, type ExportRow } from "./export-columns";

const NEEDS_QUOTES = /[",\n\r]/;
const FORMULA_START = /^[=+\-@]/;
const PLAIN_NUMBER = /^-?\d+(\.\d+)?$/;

// A spreadsheet runs a cell that begins with = + - or @ as a formula, so such
// text from the service (a task title, a note) is made inert with a leading
// quote. Plain negative numbers stay numbers.
export function inertCell(text: string): string {
  if (!FORMULA_START.test(text) || PLAIN_NUMBER.test(text)) return text;
  return `'${text}`;
}

export function quoteCell(text: string): string {
  return NEEDS_QUOTES.test(text) ? `"${text.replaceAll('"', '""')}"` : text;
}

function line(cells: string[]): string {
  return cells.map((c) => quoteCell(inertCell(c))).join(",");
}

export function buildCsv(rows: readonly ExportRow[], columns: readonly ExportColumn[]): string {
  const lines = [line(columns.map((c) => c.header))];
  for (const row of rows) lines.push(line(columns.map((c) => cellText(row, c))));
  return `\uFEFF${lines.join("\n")}`;
}
