// A circular gauge that fills clockwise from the top to a percentage.
export type ProgressCircleProps = {
  pct: number;
  color: string;
  size?: number;
  thickness?: number;
  showLabel?: boolean;
};

export function ProgressCircle({ pct, color, size = 60, thickness = 6, showLabel = true }: ProgressCircleProps) {
  const radius = (size - thickness) / 2;
  const circumference = 2 * Math.PI * radius;
  const shown = Math.min(100, Math.max(0, pct));
  return (
    <span className="relative inline-flex shrink-0 items-center justify-center" style={{ width: size, height: size }} role="img" aria-label={`${Math.round(pct)}%`}>
      {/* Turned a quarter back so the arc starts at the top. */}
      <svg width={size} height={size} className="-rotate-90" aria-hidden="true">
        <circle cx={size / 2} cy={size / 2} r={radius} fill="none" strokeWidth={thickness} className="stroke-muted" />
        <circle
          cx={size / 2}
          cy={size / 2}
          r={radius}
          fill="none"
          stroke={color}
          strokeWidth={thickness}
          strokeLinecap="round"
          strokeDasharray={circumference}
          strokeDashoffset={circumference * (1 - shown / 100)}
          style={{ transition: "stroke-dashoffset 500ms cubic-bezier(0.4, 0, 0.2, 1)" }}
        />
      </svg>
      {showLabel ? (
        <span aria-hidden="true" className="absolute font-mono font-semibold text-foreground" style={{ fontSize: size >= 80 ? 15 : 12 }}>
          {Math.round(pct)}%
        </span>
      ) : null}
    </span>
  );
}
