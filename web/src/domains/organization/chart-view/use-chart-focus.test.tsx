import { act, renderHook } from "@testing-library/react";
import type { Node } from "@xyflow/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { useChartFocus } from "./use-chart-focus";

const cardNode = (empId: string, x: number): Node => ({ id: `emp-${empId}`, type: "employeeCard", position: { x, y: 0 }, width: 250, height: 116, data: { empId } });
const nodes = [cardNode("me", 0), cardNode("rep", 1000)];

function setUp() {
  const flow = { setCenter: vi.fn(async () => true), fitView: vi.fn(async () => true), getInternalNode: () => undefined };
  const focused: string[] = [];
  const { result } = renderHook(() => useChartFocus({ flow, nodes, userId: "me", onFocused: (id) => focused.push(id) }));
  return { flow, focused, result };
}

describe("where the chart looks", () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it("comes to one's own card first", () => {
    const { flow } = setUp();
    act(() => void vi.advanceTimersByTime(1000));
    expect(flow.setCenter.mock.calls).toEqual([[125, 58, { zoom: 1, duration: 500 }]]);
  });

  it("leaves a person chosen before the first view where the choice put the view", () => {
    const { flow, focused, result } = setUp();
    act(() => result.current.focusPerson("rep"));
    act(() => void vi.advanceTimersByTime(1000));
    expect(flow.setCenter.mock.calls).toEqual([[1125, 58, { zoom: 1.2, duration: 400 }]]);
    expect(focused).toEqual(["rep"]);
  });

  it("centres on where the layout put a card the canvas does not hold yet", () => {
    const flow = { setCenter: vi.fn(async () => true), fitView: vi.fn(async () => true), getInternalNode: () => undefined };
    const boxOf = (id: string) => (id === "emp-rep" ? { x: 2000, y: 500, width: 250, height: 116 } : undefined);
    const { result } = renderHook(() => useChartFocus({ flow, nodes, userId: "me", onFocused: () => {}, boxOf }));
    act(() => result.current.focusPerson("rep"));
    act(() => void vi.advanceTimersToNextFrame());
    expect(flow.setCenter.mock.calls).toEqual([[2125, 558, { zoom: 1.2, duration: 400 }]]);
  });

  it("chooses the person at once and glides in the next frame, to the last one chosen", () => {
    const { flow, focused, result } = setUp();
    act(() => {
      result.current.focusPerson("rep");
      result.current.focusPerson("me");
    });
    expect(focused).toEqual(["rep", "me"]);
    expect(flow.setCenter).not.toHaveBeenCalled();
    act(() => void vi.advanceTimersToNextFrame());
    expect(flow.setCenter.mock.calls).toEqual([[125, 58, { zoom: 1.2, duration: 400 }]]);
  });
});
