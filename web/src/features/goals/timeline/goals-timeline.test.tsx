import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

import { buildGoalLookups, toGoalView, type GoalView } from "../../../domains/goals/goal-view";
import { loadTestTranslations } from "../../../test/test-i18n";
import { GoalsTimeline } from "./goals-timeline";

const goal = (id: string, fields: Partial<GoalView>): GoalView => ({ ...toGoalView({ _id: id, title: `Goal ${id}` }, buildGoalLookups([], [], [])), ...fields });

// 1 March 2026, a month into both dated goals below.
const NOW = new Date(2026, 2, 1, 9, 0);
const running = goal("run", { start_date: "2026-02-01", due_date: "2026-04-30", progress_percentage: 20, team_name: "Platform" });
const done = goal("done", { start_date: "2026-02-01", due_date: "2026-03-31", status: "completed", progress_percentage: 100, department_name: "Sales" });

const pane = () => document.querySelector<HTMLElement>("[data-timeline-pane]") as HTMLElement;
const percent = () => document.querySelector("[data-zoom-percent]")?.textContent;
const wheel = (el: HTMLElement, init: WheelEventInit) => {
  const event = new WheelEvent("wheel", { bubbles: true, cancelable: true, ...init });
  act(() => void el.dispatchEvent(event));
  return event;
};

beforeAll(() => loadTestTranslations("en"));
beforeEach(() => {
  vi.useFakeTimers({ toFake: ["Date", "setTimeout", "clearTimeout"] });
  vi.setSystemTime(NOW);
  vi.stubGlobal("requestAnimationFrame", (fn: FrameRequestCallback) => setTimeout(() => fn(0), 0));
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

describe("goals timeline", () => {
  it("draws only dated goals, and the empty state when none is dated", () => {
    const undated = [goal("a", { start_date: "2026-02-01" }), goal("b", { due_date: "2026-03-01" })];
    const { rerender } = render(<GoalsTimeline goals={[...undated, running]} onGoalClick={() => {}} />);
    expect([...document.querySelectorAll("[data-goal-bar]")].map((b) => b.getAttribute("data-goal-id"))).toEqual(["run"]);
    expect(screen.getByText("1 goals")).toBeTruthy();
    rerender(<GoalsTimeline goals={undated} onGoalClick={() => {}} />);
    expect(screen.getByText("No dated goals to show")).toBeTruthy();
  });

  it("zooms through a wheel listener that is not passive, so the page never scrolls", () => {
    const listen = vi.spyOn(HTMLElement.prototype, "addEventListener");
    render(<GoalsTimeline goals={[running]} onGoalClick={() => {}} />);
    // React's own root listeners are passive; the area's must not be.
    const onArea = listen.mock.calls.filter(([type], i) => type === "wheel" && listen.mock.contexts[i] === pane());
    expect(onArea.map(([, , options]) => options)).toEqual([{ passive: false }]);
    expect(percent()).toBe("100%");
    const up = wheel(pane(), { deltaY: -3 });
    expect(up.defaultPrevented).toBe(true);
    expect(percent()).toBe("108%");
    // Where the zoom stops is the shared zoom's own (its tests step it to
    // the cap); twenty redraws of the whole timeline here only ran past the
    // time limit on a busy machine.
  });

  it("pans from empty canvas but not from a bar, whose press opens the goal", () => {
    const opened: string[] = [];
    render(<GoalsTimeline goals={[running]} onGoalClick={(g) => opened.push(g.id)} />);
    const area = pane();
    const bar = document.querySelector<HTMLElement>('[data-goal-bar="true"]') as HTMLElement;
    area.scrollLeft = 100;

    fireEvent.pointerDown(bar, { button: 0, clientX: 300, clientY: 100 });
    act(() => void window.dispatchEvent(new MouseEvent("pointermove", { clientX: 200, clientY: 100 })));
    act(() => void window.dispatchEvent(new MouseEvent("pointerup")));
    expect(area.scrollLeft).toBe(100);
    fireEvent.click(bar);
    expect(opened).toEqual(["run"]);

    fireEvent.pointerDown(area, { button: 0, clientX: 300, clientY: 100 });
    expect(area.className).toContain("cursor-grabbing");
    act(() => void window.dispatchEvent(new MouseEvent("pointermove", { clientX: 200, clientY: 100 })));
    act(() => void window.dispatchEvent(new MouseEvent("pointerup")));
    expect(area.scrollLeft).toBe(200);
    expect(area.className).not.toContain("cursor-grabbing");
  });

  it("marks the ideal pace on a running goal and reads Complete on a done one", () => {
    render(<GoalsTimeline goals={[running, done]} onGoalClick={() => {}} />);
    const bars = [...document.querySelectorAll<HTMLElement>("[data-goal-bar]")];
    const runBar = bars.find((b) => b.dataset.goalId === "run") as HTMLElement;
    const doneBar = bars.find((b) => b.dataset.goalId === "done") as HTMLElement;
    expect(within(runBar).getByRole("img", { name: "ideal pace" })).toBeTruthy();
    expect(within(runBar).getByText("20%")).toBeTruthy();
    expect(within(doneBar).queryByRole("img", { name: "ideal pace" })).toBeNull();
    expect(within(doneBar).getByText("✓ Complete")).toBeTruthy();
    // The running goal is on track, so it comes before the done one.
    expect(bars.map((b) => b.dataset.goalId)).toEqual(["run", "done"]);
  });

  it("keeps twenty goals within 600 px, the names following the area, drawing only those near the view", () => {
    const many = Array.from({ length: 20 }, (_, i) => goal(`g${i}`, { start_date: "2026-02-01", due_date: "2026-04-30" }));
    render(<GoalsTimeline goals={many} onGoalClick={() => {}} />);
    expect(pane().style.maxHeight).toBe("600px");
    // At 12 px a day the header shows the day numbers: 52 px.
    const labels = document.querySelector("[data-timeline-label]")?.parentElement?.parentElement as HTMLElement;
    expect(labels.style.maxHeight).toBe(`${600 - 52}px`);
  });

  it("draws only the rows near the view of a long list", () => {
    const many = Array.from({ length: 200 }, (_, i) => goal(`g${i}`, { start_date: "2026-02-01", due_date: "2026-04-30" }));
    render(<GoalsTimeline goals={many} onGoalClick={() => {}} />);
    const bars = document.querySelectorAll("[data-goal-bar]").length;
    expect(bars).toBeGreaterThan(10);
    expect(bars).toBeLessThan(60);
    expect(document.querySelectorAll("[data-timeline-label]")).toHaveLength(bars);
    expect(screen.getByText("200 goals")).toBeTruthy();
  });
});
