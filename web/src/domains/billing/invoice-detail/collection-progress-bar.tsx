// How much of an invoice has been collected: a bordered track filled from
// the left, clamped to 0-100 %, the fill easing to its width.
import { ProgressTrack } from "../../../ui/blocks/progress-track";

export type CollectionProgressBarProps = { value: number; color?: string; label: string };

export function CollectionProgressBar({ value, color = "#4CAF50", label }: CollectionProgressBarProps) {
  const clamped = Math.min(100, Math.max(0, Number.isFinite(value) ? value : 0));
  return (
    <ProgressTrack
      percent={clamped}
      valueNow={Math.round(clamped)}
      label={label}
      className="h-[22px] rounded-md border border-border"
      fillClassName="rounded-none transition-[width] duration-500 ease-out"
      fillStyle={{ backgroundColor: color }}
    />
  );
}
