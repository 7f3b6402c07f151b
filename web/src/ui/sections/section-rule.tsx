// A small upper-case caption followed by a hairline to the right edge, with
// an optional meta text and an optional action at the end: the heads of the
// sections of a long panel.
import type { ReactNode } from "react";

export type SectionRuleProps = { label: string; meta?: ReactNode; action?: ReactNode; id?: string };

export function SectionRule({ label, meta, action, id }: SectionRuleProps) {
  return (
    <div className="flex items-center gap-3">
      <h3 id={id} className="shrink-0 text-[11px] font-semibold tracking-wide whitespace-nowrap text-muted-foreground uppercase">
        {label}
      </h3>
      <span aria-hidden="true" className="h-px min-w-4 flex-1 bg-border" />
      {meta ? <span className="shrink-0 text-xs whitespace-nowrap text-muted-foreground">{meta}</span> : null}
      {action ? <span className="flex shrink-0 items-center gap-2">{action}</span> : null}
    </div>
  );
}
