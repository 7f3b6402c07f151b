import { act, cleanup, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";

import { useTipSlot, type TipSlot } from "./tip-slot";

afterEach(cleanup);

type Tip = { x: number; text: string };

describe("a hint's slot", () => {
  it("shows, moves and hides the hint without drawing the view around it again", () => {
    let drawn = 0;
    let slot: TipSlot<Tip> | null = null;
    function Chart() {
      drawn += 1;
      const tip = useTipSlot<Tip>();
      slot = tip;
      return (
        <div>
          <span>chart</span>
          <tip.Shown>{(shown) => <p role="tooltip">{`${shown.text} at ${shown.x}`}</p>}</tip.Shown>
        </div>
      );
    }
    render(<Chart />);
    const tip = slot as unknown as TipSlot<Tip>;
    expect(screen.queryByRole("tooltip")).toBeNull();

    act(() => tip.update((t) => ({ ...t, x: 5 })));
    expect(screen.queryByRole("tooltip")).toBeNull();
    act(() => tip.set({ x: 10, text: "Task 1" }));
    expect(screen.getByRole("tooltip")).toHaveTextContent("Task 1 at 10");
    act(() => tip.update((t) => ({ ...t, x: 20 })));
    expect(screen.getByRole("tooltip")).toHaveTextContent("Task 1 at 20");
    act(() => tip.set(null));
    expect(screen.queryByRole("tooltip")).toBeNull();
    expect(drawn).toBe(1);
  });
});
