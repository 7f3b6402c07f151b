import { fireEvent, render, screen } from "@testing-library/react";
import { beforeAll, describe, expect, it, vi } from "vitest";

import "../../test/cleanup";
import { loadTestTranslations } from "../../test/test-i18n";
import { sidewaysCut } from "./sideways-overflow";
import { Tabs } from "./tabs";

beforeAll(() => loadTestTranslations("en"));

describe("sidewaysCut", () => {
  it.each([
    { what: "content that fits", scrollLeft: 0, scrollWidth: 500, clientWidth: 500, cut: { before: false, after: false } },
    { what: "a rounding pixel over", scrollLeft: 0, scrollWidth: 501, clientWidth: 500, cut: { before: false, after: false } },
    { what: "at the start", scrollLeft: 0, scrollWidth: 900, clientWidth: 500, cut: { before: false, after: true } },
    { what: "in the middle", scrollLeft: 200, scrollWidth: 900, clientWidth: 500, cut: { before: true, after: true } },
    { what: "at the end", scrollLeft: 400, scrollWidth: 900, clientWidth: 500, cut: { before: true, after: false } },
    { what: "at the end, fractionally", scrollLeft: 399.5, scrollWidth: 900, clientWidth: 500, cut: { before: true, after: false } },
  ])("$what", ({ cut, ...box }) => {
    expect(sidewaysCut(box)).toEqual(cut);
  });
});

// jsdom lays nothing out: the strip's widths are given as a browser would measure them.
function measureAs(element: HTMLElement, box: { scrollWidth: number; clientWidth: number }) {
  Object.defineProperty(element, "scrollWidth", { configurable: true, value: box.scrollWidth });
  Object.defineProperty(element, "clientWidth", { configurable: true, value: box.clientWidth });
}

const TABS = ["Overview", "Tasks & Milestones", "Budget & Billing", "Team", "Activity", "Notes", "Files", "Whiteboard"].map((label) => ({ id: label, label }));

describe("Tabs that do not fit", () => {
  it("offer an arrow on the cut edge that scrolls the strip", () => {
    const { rerender } = render(<Tabs tabs={TABS} activeTab="Overview" onTabChange={() => undefined} />);
    expect(screen.queryByRole("button", { name: "Scroll right" })).toBeNull();
    const strip = screen.getByRole("tablist");
    measureAs(strip, { scrollWidth: 1100, clientWidth: 800 });
    const scrollBy = vi.fn();
    strip.scrollBy = scrollBy as unknown as typeof strip.scrollBy;
    rerender(<Tabs tabs={TABS} activeTab="Team" onTabChange={() => undefined} />);

    expect(screen.queryByRole("button", { name: "Scroll left" })).toBeNull();
    fireEvent.click(screen.getByRole("button", { name: "Scroll right" }));
    expect(scrollBy).toHaveBeenCalledWith({ left: 640, behavior: "smooth" });

    strip.scrollLeft = 300;
    fireEvent.scroll(strip);
    expect(screen.getByRole("button", { name: "Scroll left" })).toBeTruthy();
    expect(screen.queryByRole("button", { name: "Scroll right" })).toBeNull();
  });
});
