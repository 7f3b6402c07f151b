// The hours dialog's bar: hand-entered hours against the estimate, full and
// in the warning colour once the estimate is passed. Pure.
export type HoursProgress = { percent: number; over: boolean };

export function hoursProgress(hours: number | null | undefined, estimate: number | null | undefined): HoursProgress | null {
  const planned = Number(estimate) || 0;
  if (!(planned > 0)) return null;
  const done = Number(hours) || 0;
  return { percent: Math.min(100, (done / planned) * 100), over: done > planned };
}
