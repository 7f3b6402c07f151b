// What a performance export writes: the file name, the duration and share
// texts, and the CSV text of a summary. The file's own texts are English
// whatever the interface language; bucket labels and the period text come as
// the page shows them. Pure.
import { inertCell, quoteCell } from "../../../../ui/export/csv";
import { formatHoursMinutes } from "../../../../lib/format-duration";
import { periodFileKey, type PerformancePeriod } from "../performance-period";
import { wholePercent, type PerformanceSummary, type SourceSeconds } from "../performance-summary";

export type ExportChoices = { summary: boolean; breakdown: boolean };

const COMBINING_MARKS = /[\u0300-\u036f]/g;

export function nameSlug(name: string): string {
  return name
    .normalize("NFD")
    .replace(COMBINING_MARKS, "")
    .toLowerCase()
    .replace(/[^a-z0-9]+/g, "-")
    .replace(/^-+|-+$/g, "");
}

// "performance", the name's slug when it leaves any letters, the period.
export function exportFileName(period: PerformancePeriod, date: Date | null, entityName: string | undefined, extension: string): string {
  const slug = entityName ? nameSlug(entityName) : "";
  const parts = ["performance", ...(slug ? [slug] : []), periodFileKey(period, date ?? new Date())];
  return `${parts.join("-")}.${extension}`;
}

export function durationText(seconds: number): string {
  const whole = Math.max(0, Math.round(Number.isFinite(seconds) ? seconds : 0));
  return formatHoursMinutes(Math.floor(whole / 3600), Math.round((whole % 3600) / 60));
}

export const percentText = (value: number) => `${Math.round(value)}%`;

export type TableRow = readonly string[];

export const SUMMARY_HEADER: TableRow = ["Category", "Duration", "Percentage"];
export const SOURCE_HEADER: TableRow = ["Source", "Duration", "Percentage"];
export const BREAKDOWN_HEADER: TableRow = ["Period", "Productive", "Idle", "Break", "Overtime", "Total"];
export const EDITED_NOTE = "* contains manually edited time";
export const SOURCE_HEADING = "Time source (how time was entered)";

export function summaryRows(s: PerformanceSummary): TableRow[] {
  const share = (seconds: number) => percentText(wholePercent(seconds, s.totalSeconds));
  return [
    ["Total", durationText(s.totalSeconds), "100%"],
    ["Productive", durationText(s.productiveSeconds), percentText(s.productivityRate)],
    ["Idle", durationText(s.idleSeconds), share(s.idleSeconds)],
    ["Break", durationText(s.breakSeconds), share(s.breakSeconds)],
    ["Overtime", durationText(s.overtimeSeconds), share(s.overtimeSeconds)],
  ];
}

const SOURCE_NAMES: readonly [keyof SourceSeconds, string][] = [
  ["auto", "Auto-tracked"],
  ["manual", "Manual"],
  ["corrected", "Corrected"],
  ["mixed", "Mixed"],
];

export function sourceRows(s: PerformanceSummary): TableRow[] {
  const total = SOURCE_NAMES.reduce((sum, [key]) => sum + s.sourceBreakdown[key], 0);
  return SOURCE_NAMES.filter(([key]) => s.sourceBreakdown[key] > 0).map(([key, name]) => [
    name,
    durationText(s.sourceBreakdown[key]),
    percentText(wholePercent(s.sourceBreakdown[key], total)),
  ]);
}

export function breakdownRows(s: PerformanceSummary): TableRow[] {
  return s.dailyBreakdown.map((b) => [
    b.edited ? `${b.label} *` : b.label,
    durationText(b.productive),
    durationText(b.idle),
    durationText(b.break),
    durationText(b.overtime),
    durationText(b.productive + b.idle + b.break + b.overtime),
  ]);
}

export function totalRow(s: PerformanceSummary): TableRow {
  return [
    "TOTAL",
    durationText(s.productiveSeconds),
    durationText(s.idleSeconds),
    durationText(s.breakSeconds),
    durationText(s.overtimeSeconds),
    durationText(s.totalSeconds),
  ];
}

export const anyEdited = (s: PerformanceSummary) => s.dailyBreakdown.some((b) => b.edited);

const csvLine = (cells: TableRow) => cells.map((c) => quoteCell(inertCell(c))).join(",");

export function performanceCsv(s: PerformanceSummary, choices: ExportChoices): string {
  const lines: TableRow[] = [];
  if (choices.breakdown) {
    lines.push(BREAKDOWN_HEADER, ...breakdownRows(s));
    if (choices.summary) lines.push(totalRow(s));
    if (anyEdited(s)) lines.push([], [EDITED_NOTE]);
  } else if (choices.summary) {
    lines.push(SUMMARY_HEADER, ...summaryRows(s));
  }
  const sources = sourceRows(s);
  if (choices.summary && sources.length > 0) lines.push([], [SOURCE_HEADING], SOURCE_HEADER, ...sources);
  return `\uFEFF${lines.map(csvLine).join("\n")}`;
}
