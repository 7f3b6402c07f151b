// The bar's counter: today's seconds in the current state, or the placeholder
// while there is nothing to count. The counter's second changes its text node
// and nothing else: the text is written straight from the seconds cell
// (LiveText), so no component renders, and while it counts it sits in a box
// of its own fixed size (`contain: strict`, sized for the clock's eight
// monospaced, tabular characters), so the new text lays out nothing and
// repaints only itself.
import { memo, useMemo, type CSSProperties } from "react";

import { clockBox, LiveText, type TextSource } from "../../ui/widgets/ticking-text";
import { TIMER_BAR_TOKENS as T } from "../../domains/time/timer-bar/bar-style";
import { formatClock } from "../../lib/clock-format";
import type { SecondsCell } from "./seconds-cell";

export type BarCounterProps = { cell: SecondsCell; shows: boolean; placeholder: string };

// "00:00:00" with the letter spacing after each character and the box's
// padding (px-3) either side.
const CLOCK = clockBox(8, 0.08, 12);

const TEXT_STYLE: CSSProperties = {
  color: T.timerText,
  fontFamily: '"IBM Plex Mono", "SF Mono", ui-monospace, Consolas, monospace',
  letterSpacing: "0.08em",
  lineHeight: 1.5,
};

export const COUNTING_BOX_STYLE: CSSProperties = { ...TEXT_STYLE, ...CLOCK.box };

export function counterText(cell: SecondsCell, shows: boolean, placeholder: string): TextSource {
  if (!shows) return { read: () => placeholder, subscribe: () => () => undefined };
  return { read: () => formatClock(cell.get()), subscribe: (changed) => cell.subscribe(changed) };
}

export const BarCounter = memo(function BarCounter({ cell, shows, placeholder }: BarCounterProps) {
  const source = useMemo(() => counterText(cell, shows, placeholder), [cell, shows, placeholder]);
  return (
    <LiveText
      data-testid="bar-counter"
      role="timer"
      className="px-3 text-[13px] font-semibold tabular-nums"
      style={shows ? COUNTING_BOX_STYLE : TEXT_STYLE}
      textStyle={shows ? CLOCK.text : undefined}
      source={source}
    />
  );
});
