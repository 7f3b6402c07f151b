// A project's activity log as the activity tab shows it: each entry's kind
// and colour from its action code, the counts per kind, the entries a filter
// and a search leave, the day groups and the export rows. Pure.
import { format, isValid } from "date-fns";

import type { ActivityEntry } from "../activity-text";
import { exportTimestamp } from "../export-rows";

export type ActivityTone = "sage" | "amber" | "plum" | "dusty" | "teal" | "terracotta" | "rose" | "slate";
export type ActivityKind = "task" | "milestone" | "budget" | "team" | "comment" | "project" | "other";
export type ActivityMeta = { tone: ActivityTone; kind: ActivityKind };

type Rule = [test: (action: string) => boolean, tone: ActivityTone, kind: ActivityKind];

const has = (part: string) => (action: string) => action.includes(part);
const is =
  (...codes: string[]) =>
  (action: string) =>
    codes.includes(action);

// First match wins: a task's creation is a project event and its deletion
// "other", so the Task filter shows only work on tasks.
const RULES: readonly Rule[] = [
  [has("milestone"), "amber", "milestone"],
  [(a) => is("note_added", "note_deleted")(a) || a.includes("comment"), "dusty", "comment"],
  [(a) => a.includes("budget") || a.includes("cost"), "plum", "budget"],
  [(a) => a === "member_added" || a.includes("assignee"), "teal", "team"],
  [is("member_removed", "member_unassigned_tasks"), "rose", "team"],
  [is("manager_changed"), "teal", "team"],
  [has("completed"), "sage", "task"],
  [has("created"), "sage", "project"],
  [has("deleted"), "terracotta", "other"],
  [is("project_archived"), "slate", "project"],
  [is("transitioned_to_production"), "teal", "project"],
  [has("task"), "sage", "task"],
];

export function classifyActivity(action: string | null | undefined): ActivityMeta {
  const code = action ?? "";
  const rule = RULES.find(([test]) => test(code));
  return rule ? { tone: rule[1], kind: rule[2] } : { tone: "slate", kind: "other" };
}

// Each tone's colour and its 14 % wash, as theme classes.
export const ACTIVITY_TONES: Readonly<Record<ActivityTone, { color: string; background: string; border: string }>> = {
  sage: { color: "text-sage", background: "bg-sage/14", border: "border-sage" },
  amber: { color: "text-amber", background: "bg-amber/14", border: "border-amber" },
  plum: { color: "text-plum", background: "bg-plum/14", border: "border-plum" },
  dusty: { color: "text-dusty", background: "bg-dusty/14", border: "border-dusty" },
  teal: { color: "text-teal", background: "bg-teal/14", border: "border-teal" },
  terracotta: { color: "text-terracotta", background: "bg-terracotta/14", border: "border-terracotta" },
  rose: { color: "text-rose", background: "bg-rose/14", border: "border-rose" },
  slate: { color: "text-slate", background: "bg-slate/14", border: "border-slate" },
};

export type ActivityFilter = "all" | "task" | "milestone" | "budget" | "team" | "comment";

export const ACTIVITY_FILTERS: ReadonlyArray<{ id: ActivityFilter; labelKey: string; english: string }> = [
  { id: "all", labelKey: "filterAll", english: "All" },
  { id: "task", labelKey: "activityLabelTask", english: "Task" },
  { id: "milestone", labelKey: "activityLabelMilestone", english: "Milestone" },
  { id: "budget", labelKey: "activityLabelBudget", english: "Budget" },
  { id: "team", labelKey: "activityLabelTeam", english: "Team" },
  { id: "comment", labelKey: "activityLabelNotes", english: "Notes" },
];

export const ACTIVITY_FILTER_IDS: readonly string[] = ACTIVITY_FILTERS.map((f) => f.id);

export const ACTIVITY_KIND_ENGLISH: Readonly<Record<ActivityKind, string>> = {
  task: "Task",
  milestone: "Milestone",
  budget: "Budget",
  team: "Team",
  comment: "Comment",
  project: "Project",
  other: "Other",
};

export type LogEntry = ActivityEntry & { meta: ActivityMeta; time: number };

const timeOf = (timestamp: unknown) => (typeof timestamp === "string" ? new Date(timestamp).getTime() : NaN);

// Newest first; an entry whose time cannot be read goes last.
export function logEntries(entries: readonly ActivityEntry[]): LogEntry[] {
  const key = (entry: LogEntry) => (Number.isNaN(entry.time) ? -Infinity : entry.time);
  return entries
    .map((entry) => ({ ...entry, meta: classifyActivity(entry.action), time: timeOf(entry.timestamp) }))
    .sort((a, b) => key(b) - key(a) || 0);
}

export function activityCounts(entries: readonly LogEntry[]): Record<ActivityFilter, number> {
  const counts: Record<ActivityFilter, number> = { all: entries.length, task: 0, milestone: 0, budget: 0, team: 0, comment: 0 };
  for (const entry of entries) {
    const kind = entry.meta.kind;
    if (kind in counts) counts[kind as ActivityFilter] += 1;
  }
  return counts;
}

// The search reads the stored English text and the stored name, not the
// translated words on screen.
export function shownActivity(entries: readonly LogEntry[], filter: ActivityFilter, search: string): LogEntry[] {
  const needle = search.trim().toLowerCase();
  return entries.filter((entry) => {
    if (filter !== "all" && entry.meta.kind !== filter) return false;
    if (needle === "") return true;
    const user = (entry.user ?? "").toLowerCase();
    const text = (entry.details || entry.action || "").toLowerCase();
    return user.includes(needle) || text.includes(needle);
  });
}

export function dayKeyOf(timestamp: string | undefined): string {
  const date = new Date(timestamp ?? "");
  return isValid(date) ? format(date, "yyyy-MM-dd") : (timestamp ?? "").slice(0, 10);
}

export type DayGroup = { day: string; entries: LogEntry[] };

// In the entries' order, so the newest day comes first.
export function dayGroups(entries: readonly LogEntry[]): DayGroup[] {
  const groups = new Map<string, LogEntry[]>();
  for (const entry of entries) {
    const day = dayKeyOf(entry.timestamp);
    const list = groups.get(day);
    if (list) list.push(entry);
    else groups.set(day, [entry]);
  }
  return [...groups].map(([day, list]) => ({ day, entries: list }));
}

export type ActivityExportRow = { timestamp: string; user: string; kind: ActivityKind; action: string; details: string };

export function activityExportRows(
  entries: readonly LogEntry[],
  actorOf: (entry: LogEntry) => string,
  textOf: (entry: LogEntry) => string,
): ActivityExportRow[] {
  return entries.map((entry) => ({
    timestamp: exportTimestamp(entry.timestamp),
    user: actorOf(entry),
    kind: entry.meta.kind,
    action: entry.action ?? "",
    details: textOf(entry),
  }));
}
