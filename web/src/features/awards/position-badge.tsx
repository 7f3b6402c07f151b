// A place in a ranking: a medal in amber, slate or terracotta for the first
// three, the number from the fourth on.
import { Medal } from "lucide-react";

import { cn } from "../../lib/cn";
import { MEDAL_COLOURS } from "./medal-colours";

export function PositionBadge({ position, fadedNumbers = false }: { position: number; fadedNumbers?: boolean }) {
  const medal = MEDAL_COLOURS[position - 1];
  if (medal) {
    return (
      <span
        aria-label={`#${position}`}
        className="flex h-6 w-6 shrink-0 items-center justify-center rounded-full"
        style={{ color: medal, backgroundColor: `color-mix(in srgb, ${medal} 18%, transparent)` }}
      >
        <Medal aria-hidden="true" className="h-3.5 w-3.5" />
      </span>
    );
  }
  return (
    <span aria-label={`#${position}`} className={cn("flex h-6 w-6 shrink-0 items-center justify-center text-xs font-semibold tabular-nums text-muted-foreground", fadedNumbers && "opacity-60")}>
      {position}
    </span>
  );
}
