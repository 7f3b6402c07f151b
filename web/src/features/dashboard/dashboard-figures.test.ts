import { describe, expect, it } from "vitest";

import type { AssignedShift } from "../../api/records/time";
import type { Project } from "../../api/records/work";
import { greetedName, greetingKey } from "./greeting";
import { placementList } from "./placement-list";
import { profitFigures, profitPeriod, trendPoints } from "./profit-figures";
import { hasNoTasks, progressTone, projectBudget } from "./project-figures";
import { shiftDay, shiftTimes, upcomingShifts } from "./shift-days";

const NOW = new Date(2026, 2, 18, 15, 30);

describe("greeting", () => {
  it.each([
    [0, "greetingMorning"],
    [11, "greetingMorning"],
    [12, "greetingAfternoon"],
    [17, "greetingAfternoon"],
    [18, "greetingEvening"],
    [23, "greetingEvening"],
  ])("at %i:00 says %s", (hour, key) => {
    expect(greetingKey(hour)).toBe(key);
  });

  it("greets the first word of the name, or no one", () => {
    expect([greetedName("  Ana Maria Petrova "), greetedName(""), greetedName(undefined)]).toEqual(["Ana", null, null]);
  });
});

describe("upcoming shifts", () => {
  const shift = (id: string, date: string): AssignedShift => ({ id, date, startTime: "09:00", endTime: "17:00" });

  it("keeps today and later, by date, the first five", () => {
    const shifts = ["2026-03-25", "2026-03-17", "2026-03-18T00:00:00Z", "2026-03-20", "2026-03-19", "2026-03-30", "2026-03-21"].map((d, i) =>
      shift(String(i), d),
    );
    expect(upcomingShifts(shifts, NOW).map((s) => s.date)).toEqual([
      "2026-03-18T00:00:00Z",
      "2026-03-19",
      "2026-03-20",
      "2026-03-21",
      "2026-03-25",
    ]);
  });

  it("names today and tomorrow by the local calendar, other days by date", () => {
    expect(shiftDay("2026-03-18", NOW)).toEqual({ kind: "today" });
    expect(shiftDay("2026-03-19T00:00:00Z", NOW)).toEqual({ kind: "tomorrow" });
    expect(shiftDay("2026-03-23", NOW)).toEqual({ kind: "date", date: new Date(2026, 2, 23) });
  });

  it("writes the times only when both are known", () => {
    expect([
      shiftTimes({ startTime: "09:00", endTime: "17:30" }),
      shiftTimes({ startTime: "09:00" }),
      shiftTimes({ startTime: " ", endTime: "17:30" }),
    ]).toEqual(["09:00 - 17:30", null, null]);
  });
});

describe("profit and loss", () => {
  it("reads from the month five months back to the end of this month", () => {
    expect(profitPeriod(NOW)).toEqual({ period_start: "2025-10-01", period_end: "2026-03-31", group_by: "month" });
  });

  const month = (period: string, revenue: number, profit: number) => ({ period, revenue, profit });
  const sixMonths = [month("2025-10", 18400, 3900), month("2026-02", 26100, 7450)];
  it.each([
    ["no reply", undefined, { revenue: null, netProfit: null, margin: null }],
    // The six months' summary is not this month's figure.
    ["no row for this month", { summary: { total_revenue: 44500, net_profit: 11350, profit_margin: 25.5 }, trends: sixMonths }, { revenue: null, netProfit: null, margin: null }],
    ["zeros", { trends: [...sixMonths, month("2026-03", 0, 0)] }, { revenue: null, netProfit: null, margin: null }],
    ["a profit", { summary: { total_revenue: 45500, net_profit: 11600 }, trends: [...sixMonths, month("2026-03", 1000, 250)] }, { revenue: 1000, netProfit: 250, margin: 25 }],
    // A loss is shown as one, not hidden as missing data.
    ["a loss", { trends: [month("2026-03", 1000, -200)] }, { revenue: 1000, netProfit: -200, margin: -20 }],
    ["costs without revenue", { trends: [month("2026-03", 0, -300)] }, { revenue: null, netProfit: -300, margin: null }],
  ])("this month's figures: %s", (_name, reply, figures) => {
    expect(profitFigures(reply, NOW)).toEqual(figures);
  });

  it("labels the trend by short month name", () => {
    const reply = { trends: [{ period: "2026-01", revenue: 10, profit: 2 }, { period: "2026-02", revenue: 12, profit: 3 }] };
    expect(trendPoints(reply, "en").map((p) => p.month)).toEqual(["Jan", "Feb"]);
    expect(trendPoints(reply, "bg").map((p) => p.month)).toEqual(["яну", "фев"]);
  });
});

describe("project figures", () => {
  it.each<[string, Project, number | null]>([
    ["a number", { budget: 1200 }, 1200],
    ["the overall part", { budget: { overall: { estimated_cost: 800 } } }, 800],
    ["another structure", { budget: { phases: [] } }, null],
    ["none", {}, null],
  ])("budget from %s", (_name, project, budget) => {
    expect(projectBudget(project)).toBe(budget);
  });

  it.each([
    [100, "productive"],
    [80, "productive"],
    [79, "idle"],
    [40, "idle"],
    [39, "break"],
    [0, "break"],
  ])("%i%% is drawn in the %s colour", (percent, tone) => {
    expect(progressTone(percent)).toBe(tone);
  });

  it("has no bar without tasks and progress", () => {
    expect([hasNoTasks({}), hasNoTasks({ task_count: 0, progress_percentage: 10 }), hasNoTasks({ task_count: 3 })]).toEqual([true, false, false]);
  });
});

describe("placement list", () => {
  it("shows three and counts the rest", () => {
    const five = ["a", "b", "c", "d", "e"].map((id) => ({ id }));
    expect(placementList(five)).toEqual({ shown: five.slice(0, 3), more: 2 });
    expect(placementList(five.slice(0, 2))).toEqual({ shown: five.slice(0, 2), more: 0 });
  });
});
