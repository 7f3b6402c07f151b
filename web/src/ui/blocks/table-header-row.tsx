// The muted band above a table's rows with upper-case captions.
import type { ReactNode } from "react";

import { cn } from "../../lib/cn";

export type TableHeaderRowProps = {
  className?: string;
  size?: "default" | "compact";
  children?: ReactNode;
  "data-tour"?: string;
};

export function TableHeaderRow({ className, size = "default", children, "data-tour": dataTour }: TableHeaderRowProps) {
  return (
    <div
      role="row"
      data-tour={dataTour}
      className={cn(
        "flex items-center gap-3 border-b border-border bg-muted px-5 text-[10px] font-semibold tracking-wide whitespace-nowrap text-muted-foreground uppercase",
        size === "compact" ? "py-1.5" : "py-2.5",
        className,
      )}
    >
      {children}
    </div>
  );
}
