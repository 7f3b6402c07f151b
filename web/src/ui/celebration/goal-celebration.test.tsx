import "@testing-library/jest-dom/vitest";
import { act, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

import "../../test/cleanup";
import { loadTestTranslations } from "../../test/test-i18n";
import { CONFETTI_COLOURS, confettiPieces, difficultyOf, rarityOf } from "./celebration-rules";
import { GoalCelebration } from "./goal-celebration";

beforeAll(() => loadTestTranslations("en"));

describe("celebration rules", () => {
  it.each([
    [700, "legendary"],
    [699, "epic"],
    [200, "epic"],
    [199, "rare"],
    [50, "rare"],
    [49, "common"],
    [0, "common"],
  ])("%i points are %s", (points, rarity) => {
    expect(rarityOf(points)).toBe(rarity);
  });

  it.each([
    ["easy", "easy"],
    ["hard", "hard"],
    ["medium", "medium"],
    ["extreme", "medium"],
    [undefined, "medium"],
  ])("difficulty %s shows as %s", (given, shown) => {
    expect(difficultyOf(given)).toBe(shown);
  });

  it("draws 40 pieces: colours and shapes in turn, sizes and timings within their ranges", () => {
    const pieces = confettiPieces(() => 0.5);
    expect(pieces).toHaveLength(40);
    expect(pieces.slice(0, 5).map((p) => [p.colour, p.shape])).toEqual([
      ["#FFD700", "square"],
      ["#FFA500", "circle"],
      ["#FF6347", "strip"],
      ["#4CAF50", "thread"],
      ["#2196F3", "square"],
    ]);
    expect(pieces[14]!.colour).toBe(CONFETTI_COLOURS[0]);
    // Size 8.5 at the middle of the range: a strip is 0.4 wide and 1.5 tall, a thread 3 px and twice as tall.
    const round = (n: number) => Math.round(n * 100) / 100;
    expect(pieces.slice(0, 4).map((p) => [round(p.width), round(p.height)])).toEqual([[8.5, 8.5], [8.5, 8.5], [3.4, 12.75], [3, 17]]);
    const [low, high] = [confettiPieces(() => 0)[0]!, confettiPieces(() => 0.999999)[0]!];
    expect([low.leftPercent, low.delaySeconds, low.fallSeconds, low.sway]).toEqual([0, 0, 2.5, -60]);
    expect(high.leftPercent).toBeLessThan(100);
    expect(high.fallSeconds).toBeLessThan(4.5);
    expect(high.sway).toBeLessThan(60);
  });
});

describe("GoalCelebration", () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it("shows the goal with its rarity, difficulty and points", () => {
    render(<GoalCelebration goalTitle="Ship the basket" rewardPoints={750} difficulty="hard" onDismiss={() => undefined} />);
    expect(screen.getByRole("heading", { name: "Ship the basket" })).toBeInTheDocument();
    expect(screen.getByText("LEGENDARY")).toHaveAttribute("data-rarity", "legendary");
    expect(screen.getByText("Hard Difficulty")).toHaveAttribute("data-difficulty", "hard");
    expect(screen.getByText("+750")).toBeInTheDocument();
    expect(screen.getByText("Click anywhere to dismiss")).toBeInTheDocument();
  });

  it("dismisses itself after 5 s", () => {
    const onDismiss = vi.fn();
    render(<GoalCelebration goalTitle="Goal" rewardPoints={10} difficulty="easy" onDismiss={onDismiss} />);
    act(() => vi.advanceTimersByTime(4999));
    expect(onDismiss).not.toHaveBeenCalled();
    act(() => vi.advanceTimersByTime(1));
    expect(onDismiss).toHaveBeenCalledTimes(1);
  });

  it("a click at 1 s dismisses once, and not again at 5 s", () => {
    const onDismiss = vi.fn();
    render(<GoalCelebration goalTitle="Goal" rewardPoints={10} difficulty="odd" onDismiss={onDismiss} />);
    expect(screen.getByText("Medium Difficulty")).toBeInTheDocument();
    act(() => vi.advanceTimersByTime(1000));
    fireEvent.click(screen.getByRole("dialog"));
    fireEvent.click(screen.getByRole("dialog"));
    act(() => vi.advanceTimersByTime(5000));
    expect(onDismiss).toHaveBeenCalledTimes(1);
  });
});
