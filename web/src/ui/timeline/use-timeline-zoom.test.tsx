import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { useTimelineZoom } from "./use-timeline-zoom";

// 120 days with today on day 60; the pane measures 800 px until laid out.
function Chart({ todayOffset = 60 }: { todayOffset?: number | null }) {
  const zoom = useTimelineZoom({ totalDays: 120, todayOffset });
  return (
    <div>
      <span data-testid="percent">{zoom.percent}</span>
      <button type="button" onClick={zoom.zoomIn} disabled={!zoom.canZoomIn}>
        in
      </button>
      <button type="button" onClick={zoom.zoomOut} disabled={!zoom.canZoomOut}>
        out
      </button>
      <div data-testid="pane" ref={zoom.paneRef} onPointerDown={zoom.onPanStart} />
    </div>
  );
}

const wheel = (el: HTMLElement, init: WheelEventInit) => {
  const event = new WheelEvent("wheel", { bubbles: true, cancelable: true, ...init });
  act(() => {
    el.dispatchEvent(event);
  });
  return event;
};

describe("useTimelineZoom", () => {
  beforeEach(() => {
    vi.useFakeTimers();
    vi.stubGlobal("requestAnimationFrame", (fn: FrameRequestCallback) => setTimeout(() => fn(0), 0));
  });
  afterEach(() => {
    cleanup();
    vi.useRealTimers();
    vi.unstubAllGlobals();
  });

  it("puts today at a third of the pane once shown and after a button zoom", () => {
    render(<Chart />);
    const pane = screen.getByTestId("pane");
    act(() => void vi.advanceTimersByTime(100));
    // 60 days of 12 px, less a third of 800 px.
    expect(pane.scrollLeft).toBeCloseTo(720 - 800 / 3, 5);
    fireEvent.click(screen.getByText("in"));
    act(() => void vi.advanceTimersByTime(100));
    expect(screen.getByTestId("percent").textContent).toBe("108");
    expect(pane.scrollLeft).toBeCloseTo(780 - 800 / 3, 5);
  });

  it("zooms by wheel around the pointer, never letting the page scroll, and leaves today be", () => {
    render(<Chart />);
    const pane = screen.getByTestId("pane");
    act(() => void vi.advanceTimersByTime(100));
    pane.scrollLeft = 300;
    const event = wheel(pane, { deltaY: -100, clientX: 200 });
    expect(event.defaultPrevented).toBe(true);
    act(() => void vi.advanceTimersByTime(200));
    expect(screen.getByTestId("percent").textContent).toBe("108");
    // The day under the pointer (500 px at 12 px a day) is under it at 13 px a day.
    expect(pane.scrollLeft).toBeCloseTo((500 / 12) * 13 - 200, 5);

    const sideways = wheel(pane, { deltaY: 40, shiftKey: true });
    expect(sideways.defaultPrevented).toBe(true);
    expect(screen.getByTestId("percent").textContent).toBe("108");
  });

  it("stops at the lowest scale and at 30 px", () => {
    render(<Chart todayOffset={null} />);
    const out = screen.getByText("out");
    for (let i = 0; i < 12 && !(out as HTMLButtonElement).disabled; i += 1) fireEvent.click(out);
    // 800 px over 120 days is the lowest scale.
    expect(screen.getByTestId("percent").textContent).toBe(String(Math.round((800 / 120 / 12) * 100)));
    const zoomIn = screen.getByText("in");
    for (let i = 0; i < 40; i += 1) fireEvent.click(zoomIn);
    expect(screen.getByTestId("percent").textContent).toBe("250");
    expect((zoomIn as HTMLButtonElement).disabled).toBe(true);
  });

  it("pans while the button is held, even outside the pane", () => {
    render(<Chart todayOffset={null} />);
    const pane = screen.getByTestId("pane");
    pane.scrollLeft = 100;
    fireEvent.pointerDown(pane, { button: 0, clientX: 300, clientY: 100 });
    act(() => {
      window.dispatchEvent(new MouseEvent("pointermove", { clientX: 250, clientY: 100 }));
    });
    expect(pane.scrollLeft).toBe(150);
    act(() => {
      window.dispatchEvent(new MouseEvent("pointerup"));
      window.dispatchEvent(new MouseEvent("pointermove", { clientX: 0, clientY: 100 }));
    });
    expect(pane.scrollLeft).toBe(150);
  });
});
