import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { useState } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { Tooltip } from "../blocks/tooltip";
import { WHEEL_REST_MS, useWheelRestOpening } from "./wheel-still";

// A hint opened the way the list hints open theirs.
function Hint({ delay = 0 }: { delay?: number }) {
  const [open, setOpen] = useState(false);
  const opening = useWheelRestOpening();
  return (
    <span
      data-testid="anchor"
      onPointerEnter={() => opening.later(() => setOpen(true), delay)}
      onPointerLeave={() => {
        opening.cancel();
        setOpen(false);
      }}
    >
      {open ? <span role="tooltip">hint</span> : null}
    </span>
  );
}

const wheel = () => fireEvent.wheel(window, { deltaY: 100 });
const wait = (ms: number) => act(() => vi.advanceTimersByTime(ms));
const shown = () => screen.queryByRole("tooltip") !== null;

beforeEach(() => {
  vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout", "performance", "Date"] });
});

afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

describe("hints under a pointer while the wheel turns", () => {
  type Step = "wheel" | "enter" | "leave" | number;
  it.each<[string, Step[], boolean[]]>([
    ["the wheel at rest: the hint opens at once", ["enter"], [true]],
    ["entered while the wheel turns: opens once it rests", ["wheel", "enter", WHEEL_REST_MS - 1, 1], [false, false, true]],
    ["left before the wheel rests: never opens", ["wheel", "enter", 50, "leave", 500], [false, false, false, false]],
    ["the wheel turned on: waits for the last turn to rest", ["wheel", "enter", 100, "wheel", 100, "wheel", WHEEL_REST_MS - 1, 1], [false, false, false, false, true]],
    ["a wheel turned while it shows leaves it to the scroll rule", ["enter", "wheel", 500], [true, true]],
  ])("%s", (_case, steps, expected) => {
    render(<Hint />);
    const anchor = screen.getByTestId("anchor");
    const seen: boolean[] = [];
    for (const step of steps) {
      if (step === "wheel") wheel();
      else if (step === "enter") fireEvent.pointerEnter(anchor);
      else if (step === "leave") fireEvent.pointerLeave(anchor);
      else wait(step);
      if (step !== "wheel") seen.push(shown());
    }
    expect(seen).toEqual(expected);
  });

  it("a hint with a delay waits for its delay and for the wheel, whichever ends later", () => {
    render(<Hint delay={300} />);
    wheel();
    fireEvent.pointerEnter(screen.getByTestId("anchor"));
    wait(200);
    wheel();
    wait(100);
    // The delay is over, the wheel turned 100 ms ago.
    expect(shown()).toBe(false);
    wait(WHEEL_REST_MS - 100);
    expect(shown()).toBe(true);
  });

  it("an unmounted hint never opens", () => {
    const { unmount } = render(<Hint />);
    wheel();
    fireEvent.pointerEnter(screen.getByTestId("anchor"));
    unmount();
    expect(() => wait(WHEEL_REST_MS * 2)).not.toThrow();
  });

  it("the tooltip of a control waits for the wheel too", () => {
    render(
      <Tooltip content="Full name">
        <span>Ana</span>
      </Tooltip>,
    );
    const trigger = screen.getByText("Ana").parentElement as HTMLElement;
    wheel();
    fireEvent.pointerEnter(trigger);
    expect(shown()).toBe(false);
    wait(WHEEL_REST_MS);
    expect(screen.getByRole("tooltip")).toHaveTextContent("Full name");
  });
});
