import { act, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import "../../test/cleanup";
import { MountWhenNear } from "./mount-when-near";

// The test DOM lays nothing out: each placeholder says where it stands by
// its height (the test's convention), and the observer is driven by hand.
type Observer = { callback: IntersectionObserverCallback; targets: Element[]; options?: IntersectionObserverInit };
let observers: Observer[] = [];

beforeEach(() => {
  observers = [];
  vi.stubGlobal(
    "IntersectionObserver",
    class {
      own: Observer;
      constructor(callback: IntersectionObserverCallback, options?: IntersectionObserverInit) {
        this.own = { callback, targets: [], options };
        observers.push(this.own);
      }
      observe(el: Element) {
        this.own.targets.push(el);
      }
      disconnect() {
        this.own.targets = [];
      }
    },
  );
  vi.spyOn(HTMLElement.prototype, "getBoundingClientRect").mockImplementation(function (this: HTMLElement) {
    const top = Number.parseFloat(this.style.height) || 0;
    return new DOMRect(0, top, 100, 10);
  });
});
afterEach(() => {
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

describe("MountWhenNear", () => {
  it("draws a block in view at once and one further down only when the observer reports it near", () => {
    render(
      <>
        <MountWhenNear height={100}>
          <p>in view</p>
        </MountWhenNear>
        <MountWhenNear height={window.innerHeight + 500}>
          <p>further down</p>
        </MountWhenNear>
      </>,
    );
    expect(screen.getByText("in view")).toBeInTheDocument();
    expect(screen.queryByText("further down")).toBeNull();
    expect(observers).toHaveLength(1);
    const [waiting] = observers as [Observer];
    expect(waiting.options?.rootMargin).toBe("800px 0px");
    act(() => waiting.callback([{ isIntersecting: true } as IntersectionObserverEntry], {} as IntersectionObserver));
    expect(screen.getByText("further down")).toBeInTheDocument();
    expect(waiting.targets).toHaveLength(0);
  });
});
