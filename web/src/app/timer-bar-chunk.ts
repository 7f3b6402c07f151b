// The timer bar's code, a chunk of its own that the login form never waits
// for: fetched once a session exists (at start, beside the window's root,
// when the kept session was restored). Kept once it has arrived, so that a
// bar mounted later is drawn at once.
import { lazy, type ComponentType } from "react";

let loaded: ComponentType | null = null;

export async function loadTimerBar(): Promise<ComponentType> {
  const { TimerBar } = await import("../features/timer-bar/timer-bar");
  loaded = TimerBar;
  return TimerBar;
}

export function loadedTimerBar(): ComponentType | null {
  return loaded;
}

export const TimerBarChunk = lazy(async () => ({ default: await loadTimerBar() }));
