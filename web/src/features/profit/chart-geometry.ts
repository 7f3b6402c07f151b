// The geometry of the charts the profit page draws itself: the stacked
// monthly columns, the trend sparkline and the profit-and-loss bars' axis.
// Pure: numbers in, shapes out.

export type Segment = { name: string; amount: number; color: string };
export type ColumnInput = { month: string; segments: readonly Segment[] };

export type ColumnShape = {
  month: string;
  total: number;
  // The column's height as a part (0-1) of the tallest column.
  height: number;
  // Each segment's part (0-1) of the column, bottom first in list order.
  parts: { segment: Segment; part: number }[];
};

export function stackedColumns(columns: readonly ColumnInput[]): ColumnShape[] {
  const totals = columns.map((c) => c.segments.reduce((sum, s) => sum + s.amount, 0));
  const tallest = Math.max(1, ...totals);
  return columns.map((column, i) => {
    const total = totals[i] ?? 0;
    // A sliver of nearly nothing still shows: every segment weighs at least 0.5.
    const weights = column.segments.map((s) => Math.max(s.amount, 0.5));
    const weight = weights.reduce((sum, w) => sum + w, 0);
    return {
      month: column.month,
      total,
      height: Math.max(0, total) / tallest,
      parts: column.segments.map((segment, j) => ({ segment, part: weight > 0 ? (weights[j] ?? 0) / weight : 0 })),
    };
  });
}

// A month's segments for its hover card, largest first, with whole-percent shares.
export function segmentShares(segments: readonly Segment[]): { segment: Segment; percent: number }[] {
  const total = segments.reduce((sum, s) => sum + s.amount, 0);
  return [...segments]
    .sort((a, b) => b.amount - a.amount)
    .map((segment) => ({ segment, percent: total > 0 ? Math.round((segment.amount / total) * 100) : 0 }));
}

export type Sparkline =
  | { kind: "none" }
  | { kind: "flat"; y: number; dot: { x: number; y: number } }
  | { kind: "line"; points: { x: number; y: number }[]; dot: { x: number; y: number } };

// Points in SVG space (y grows downward). A flat series lies on the bottom edge.
export function sparkline(values: readonly number[], width: number, height: number): Sparkline {
  if (values.length === 0) return { kind: "none" };
  if (values.length === 1) return { kind: "flat", y: height / 2, dot: { x: width, y: height / 2 } };
  const min = Math.min(...values);
  const range = Math.max(Math.max(...values) - min, 1);
  const step = width / (values.length - 1);
  const points = values.map((v, i) => ({ x: i * step, y: height - ((v - min) / range) * height }));
  return { kind: "line", points, dot: points[points.length - 1] ?? { x: width, y: height } };
}

// The profit-and-loss bars' symmetric axis reaches this far on either side.
export function plAxisReach(rows: readonly { revenue: number; costs: number }[]): number {
  const largest = Math.max(0, ...rows.flatMap((r) => [Math.abs(r.revenue), Math.abs(r.costs)]));
  return largest === 0 ? 1 : largest * 1.05;
}

export const PL_ROW_HEIGHT = 64;
export const PL_MIN_HEIGHT = 280;

export function plChartHeight(rowCount: number): number {
  return Math.max(PL_MIN_HEIGHT, rowCount * PL_ROW_HEIGHT);
}
