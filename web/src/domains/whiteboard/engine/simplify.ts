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

// An explicit stack instead of recursion: a 5000-point scribble would
// otherwise go thousands of calls deep.
export function simplifyPoints(points: readonly number[], epsilon: number): number[] {
  const n = points.length >> 1;
  if (n < 3 || epsilon <= 0) return points.slice();
  const keep = new Uint8Array(n);
  keep[0] = 1;
  keep[n - 1] = 1;
  const eps2 = epsilon * epsilon;
  const stack: number[] = [0, n - 1];
  while (stack.length > 0) {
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
      keep[far] = 1;
      stack.push(first, far, far, last);
    }
  }
  const out: number[] = [];
  for (let i = 0; i < n; i += 1) if (keep[i]) out.push(points[2 * i]!, points[2 * i + 1]!);
  return out;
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
  if (points.length <= 4) return points.slice();
  const epsilon = 0.75 / Math.max(0.01, scale);
  let result = simplifyPoints(points, epsilon);
  for (const factor of [2, 4, 8, 16]) {
    if (result.length <= MAX_STROKE_NUMBERS) return result;
    result = simplifyPoints(points, epsilon * factor);
  }
  return result.length > MAX_STROKE_NUMBERS ? decimatePoints(result) : result;
}
