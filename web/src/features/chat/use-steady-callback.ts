// A function that never changes and calls the latest one given, so that a
// memoised part handed it is not drawn again each time the page is.
import { useCallback, useRef } from "react";

export function useSteadyCallback<A extends unknown[], R>(fn: (...args: A) => R): (...args: A) => R {
  const latest = useRef(fn);
  latest.current = fn;
  return useCallback((...args: A) => latest.current(...args), []);
}
