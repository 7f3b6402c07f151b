// Where a block of tracked time came from: auto, manual, corrected or mixed.
import { cn } from "../../lib/cn";
import { timeSourceStyleOf } from "./status-styles";

export type TimeSourceBadgeProps = {
  source: string;
  label?: string;
  className?: string;
};

export function TimeSourceBadge({ source, label, className }: TimeSourceBadgeProps) {
  return (
    <span
      className={cn(
        "inline-flex items-center rounded-full border px-1.5 py-px text-[10px] font-semibold tracking-wide uppercase whitespace-nowrap",
        timeSourceStyleOf(source),
        className,
      )}
    >
      {label ?? source}
    </span>
  );
}
