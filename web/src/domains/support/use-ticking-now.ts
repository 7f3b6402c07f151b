// The current time for a live elapsed reading, redrawn at the next moment
// its shown text can change. `delayAfter` gives how long to wait from a
// start; pass a function that stays the same between draws.
import { useEffect, useState } from "react";

export function useTickingNow(start: number | null, delayAfter: (start: number) => number): number {
  const [now, setNow] = useState(() => Date.now());
  useEffect(() => {
    if (start === null) return;
    let timer: ReturnType<typeof setTimeout>;
    const schedule = () => {
      timer = setTimeout(() => {
        setNow(Date.now());
        schedule();
      }, delayAfter(start));
    };
    schedule();
    return () => clearTimeout(timer);
  }, [start, delayAfter]);
  return now;
}
