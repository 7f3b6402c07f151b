// What an export writes: rows as the page holds them, and columns that name
// a row field, its header, an optional text conversion and, for PDF, a
// relative width. Pure.
import { formatMoney } from "../../lib/money-format";

export type ExportRow = Record<string, unknown>;

export type ExportColumn = {
  key: string;
  header: string;
  format?: (value: unknown, row: ExportRow) => string;
  widthWeight?: number;
};

export type ExportSection = {
  key: string;
  label: string;
  defaultChecked?: boolean;
  columns: ExportColumn[];
};

// Empty for a missing value; else the column's own text, or the value as text.
export function cellText(row: ExportRow, column: ExportColumn): string {
  const value = row[column.key];
  if (value === undefined || value === null) return "";
  if (column.format) return column.format(value, row);
  return String(value);
}

// An amount in its own row's `currency`, so that rows of several currencies
// are never written in one; a non-number reads 0.
export function moneyInRowCurrency(value: unknown, row: ExportRow): string {
  return formatMoney(Number(value) || 0, typeof row.currency === "string" ? row.currency : null);
}

// A proposed file name must stay one name: separators and control characters
// from record names (a project called "Q1/Q2") would otherwise steer the
// suggested path into another folder.
export function safeFileName(name: string): string {
  const cleaned = Array.from(name, (ch) => (ch < " " || ch === "\u007f" || ch === "/" || ch === "\\" ? "-" : ch))
    .join("")
    .trim()
    .replace(/^\.+/, "");
  return cleaned === "" ? "export" : cleaned;
}
