// A small chip in one of the clients area's tones, with an optional dot:
// the priorities, statuses and kinds of the support tab and the service
// billing. An unknown tone is slate.
import { cn } from "../../../lib/cn";

export type Tone = "sage" | "teal" | "dusty" | "plum" | "rose" | "amber" | "terracotta" | "slate";

// Spelled out whole so the style build keeps every one.
const TONE_CLASSES: Record<Tone, { chip: string; dot: string }> = {
  sage: { chip: "border-sage/40 bg-sage/15 text-sage", dot: "bg-sage" },
  teal: { chip: "border-teal/40 bg-teal/15 text-teal", dot: "bg-teal" },
  dusty: { chip: "border-dusty/40 bg-dusty/15 text-dusty", dot: "bg-dusty" },
  plum: { chip: "border-plum/40 bg-plum/15 text-plum", dot: "bg-plum" },
  rose: { chip: "border-rose/40 bg-rose/15 text-rose", dot: "bg-rose" },
  amber: { chip: "border-amber/40 bg-amber/15 text-amber", dot: "bg-amber" },
  terracotta: { chip: "border-terracotta/40 bg-terracotta/15 text-terracotta", dot: "bg-terracotta" },
  slate: { chip: "border-slate/40 bg-slate/15 text-slate", dot: "bg-slate" },
};

export type ToneBadgeProps = { tone: Tone | string; label: string; size?: "sm" | "xs"; withDot?: boolean; className?: string };

export function ToneBadge({ tone, label, size = "sm", withDot = true, className }: ToneBadgeProps) {
  const classes = TONE_CLASSES[tone as Tone] ?? TONE_CLASSES.slate;
  return (
    <span
      className={cn(
        "inline-flex max-w-full min-w-0 items-center gap-1.5 rounded border font-semibold whitespace-nowrap",
        size === "xs" ? "px-1.5 py-px text-[10px]" : "px-2 py-0.5 text-xs",
        classes.chip,
        className,
      )}
    >
      {withDot ? <span aria-hidden="true" className={cn("h-1.5 w-1.5 shrink-0 rounded-full", classes.dot)} /> : null}
      <span className="min-w-0 truncate">{label}</span>
    </span>
  );
}
