// Small pieces the team tab's cards share: a tooltip with a title and a
// body, a coloured badge, the muted dot between facts, and the progress
// bar coloured by the progress rule.
import type { ReactNode } from "react";

import { Tooltip } from "../../../ui/blocks/tooltip";
import { cn } from "../../../lib/cn";
import type { ProgressTone } from "./capacity-model";
import { ProgressTrack } from "../../../ui/blocks/progress-track";

export function Tip({ title, body, children }: { title: ReactNode; body?: ReactNode; children: ReactNode }) {
  return (
    <Tooltip
      variant="rich"
      maxWidth={300}
      content={
        <span className="flex flex-col gap-1">
          <span className="font-semibold">{title}</span>
          {body ? <span className="text-muted-foreground">{body}</span> : null}
        </span>
      }
    >
      {children}
    </Tooltip>
  );
}

const BADGE_TONE: Record<string, string> = {
  amber: "bg-amber/15 text-amber",
  terracotta: "bg-terracotta/15 text-terracotta",
  plum: "bg-plum/15 text-plum",
  teal: "bg-teal/15 text-teal",
  primary: "bg-primary/15 text-primary",
  slate: "bg-slate/15 text-slate",
};

export function Badge({ tone = "slate", children, className }: { tone?: string; children: ReactNode; className?: string }) {
  return (
    <span className={cn("inline-flex items-center gap-1 rounded-full px-2 py-0.5 text-[11px] font-medium whitespace-nowrap", BADGE_TONE[tone] ?? BADGE_TONE.slate, className)}>
      {children}
    </span>
  );
}

export function DotSeparator() {
  return (
    <span aria-hidden className="text-muted-foreground/60">
      ·
    </span>
  );
}

const BAR_FILL: Record<ProgressTone, string> = {
  terracotta: "bg-terracotta",
  amber: "bg-amber",
  slate: "bg-slate/60",
  primary: "bg-primary",
};

export function ProgressLine({ percent, tone }: { percent: number; tone: ProgressTone }) {
  const width = Math.min(100, Math.max(0, percent));
  return <ProgressTrack percent={width} valueNow={Math.round(width)} className="h-3" fillClassName={cn("transition-[width]", BAR_FILL[tone])} />;
}

export function InitialsBadge({ initials, className }: { initials: string; className?: string }) {
  return (
    <span aria-hidden className={cn("inline-flex h-8 w-8 shrink-0 items-center justify-center rounded-full bg-primary/15 text-xs font-semibold text-primary", className)}>
      {initials}
    </span>
  );
}
