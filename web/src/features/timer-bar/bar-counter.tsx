// The bar's counter: today's seconds in the current state, or the placeholder
// while there is nothing to count. The only part of the bar that renders
// every second; its text goes in as a new node each time (TickingText).
import { memo, useSyncExternalStore } from "react";

import { TickingText } from "../../ui/widgets/ticking-text";
import { TIMER_BAR_TOKENS as T } from "../../domains/time/timer-bar/bar-style";
import { formatClock } from "../../lib/clock-format";
import type { SecondsCell } from "./seconds-cell";

export type BarCounterProps = { cell: SecondsCell; shows: boolean; placeholder: string };

export const BarCounter = memo(function BarCounter({ cell, shows, placeholder }: BarCounterProps) {
  const seconds = useSyncExternalStore(cell.subscribe, cell.get);
  return (
    <TickingText
      data-testid="bar-counter"
      role="timer"
      className="px-3 text-[13px] font-semibold tracking-[0.08em] tabular-nums"
      style={{ color: T.timerText, fontFamily: '"IBM Plex Mono", "SF Mono", ui-monospace, Consolas, monospace' }}
      text={shows ? formatClock(seconds) : placeholder}
    />
  );
});
