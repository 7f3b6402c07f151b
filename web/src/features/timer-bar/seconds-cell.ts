// The seconds the bar's counter shows, held outside React so that only the
// counter itself renders again when they step; the rest of the bar renders
// when its own facts change. One per bar; single event loop.
export type SecondsCell = {
  get: () => number;
  set: (seconds: number) => void;
  subscribe: (listener: () => void) => () => void;
};

export function createSecondsCell(initial: number): SecondsCell {
  let value = initial;
  const listeners = new Set<() => void>();
  return {
    get: () => value,
    set: (seconds) => {
      if (seconds === value) return;
      value = seconds;
      for (const listener of [...listeners]) listener();
    },
    subscribe: (listener) => {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
  };
}
