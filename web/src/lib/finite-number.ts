// Reading a record's number field. `finiteOrZero` takes only a number;
// `numericOr` also reads a numeric text (as a service or a form may send
// it). Whatever is missing, empty, not a number or not finite reads as 0 or
// the fallback.
export function finiteOrZero(value: unknown): number {
  return typeof value === "number" && Number.isFinite(value) ? value : 0;
}

export function numericOr(value: unknown, fallback?: number): number;
export function numericOr<F>(value: unknown, fallback: F): number | F;
export function numericOr(value: unknown, fallback: unknown = 0): unknown {
  const n = typeof value === "number" ? value : typeof value === "string" && value.trim() !== "" ? Number(value) : NaN;
  return Number.isFinite(n) ? n : fallback;
}
