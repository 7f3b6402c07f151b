// How much of an invoice has been collected: a bordered track filled from
// the left, clamped to 0-100 %, the fill easing to its width.
export type CollectionProgressBarProps = { value: number; color?: string; label: string };

export function CollectionProgressBar({ value, color = "#4CAF50", label }: CollectionProgressBarProps) {
  const clamped = Math.min(100, Math.max(0, Number.isFinite(value) ? value : 0));
  return (
    <div
      role="progressbar"
      aria-label={label}
      aria-valuemin={0}
      aria-valuemax={100}
      aria-valuenow={Math.round(clamped)}
      className="h-[22px] w-full overflow-hidden rounded-md border border-border bg-muted"
    >
      <div className="h-full transition-[width] duration-500 ease-out" style={{ width: `${clamped}%`, backgroundColor: color }} />
    </div>
  );
}
