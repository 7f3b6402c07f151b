import { cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

import { loadTestTranslations } from "../../../test/test-i18n";
import { goalPaceInfo } from "../goal-helpers/goal-pace";
import { buildGoalLookups, toGoalView, type GoalView } from "../goal-view";
import { EmployeeGoalsView } from "./employee-goals-view";
import { GoalCard } from "./goal-card";
import { GoalPaceList } from "./goal-pace-list";
import { GoalSummaryStats } from "./goal-summary-stats";

const goal = (id: string, fields: Partial<GoalView>): GoalView => ({ ...toGoalView({ _id: id, title: `Goal ${id}` }, buildGoalLookups([], [], [])), ...fields });

// Half-way through 1 January to 11 April 2026.
const NOW = new Date(2026, 1, 20, 10, 0);
const period = { start_date: "2026-01-01", due_date: "2026-04-11" };

beforeAll(() => loadTestTranslations("en"));
beforeEach(() => {
  vi.useFakeTimers({ toFake: ["Date"] });
  vi.setSystemTime(NOW);
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

describe("pace list", () => {
  it("shows a section per pace that has goals, with its count, and opens a goal", () => {
    const opened: string[] = [];
    const goals = [goal("c", { status: "cancelled" }), goal("f1", { status: "failed" }), goal("f2", { status: "failed" })];
    render(<GoalPaceList goals={goals} onGoalClick={(g) => opened.push(g.id)} />);
    const sections = screen.getAllByRole("region");
    expect(sections.map((s) => [s.getAttribute("data-pace-section"), within(s).getAllByRole("button").length])).toEqual([
      ["failed", 2],
      ["cancelled", 1],
    ]);
    expect(within(sections[0] as HTMLElement).getByText("2")).toBeTruthy();
    fireEvent.click(within(sections[1] as HTMLElement).getByRole("button"));
    expect(opened).toEqual(["c"]);
  });

  it("shows the empty state without goals", () => {
    render(<GoalPaceList goals={[]} onGoalClick={() => {}} />);
    expect(screen.getByText("No goals yet")).toBeTruthy();
    expect(screen.getByText("Create a goal to start tracking progress.")).toBeTruthy();
  });
});

describe("goal card", () => {
  const card = (g: GoalView) => render(<GoalCard goal={g} info={goalPaceInfo(g, NOW)} onClick={() => {}} />);

  const chips = [
    { name: "12.5 ahead", progress: 62.5, text: "13pp ahead" },
    { name: "-1.4 behind", progress: 48.6, text: "1pp behind" },
    { name: "0.6 on pace", progress: 50.6, text: "On pace" },
  ];
  it.each(chips)("reads $text ($name)", ({ progress, text }) => {
    card(goal("g", { ...period, progress_percentage: progress }));
    expect(screen.getByText(text)).toBeTruthy();
  });

  it("reads Complete for an in-progress goal at 100 %", () => {
    card(goal("g", { ...period, status: "in_progress", progress_percentage: 100 }));
    expect(screen.getByText("Complete")).toBeTruthy();
  });

  it("tops the title with the period and the first tag, never the type", () => {
    card(goal("g", { ...period, type: "team", tags: ["Revenue", "Q-side"], progress_percentage: 50 }));
    const top = screen.getByText(/Revenue/);
    expect(top.textContent).toBe("Q2 2026 · Revenue");
    expect(screen.queryByText(/Team/)).toBeNull();
  });

  it("writes the values with the unit, or as money", () => {
    const { unmount } = card(goal("g", { ...period, current_value: 2.3456, target_value: 10, unit: "hours" }));
    expect(screen.getByText(/^2\.35\/10 /)).toBeTruthy();
    unmount();
    card(goal("m", { ...period, measurement_type: "currency", current_value: 1200, target_value: 5000 }));
    expect(screen.getByText(/1,200.*\/.*5,000/)).toBeTruthy();
  });
});

describe("summary cards", () => {
  it("shows a falling trend when goals run behind on average", () => {
    render(<GoalSummaryStats goals={[goal("a", { ...period, progress_percentage: 10 }), goal("b", { ...period, progress_percentage: 40 })]} />);
    // Deltas -40 and -10 against 50 % elapsed.
    expect(screen.getByText("-25%").className).toContain("text-destructive");
    expect(screen.getByText("25%")).toBeTruthy();
    expect(screen.getByText("Needs attention")).toBeTruthy();
    expect(screen.getByText("0 on track")).toBeTruthy();
  });

  it("shows zeros and no trend without goals", () => {
    render(<GoalSummaryStats goals={[]} />);
    expect(screen.getByText("0%")).toBeTruthy();
    expect(screen.queryByText(/^[+-]\d+%$/)).toBeNull();
    expect(screen.getByText("All clear")).toBeTruthy();
    expect(screen.getByText("0 completed")).toBeTruthy();
  });
});

describe("employee view", () => {
  const view = (goals: GoalView[], mode: "list" | "timeline" = "list") =>
    render(<EmployeeGoalsView employeeName="Mira Petrova" goals={goals} view={mode} onBack={() => {}} onGoalClick={() => {}} timeline={<div>drawn timeline</div>} />);

  const places = [
    { name: "department and team", fields: { department_name: "Sales", team_name: "Inbound" }, place: "Sales / Inbound" },
    { name: "team only", fields: { department_name: "", team_name: "Inbound" }, place: "Inbound" },
  ];
  it.each(places)("names the first goal's $name", ({ fields, place }) => {
    view([goal("a", { ...period, ...fields }), goal("b", { department_name: "Other" })]);
    expect(screen.getByText(place)).toBeTruthy();
  });

  it("shows no subtitle when the first goal has neither department nor team", () => {
    view([goal("a", period), goal("b", { ...period, department_name: "Sales" })]);
    const header = screen.getByRole("heading", { name: "Mira Petrova" }).parentElement as HTMLElement;
    expect(header.querySelectorAll("p")).toHaveLength(0);
  });

  it("shows the timeline in the timeline view and the empty state without goals", () => {
    const { unmount } = view([goal("a", period)], "timeline");
    expect(screen.getByText("drawn timeline")).toBeTruthy();
    unmount();
    view([], "timeline");
    expect(screen.getByText("Create a goal for this employee to start tracking")).toBeTruthy();
    expect(screen.queryByText("drawn timeline")).toBeNull();
  });
});
