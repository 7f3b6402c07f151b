import { render } from "@testing-library/react";
import { describe, expect, it } from "vitest";

import { TickingText } from "./ticking-text";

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
