// A labelled line of a detail list (label left, value right, an optional
// detail under both) and the small monospace chip that such lines use for
// keys and identifiers.
import type { ReactNode } from "react";

import { cn } from "../../lib/cn";

export function LabeledValue({
  label,
  value,
  mono = false,
  detail,
}: {
  label: ReactNode;
  value: ReactNode;
  mono?: boolean;
  detail?: ReactNode;
}) {
  return (
    <div className="border-b border-border py-2 last:border-b-0">
      <div className="flex items-start justify-between gap-3">
        <span className="shrink-0 text-[11px] font-medium tracking-wide text-muted-foreground uppercase">{label}</span>
        <span className={cn("min-w-0 text-right break-words text-foreground", mono ? "font-mono text-xs" : "text-sm")}>
          {value}
        </span>
      </div>
      {detail ? <div className="mt-1 w-full">{detail}</div> : null}
    </div>
  );
}

export function CodeChip({ children }: { children: ReactNode }) {
  return (
    <code className="inline-block max-w-full truncate rounded bg-muted px-1.5 py-0.5 align-middle font-mono text-[11px] text-foreground">
      {children}
    </code>
  );
}
