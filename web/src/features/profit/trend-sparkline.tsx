// A small line of a series' values with a dot at the last one.
import { sparkline } from "./chart-geometry";

export type TrendSparklineProps = { values: readonly number[]; color?: string; width?: number; height?: number };

export function TrendSparkline({ values, color = "currentColor", width = 80, height = 22 }: TrendSparklineProps) {
  const shape = sparkline(values, width, height);
  if (shape.kind === "none") return null;
  // The dot of radius 2 must not be cut at the edges.
  return (
    <svg aria-hidden="true" width={width} height={height} viewBox={`-2 -2 ${width + 4} ${height + 4}`} className="overflow-visible">
      {shape.kind === "flat" ? (
        <line x1={0} x2={width} y1={shape.y} y2={shape.y} stroke={color} strokeOpacity={0.5} strokeWidth={1.5} />
      ) : (
        <polyline points={shape.points.map((p) => `${p.x},${p.y}`).join(" ")} fill="none" stroke={color} strokeWidth={1.5} strokeLinejoin="round" strokeLinecap="round" />
      )}
      <circle cx={shape.dot.x} cy={shape.dot.y} r={2} fill={color} />
    </svg>
  );
}
