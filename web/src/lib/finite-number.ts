// A record's number field as the figures use it: a finite number, or 0 for
// anything else (missing, text, NaN, infinite).
export function finiteOrZero(value: unknown): number {
  return typeof value === "number" && Number.isFinite(value) ? value : 0;
}
