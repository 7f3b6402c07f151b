// The coloured dot of the status and presence chips; pulses for timer states
// that are live.
import { cn } from "../../lib/cn";
import { chipDot } from "../design/recipes";

export type BadgeDotProps = {
  color: string;
  size: "sm" | "md";
  pulse?: boolean;
  className?: string;
};

export function BadgeDot({ color, size, pulse = false, className }: BadgeDotProps) {
  return (
    <span
      aria-hidden="true"
      data-pulse={pulse || undefined}
      className={cn(chipDot[size], pulse && "animate-pulse", className)}
      style={{ backgroundColor: color }}
    />
  );
}
