import { render, screen } from "@testing-library/react";
import { Profiler } from "react";
import { describe, expect, it } from "vitest";

import "../../test/cleanup";
import { BarCounter, COUNTING_BOX_STYLE } from "./bar-counter";
import { createSecondsCell } from "./seconds-cell";

function renderCounter(shows: boolean, seconds = 59) {
  const cell = createSecondsCell(seconds);
  const commits = { count: 0 };
  render(
    <Profiler id="counter" onRender={() => void commits.count++}>
      <BarCounter cell={cell} shows={shows} placeholder="--:--:--" />
    </Profiler>,
  );
  return { cell, commits, counter: screen.getByRole("timer") };
}

describe("the bar's counter", () => {
  it("changes only its text node at each second, in a box of its own fixed size", () => {
    const { cell, commits, counter } = renderCounter(true);
    expect(counter.textContent).toBe("00:00:59");
    const rendered = commits.count;
    const text = counter.firstElementChild as HTMLElement;
    const node = text.firstChild;

    cell.set(60);
    expect(counter.textContent).toBe("00:01:00");
    expect(text.childNodes).toHaveLength(1);
    expect(text.firstChild).not.toBe(node);
    expect(commits.count).toBe(rendered);
    // The text out of the flow, so its change repaints only itself.
    expect(text.style.position).toBe("absolute");

    // Nothing inside lays out anything outside: size and layout contained,
    // the width fixed for the clock's eight tabular characters.
    expect(counter.style.contain).toBe(COUNTING_BOX_STYLE.contain);
    expect(COUNTING_BOX_STYLE).toMatchObject({ contain: "strict", height: "1.5em", position: "relative" });
    expect(counter.style.width).toBe(COUNTING_BOX_STYLE.width);
    expect(String(COUNTING_BOX_STYLE.width)).toMatch(/^calc\(8ch/);
    expect(counter.className).toContain("tabular-nums");
  });

  it("shows the placeholder while there is nothing to count, and ignores the seconds", () => {
    const { cell, counter } = renderCounter(false);
    expect(counter.textContent).toBe("--:--:--");
    cell.set(61);
    expect(counter.textContent).toBe("--:--:--");
    expect(counter.style.contain).toBe("");
  });
});
