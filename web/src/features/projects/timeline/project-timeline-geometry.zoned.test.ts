import { describe, expect, it } from "vitest";

import { dayNumber, dayText, todayOffset } from "../../../lib/timeline/timeline-geometry";
import { barTone, milestoneMarks, projectBar, projectTimelineRange, statusDotColor } from "./project-timeline-geometry";

const today = dayNumber("2026-03-10");

describe("range", () => {
  it("spans the previous month to six months ahead without dates", () => {
    const range = projectTimelineRange([{ _id: "a" }, { _id: "b", end_date: "later" }], today);
    expect(dayText(range.start)).toBe("2026-02-01");
    expect(dayText(range.start + range.totalDays)).toBe("2026-09-30");
    expect(todayOffset(range, today)).toBe(37);
  });

  it("spans a month either side of the dates, without today when it lies outside", () => {
    const range = projectTimelineRange([{ _id: "a", start_date: "2025-05-20", end_date: "2025-07-02" }], today);
    expect([dayText(range.start), dayText(range.start + range.totalDays)]).toEqual(["2025-04-01", "2025-08-31"]);
    expect(todayOffset(range, today)).toBeNull();
  });
});

describe("bars", () => {
  const range = projectTimelineRange([{ _id: "a", start_date: "2026-03-01", end_date: "2026-03-31" }], today);
  it.each([
    ["both dates", { start_date: "2026-02-03", end_date: "2026-02-08" }, { left: 24, width: 60 }],
    ["one day is the shortest bar", { start_date: "2026-02-05", end_date: "2026-02-05" }, { left: 48, width: 8 }],
    ["no end gives 40 px at the start", { start_date: "2026-02-03" }, { left: 24, width: 40 }],
    ["no start starts at the left edge", { end_date: "2026-02-08" }, { left: 0, width: 40 }],
  ])("%s", (_case, project, bar) => {
    expect(projectBar(project, range, 12)).toEqual(bar);
  });

  it.each([
    [{ completed_at: "2026-01-01", end_date: "2026-01-01" }, "completed"],
    [{ end_date: "2026-03-10" }, "late"],
    [{ status_details: { name: "On Hold" } }, "onHold"],
    [{ status_details: { name: "Under Review", category: "proposal" } }, "proposal"],
    [{ status_details: { name: "In Progress" } }, "active"],
  ])("%j is drawn %s", (project, tone) => {
    expect(barTone({ _id: "x", ...project }, "2026-03-10")).toBe(tone);
  });

  it("marks the milestones that fall on the bar", () => {
    const project = {
      _id: "p",
      start_date: "2026-03-01",
      milestones: [
        { id: "before", due_date: "2026-02-20" },
        { id: "done", name: "Beta", status_name: "Completed", due_date: "2026-03-03", completed_date: "2026-03-02" },
        { id: "risk", name: "Launch", status_name: "At Risk", due_date: "2026-03-06" },
        { id: "after", due_date: "2026-04-20" },
        { id: "undated" },
      ],
    };
    expect(milestoneMarks(project, 100, 10)).toEqual([
      { key: "done", x: 20, tone: "done", title: "Beta (Completed)" },
      { key: "risk", x: 50, tone: "atRisk", title: "Launch (At Risk)" },
    ]);
    expect(milestoneMarks({ ...project, start_date: undefined }, 100, 10)).toEqual([]);
  });

  it("colours the left column's dot by status name", () => {
    expect(["Completed", "On Hold", "In Progress", "Planning", undefined].map(statusDotColor)).toEqual(["#66BB6A", "#FFA726", "#42A5F5", "#90A4AE", "#90A4AE"]);
  });
});
