// One run at a time of an action a press starts: while one runs, a second
// call starts nothing and resolves with `undefined`, however fast it comes
// (a ref, not the state, so a second press in the same frame already sees
// the first); `running` is true for as long, for what shows it.
// `isRunning` asks without starting, for the checks that must come before.
import { useCallback, useRef, useState } from "react";

export type SingleRun = {
  running: boolean;
  run: <T>(action: () => Promise<T>) => Promise<T | undefined>;
  isRunning: () => boolean;
};

export function useSingleRun(): SingleRun {
  const active = useRef(false);
  const [running, setRunning] = useState(false);
  const run = useCallback(async <T>(action: () => Promise<T>): Promise<T | undefined> => {
    if (active.current) return undefined;
    active.current = true;
    setRunning(true);
    try {
      return await action();
    } finally {
      active.current = false;
      setRunning(false);
    }
  }, []);
  const isRunning = useCallback(() => active.current, []);
  return { running, run, isRunning };
}
