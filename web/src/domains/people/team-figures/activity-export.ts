// What the team and department exports share: the hours of a member's
// activity row, their section of columns and the texts of one view's
// export read from the page's own keys. Pure apart from the texts passed in.
import type { TFunction } from "i18next";

import type { ExportRow, ExportSection } from "../../../ui/export/export-columns";
import type { TeamMemberActivity } from "./member-activity";

export type ActivityExport = {
  title: string;
  description: string;
  rows: ExportRow[];
  sections: ExportSection[];
  filename: string;
  pdfTitle: string;
};

// The keys of one view's texts in its page's namespace, and its file name.
export type ExportTexts = { title: string; description: string; pdf: string; file: string };

const HOUR_FIELDS = ["total_hours", "productive_hours", "idle_hours", "break_hours", "overtime_hours"] as const;

export type HourField = (typeof HOUR_FIELDS)[number];

export function activityHourCells(row: TeamMemberActivity): Record<HourField, number> {
  return {
    total_hours: row.total_hours,
    productive_hours: row.productive_hours,
    idle_hours: row.idle_hours,
    break_hours: row.break_hours,
    overtime_hours: row.overtime_hours,
  };
}

export function hoursExportSection(label: string, headers: Record<HourField, string>, format: (value: unknown) => string): ExportSection {
  return { key: "hours", label, columns: HOUR_FIELDS.map((key) => ({ key, header: headers[key], format })) };
}

export function activityExport(namespace: string, texts: ExportTexts, rows: ExportRow[], sections: ExportSection[], t: TFunction): ActivityExport {
  return {
    title: t(`${namespace}:${texts.title}`),
    description: t(`${namespace}:${texts.description}`, { count: rows.length }),
    rows,
    sections,
    filename: texts.file,
    pdfTitle: t(`${namespace}:${texts.pdf}`),
  };
}
