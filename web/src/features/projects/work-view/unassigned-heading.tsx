// The heading over the tasks that belong to no milestone, in the list and
// the board alike: the label and how many tasks stand below it.
import { Layers } from "lucide-react";

import { cn } from "../../../lib/cn";

export function UnassignedHeading({ label, count, className }: { label: string; count: number; className?: string }) {
  return (
    <div className={cn("flex items-center px-3 py-2.5", className)}>
      <Layers aria-hidden="true" className="h-4 w-4 text-muted-foreground" />
      <h3 className="text-sm font-semibold text-foreground">{label}</h3>
      <span className="rounded-full bg-muted px-2 text-xs text-muted-foreground tabular-nums">{count}</span>
    </div>
  );
}
