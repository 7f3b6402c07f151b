import { render } from "@testing-library/react";
import { Profiler } from "react";
import { describe, expect, it } from "vitest";

import { LiveText, TickingText } from "./ticking-text";

describe("TickingText", () => {
  it("shows each text as a new text node, and keeps the node while the text stays", () => {
    const { container, rerender } = render(<TickingText role="timer" text="00:00:01" />);
    const span = container.querySelector("[role=timer]")!;
    const first = span.firstChild;
    expect(span.textContent).toBe("00:00:01");

    rerender(<TickingText role="timer" text="00:00:01" />);
    expect(span.firstChild).toBe(first);

    rerender(<TickingText role="timer" text="00:00:02" />);
    expect(span.textContent).toBe("00:00:02");
    expect(span.childNodes).toHaveLength(1);
    expect(span.firstChild).not.toBe(first);
    expect(first?.nodeValue).toBe("00:00:01");
  });
});

describe("LiveText", () => {
  it("writes each change of its source as a new text node without rendering anything", () => {
    let text = "00:00:01";
    const listeners = new Set<() => void>();
    const source = { read: () => text, subscribe: (changed: () => void) => (listeners.add(changed), () => listeners.delete(changed)) };
    let commits = 0;
    const { container, unmount } = render(
      <Profiler id="live" onRender={() => void commits++}>
        <LiveText role="timer" source={source} />
      </Profiler>,
    );
    const box = container.querySelector("[role=timer]")!;
    // The text one span deeper than the box.
    const span = box.firstElementChild!;
    expect(box.childNodes).toHaveLength(1);
    const first = span.firstChild;
    expect(box.textContent).toBe("00:00:01");
    const rendered = commits;

    text = "00:00:02";
    listeners.forEach((changed) => changed());
    expect(span.textContent).toBe("00:00:02");
    expect(span.childNodes).toHaveLength(1);
    expect(span.firstChild).not.toBe(first);
    expect(commits).toBe(rendered);

    unmount();
    expect(listeners.size).toBe(0);
  });
});
