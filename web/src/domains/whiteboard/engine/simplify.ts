// Keeps freehand strokes small: Douglas–Peucker simplification, a uniform
// decimation as the last resort, and the two moments a stroke is shrunk
// (while it is drawn and when it ends). Point lists are flat: x0, y0, x1, y1…

export const MAX_STROKE_NUMBERS = 2000;

function segmentDistance2(px: number, py: number, x1: number, y1: number, x2: number, y2: number): number {
  const dx = x2 - x1;
  const dy = y2 - y1;
  const len2 = dx * dx + dy * dy;
  if (len2 === 0) return (px - x2) ** 2 + (py - y2) ** 2;
  let t = ((px - x1) * dx + (py - y1) * dy) / len2;
  t = t < 0 ? 0 : t > 1 ? 1 : t;
  return (px - (x1 + t * dx)) ** 2 + (py - (y1 + t * dy)) ** 2;
}

// For each point, the square of the largest tolerance Douglas–Peucker still
// keeps it under, for any tolerance from `epsilon` up: a segment's farthest
// point does not depend on the tolerance, only whether the segment is split
// does, so a point stays while it and every split above it are farther out
// than the tolerance. One pass then serves every tolerance a stroke is
// tried with. An explicit stack instead of recursion: a 5000-point scribble
// would otherwise go thousands of calls deep.
function keepLimits(points: readonly number[], epsilon: number): Float64Array {
  const n = points.length >> 1;
  const limits = new Float64Array(n);
  limits[0] = Infinity;
  limits[n - 1] = Infinity;
  const eps2 = epsilon * epsilon;
  const stack: number[] = [0, n - 1, Infinity];
  while (stack.length > 0) {
    const limit = stack.pop()!;
    const last = stack.pop()!;
    const first = stack.pop()!;
    const x1 = points[2 * first]!;
    const y1 = points[2 * first + 1]!;
    const x2 = points[2 * last]!;
    const y2 = points[2 * last + 1]!;
    let far = -1;
    let farD2 = 0;
    for (let i = first + 1; i < last; i += 1) {
      const d2 = segmentDistance2(points[2 * i]!, points[2 * i + 1]!, x1, y1, x2, y2);
      if (d2 > farD2) {
        farD2 = d2;
        far = i;
      }
    }
    if (far >= 0 && farD2 > eps2) {
      const kept = Math.min(limit, farD2);
      limits[far] = kept;
      stack.push(first, far, kept, far, last, kept);
    }
  }
  return limits;
}

function pointsKept(points: readonly number[], limits: Float64Array, epsilon: number): number[] {
  const eps2 = epsilon * epsilon;
  const out: number[] = [];
  for (let i = 0; i < limits.length; i += 1) if (limits[i]! > eps2) out.push(points[2 * i]!, points[2 * i + 1]!);
  return out;
}

export function simplifyPoints(points: readonly number[], epsilon: number): number[] {
  if (points.length >> 1 < 3 || epsilon <= 0) return points.slice();
  return pointsKept(points, keepLimits(points, epsilon), epsilon);
}

export function decimatePoints(points: readonly number[], maxNumbers = MAX_STROKE_NUMBERS): number[] {
  if (points.length <= maxNumbers) return points.slice();
  const n = points.length >> 1;
  const m = maxNumbers >> 1;
  const out: number[] = [];
  for (let i = 0; i < m - 1; i += 1) {
    const at = Math.floor((i * n) / m);
    out.push(points[2 * at]!, points[2 * at + 1]!);
  }
  out.push(points[2 * (n - 1)]!, points[2 * (n - 1) + 1]!);
  return out;
}

// One more point while drawing; the list is shrunk once it grows too long.
export function appendStrokePoint(points: readonly number[], x: number, y: number, scale: number): number[] {
  const next = [...points, x, y];
  if (next.length <= MAX_STROKE_NUMBERS) return next;
  const simplified = simplifyPoints(next, 1.5 / scale);
  return simplified.length > MAX_STROKE_NUMBERS ? decimatePoints(simplified) : simplified;
}

export function finishStroke(points: readonly number[], scale: number): number[] {
  if (points.length < 6) return points.slice();
  const epsilon = 0.75 / Math.max(0.01, scale);
  const limits = keepLimits(points, epsilon);
  let result = pointsKept(points, limits, epsilon);
  for (const factor of [2, 4, 8, 16]) {
    if (result.length <= MAX_STROKE_NUMBERS) return result;
    result = pointsKept(points, limits, epsilon * factor);
  }
  return result.length > MAX_STROKE_NUMBERS ? decimatePoints(result) : result;
}
