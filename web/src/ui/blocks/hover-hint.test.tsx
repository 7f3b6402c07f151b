import { fireEvent, render, screen } from "@testing-library/react";
import { describe, expect, it } from "vitest";

import "../../test/cleanup";
import { HoverHint } from "./hover-hint";

function placeTrigger(el: HTMLElement, top: number, left = 300) {
  el.getBoundingClientRect = () => ({ top, left, bottom: top + 20, right: left + 100, width: 100, height: 20, x: left, y: top, toJSON: () => ({}) });
}

describe("HoverHint", () => {
  it("shows its text while the pointer is over the children and hides it after", () => {
    render(
      <HoverHint text="Hours from the shift plan">
        <span>Scheduled</span>
      </HoverHint>,
    );
    const trigger = screen.getByText("Scheduled").parentElement as HTMLElement;
    placeTrigger(trigger, 100);
    expect(screen.queryByRole("tooltip")).toBeNull();
    fireEvent.pointerEnter(trigger);
    const hint = screen.getByRole("tooltip");
    expect(hint).toHaveTextContent("Hours from the shift plan");
    expect(trigger).toHaveAttribute("aria-describedby", hint.id);
    expect(hint).toHaveAttribute("data-placement", "below");
    expect(hint.style.top).toBe("126px");
    expect(hint.style.width).toBe("240px");
    fireEvent.pointerLeave(trigger);
    expect(screen.queryByRole("tooltip")).toBeNull();
  });

  it("opens above its children near the window's bottom", () => {
    render(
      <HoverHint text="Net of breaks">
        <span>Net</span>
      </HoverHint>,
    );
    const trigger = screen.getByText("Net").parentElement as HTMLElement;
    placeTrigger(trigger, window.innerHeight - 60);
    fireEvent.pointerEnter(trigger);
    const hint = screen.getByRole("tooltip");
    expect(hint).toHaveAttribute("data-placement", "above");
    expect(hint.style.top).toBe(`${window.innerHeight - 60 - 86}px`);
  });
});
