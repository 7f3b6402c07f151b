// What kind a project file is, by its MIME type and name (both compared
// lower-cased, the first matching rule wins): the icon of the files table,
// and what the preview can draw. Also the split of a name at its extension,
// the CSV reader of the preview and the dates of the table.
import { format } from "date-fns";

import type { ProjectFile } from "../../../api/records/work";
import { dateLocale } from "../../../lib/date-locale";
import { fileDisplayName } from "./folder-model";

export type FileIconKind = "folder" | "pdf" | "image" | "doc" | "code" | "other";
export type PreviewKind = "image" | "pdf" | "csv" | "text" | "unsupported";

const endsWithAny = (name: string, endings: readonly string[]) => endings.some((ending) => name.endsWith(ending));

const ICON_IMAGE = [".png", ".jpg", ".jpeg", ".gif", ".webp", ".svg", ".bmp"];
const ICON_DOC = [".doc", ".docx", ".odt", ".rtf", ".txt", ".md"];
const ICON_CODE = [
  ".js", ".ts", ".tsx", ".jsx", ".json", ".html", ".css", ".scss", ".yaml", ".yml", ".xml", ".sh", ".py", ".rb", ".go", ".rs",
  ".java", ".c", ".cpp", ".h", ".hpp",
];

export function fileIconKind(mimeType: string | null | undefined, name: string): FileIconKind {
  const mime = (mimeType ?? "").toLowerCase();
  const lower = name.toLowerCase();
  if (mime.startsWith("image/") || endsWithAny(lower, ICON_IMAGE)) return "image";
  if (mime === "application/pdf" || lower.endsWith(".pdf")) return "pdf";
  if (mime.includes("word") || mime.includes("document") || endsWithAny(lower, ICON_DOC)) return "doc";
  if (mime.includes("json") || mime.includes("javascript") || mime.includes("typescript") || endsWithAny(lower, ICON_CODE)) return "code";
  return "other";
}

const PREVIEW_IMAGE = [...ICON_IMAGE, ".ico"];
const PREVIEW_TEXT = [
  ".txt", ".md", ".markdown", ".json", ".jsonc", ".js", ".ts", ".tsx", ".jsx", ".mjs", ".cjs", ".html", ".htm", ".css", ".scss",
  ".less", ".sass", ".yaml", ".yml", ".xml", ".sh", ".bash", ".zsh", ".py", ".rb", ".go", ".rs", ".java", ".c", ".cpp", ".h",
  ".hpp", ".log", ".env", ".toml", ".ini", ".conf", ".sql", ".graphql", ".gql", ".kt", ".swift", ".php", ".lua", ".r",
  ".dockerfile",
];

export function previewKind(file: Pick<ProjectFile, "mime_type" | "original_name" | "filename" | "name">): PreviewKind {
  const mime = (file.mime_type ?? "").toLowerCase();
  const name = fileDisplayName(file).toLowerCase();
  if (mime.startsWith("image/") || endsWithAny(name, PREVIEW_IMAGE)) return "image";
  if (mime === "application/pdf" || name.endsWith(".pdf")) return "pdf";
  if (mime === "text/csv" || name.endsWith(".csv")) return "csv";
  if (mime.startsWith("text/") || endsWithAny(name, PREVIEW_TEXT)) return "text";
  return "unsupported";
}

// 25 MiB: above it a preview is never fetched.
export const PREVIEW_SIZE_CAP = 26_214_400;
export const CSV_ROW_CAP = 500;

// The name split at its last dot; a name without a dot, or whose only dot
// opens it (".env"), has no extension.
export function splitExtension(name: string): { base: string; extension: string } {
  const dot = name.lastIndexOf(".");
  if (dot <= 0) return { base: name, extension: "" };
  return { base: name.slice(0, dot), extension: name.slice(dot) };
}

// CSV read character by character: quotes may open anywhere in a field,
// two quotes inside a quoted part are one, CR, LF and CRLF end a row.
export function parseCsv(text: string): string[][] {
  const rows: string[][] = [];
  let row: string[] = [];
  let field = "";
  let quoted = false;
  for (let i = 0; i < text.length; i += 1) {
    const ch = text[i];
    if (quoted) {
      if (ch === '"') {
        if (text[i + 1] === '"') {
          field += '"';
          i += 1;
        } else quoted = false;
      } else field += ch;
      continue;
    }
    if (ch === '"') quoted = true;
    else if (ch === ",") {
      row.push(field);
      field = "";
    } else if (ch === "\r" || ch === "\n") {
      if (ch === "\r" && text[i + 1] === "\n") i += 1;
      row.push(field);
      rows.push(row);
      row = [];
      field = "";
    } else field += ch;
  }
  if (field !== "" || row.length > 0) {
    row.push(field);
    rows.push(row);
  }
  const last = rows[rows.length - 1];
  if (last && last.length === 1 && last[0] === "") rows.pop();
  return rows;
}

export function formatFileDate(value: string | null | undefined): string {
  if (!value) return "—";
  const date = new Date(value);
  if (Number.isNaN(date.getTime())) return "—";
  return format(date, "MMM dd, yyyy", { locale: dateLocale() });
}
