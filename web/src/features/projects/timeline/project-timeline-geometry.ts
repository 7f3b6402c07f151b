// The projects timeline on paper: its range, each project's bar and colour,
// and the milestone diamonds on it. Pure.
import { isProjectLate, isProposal } from "../../../domains/projects/proposal-pipeline";
import { MIN_BAR_WIDTH, OPEN_BAR_WIDTH, monthRange, rangeOfDays, readDay, type TimelineRange } from "../../../lib/timeline/timeline-geometry";
import type { MilestoneSummary, RegisterProject } from "../projects-register";

// Without any date: from the month before today's to six months ahead.
export function projectTimelineRange(projects: readonly RegisterProject[], today: number): TimelineRange {
  const days: number[] = [];
  for (const p of projects) {
    for (const value of [p.start_date, p.end_date]) {
      const day = readDay(value);
      if (day !== null) days.push(day);
    }
  }
  return rangeOfDays(days) ?? monthRange(today, today, 1, 6);
}

export type ProjectBar = { left: number; width: number };

export function projectBar(project: Pick<RegisterProject, "start_date" | "end_date">, range: TimelineRange, dayWidth: number): ProjectBar {
  const start = readDay(project.start_date);
  const end = readDay(project.end_date);
  const left = start === null ? 0 : (start - range.start) * dayWidth;
  if (start === null || end === null) return { left, width: OPEN_BAR_WIDTH };
  return { left, width: Math.max((end - start) * dayWidth, MIN_BAR_WIDTH) };
}

export type BarTone = "completed" | "late" | "onHold" | "proposal" | "active";

export function barTone(project: RegisterProject, today?: string): BarTone {
  if (project.completed_at) return "completed";
  if (isProjectLate(project, today)) return "late";
  if (project.status_details?.name === "On Hold" || project.status_name === "On Hold") return "onHold";
  if (isProposal(project)) return "proposal";
  return "active";
}

export type MilestoneMark = { key: string; x: number; tone: "done" | "atRisk" | "open"; title: string };

// Diamonds at each milestone's due day, measured from the project's start,
// only those that fall on the bar.
export function milestoneMarks(project: RegisterProject, barWidth: number, dayWidth: number): MilestoneMark[] {
  const start = readDay(project.start_date);
  if (start === null) return [];
  const marks: MilestoneMark[] = [];
  (project.milestones ?? []).forEach((m: MilestoneSummary, index) => {
    const due = readDay(m.due_date);
    if (due === null) return;
    const x = (due - start) * dayWidth;
    if (x < 0 || x > barWidth) return;
    marks.push({
      key: m.id ?? m._id ?? String(index),
      x,
      tone: m.completed_date ? "done" : m.status_name === "At Risk" ? "atRisk" : "open",
      title: `${m.name ?? ""} (${m.status_name ?? ""})`,
    });
  });
  return marks;
}

const STATUS_DOTS: Readonly<Record<string, string>> = { Completed: "#66BB6A", "On Hold": "#FFA726", "In Progress": "#42A5F5" };
export const statusDotColor = (name: string | undefined) => (name && Object.hasOwn(STATUS_DOTS, name) ? STATUS_DOTS[name] : "#90A4AE");
