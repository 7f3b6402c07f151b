// The current time over the grids, in the destructive red, refreshed every
// minute and never catching pointer presses.
import { useEffect, useState } from "react";

import { nowFraction } from "./shift-geometry";

export function useMinuteClock(): Date {
  const [now, setNow] = useState(() => new Date());
  useEffect(() => {
    const id = window.setInterval(() => setNow(new Date()), 60_000);
    return () => window.clearInterval(id);
  }, []);
  return now;
}

export function NowLine({ gridHourStart = 0, gridHourEnd = 23 }: { gridHourStart?: number; gridHourEnd?: number }) {
  const at = nowFraction(useMinuteClock(), gridHourStart, gridHourEnd);
  if (at === null) return null;
  return (
    <div data-now="line" aria-hidden="true" className="pointer-events-none absolute inset-x-0 z-20" style={{ top: `${at * 100}%` }}>
      <div className="absolute -left-1 -top-1 h-2 w-2 rounded-full bg-destructive" />
      <div className="h-0.5 bg-destructive" />
    </div>
  );
}

export function NowColumnMarker() {
  const at = nowFraction(useMinuteClock()) ?? 0;
  return <div data-now="column" aria-hidden="true" className="pointer-events-none absolute inset-y-0 z-20 w-0.5 bg-destructive" style={{ left: `${at * 100}%` }} />;
}

export function NowCellMarker() {
  const at = nowFraction(useMinuteClock()) ?? 0;
  return (
    <div data-now="cell" aria-hidden="true" className="pointer-events-none absolute inset-x-1 z-10" style={{ top: `${at * 100}%` }}>
      <div className="absolute -left-0.5 -top-[3px] h-1.5 w-1.5 rounded-full bg-destructive" />
      <div className="h-px bg-destructive" />
    </div>
  );
}
