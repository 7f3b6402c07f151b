import "@testing-library/jest-dom/vitest";
import { act, render, screen } from "@testing-library/react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

import "../test/cleanup";
import { loadTestTranslations } from "../test/test-i18n";
import { emit } from "../native/bridge";
import { celebrationOf, GoalCelebrationHost } from "./goal-celebration-host";

beforeAll(() => loadTestTranslations("en"));

describe("celebrationOf", () => {
  it.each([
    [{ title: "Ten tasks", rewardPoints: 120, difficulty: "hard", trackingType: "auto" }, { title: "Ten tasks", completed: false, points: 120, difficulty: "hard" }],
    [{ title: "Read the guide", rewardPoints: 50, difficulty: "easy", trackingType: "manual" }, { title: "Read the guide", completed: true, points: 0, difficulty: "easy" }],
    [{ title: "No points", rewardPoints: 0, trackingType: "auto" }, { title: "No points", completed: true, points: 0, difficulty: "medium" }],
  ])("%o celebrates as %o", (payload, expected) => {
    expect(celebrationOf(payload)).toMatchObject(expected);
  });

  it("ignores a payload without a title", () => {
    expect(celebrationOf({ rewardPoints: 10 })).toBeNull();
  });
});

describe("GoalCelebrationHost", () => {
  beforeEach(() => vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] }));
  afterEach(() => vi.useRealTimers());

  async function reach(payload: Record<string, unknown>) {
    await act(async () => {
      await emit("goal-completed", payload);
    });
  }

  it("celebrates each reached goal once, one after another", async () => {
    render(<GoalCelebrationHost />);
    const first = { title: "Ten tasks", rewardPoints: 120, difficulty: "hard", trackingType: "auto" };
    await reach(first);
    await reach({ title: "Read the guide", rewardPoints: 50, difficulty: "easy", trackingType: "manual" });
    await reach(first);
    expect(screen.getByRole("heading", { name: "Ten tasks" })).toBeInTheDocument();

    act(() => vi.advanceTimersByTime(5000));
    expect(screen.getByRole("heading", { name: "Read the guide — Completed" })).toBeInTheDocument();
    expect(screen.getByText("+0")).toBeInTheDocument();

    act(() => vi.advanceTimersByTime(5000));
    expect(screen.queryByRole("dialog")).toBeNull();
    await reach(first);
    expect(screen.queryByRole("dialog")).toBeNull();
  });
});
