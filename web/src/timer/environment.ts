// What the timer engine reads from its surroundings: the machine's wall clock,
// the page's monotonic clock, local storage and the console. Tests swap them
// with `setTimerEnvironment`; the page uses the real ones. Single event loop.

export type TimerEnvironment = {
  wallNow: () => number;
  monoNow: () => number;
  storage: () => Storage | null;
  log: (...args: unknown[]) => void;
  warn: (...args: unknown[]) => void;
};

function pageStorage(): Storage | null {
  try {
    return typeof localStorage === "undefined" ? null : localStorage;
  } catch {
    return null;
  }
}

const defaults: TimerEnvironment = {
  wallNow: () => Date.now(),
  monoNow: () => performance.now(),
  storage: pageStorage,
  log: (...args) => console.log(...args),
  warn: (...args) => console.warn(...args),
};

export const env: TimerEnvironment = { ...defaults };

export function setTimerEnvironment(partial: Partial<TimerEnvironment>): void {
  Object.assign(env, partial);
}

export function resetTimerEnvironment(): void {
  Object.assign(env, defaults);
}
