// Small widgets of the profit screens: the icon tile, the month highlight
// card, legend swatches, a tinted pill, a section label and the titled panel.
import type { LucideIcon } from "lucide-react";
import type { ReactNode } from "react";

import { cn } from "../../lib/cn";
import { card } from "../../ui/design/recipes";
import { wash } from "./profit-colors";

const SUB_TONE = { positive: "text-productive", negative: "text-break", muted: "text-muted-foreground" } as const;

// An icon in its colour on a square of that colour's wash; round on the cards.
export function IconTile({ icon: Icon, color, round = false }: { icon: LucideIcon; color: string; round?: boolean }) {
  return (
    <span
      aria-hidden="true"
      className={cn("inline-flex h-10 w-10 shrink-0 items-center justify-center", round ? "rounded-full" : "rounded-md")}
      style={{ color, background: wash(color) }}
    >
      <Icon className="h-5 w-5" />
    </span>
  );
}

export type MonthHighlightCardProps = {
  icon: LucideIcon;
  color: string;
  label: ReactNode;
  value: ReactNode;
  sub: ReactNode;
  subTone: keyof typeof SUB_TONE;
};

export function MonthHighlightCard({ icon, color, label, value, sub, subTone }: MonthHighlightCardProps) {
  return (
    <div className={cn(card, "flex min-w-0 items-center gap-3 p-4")}>
      <IconTile icon={icon} color={color} round />
      <div className="min-w-0 flex-1">
        <p className="text-xs text-muted-foreground">{label}</p>
        <p className="truncate text-lg font-bold text-foreground">{value}</p>
        <p className={cn("truncate text-xs", SUB_TONE[subTone])}>{sub}</p>
      </div>
    </div>
  );
}

export function LegendSwatch({ color, label, dashed = false }: { color: string; label: ReactNode; dashed?: boolean }) {
  return (
    <span className="inline-flex items-center gap-1.5 text-xs text-muted-foreground">
      {dashed ? (
        <span aria-hidden="true" className="inline-block w-3.5 border-t-2 border-dashed" style={{ borderColor: color }} />
      ) : (
        <span aria-hidden="true" className="inline-block h-2.5 w-2.5 rounded-sm" style={{ background: color }} />
      )}
      {label}
    </span>
  );
}

export function TintedPill({ color, children }: { color: string; children: ReactNode }) {
  return (
    <span
      className="inline-flex shrink-0 items-center gap-1 rounded-full px-2 py-0.5 text-[11px] font-medium"
      style={{ color, background: wash(color) }}
    >
      {children}
    </span>
  );
}

export function SectionLabel({ children }: { children: ReactNode }) {
  return <h3 className="mb-2 text-[11px] font-semibold uppercase tracking-wide text-muted-foreground">{children}</h3>;
}

export type ProfitPanelProps = { title: ReactNode; aside?: ReactNode; children: ReactNode; className?: string; "data-tour"?: string };

export function ProfitPanel({ title, aside, children, className, "data-tour": dataTour }: ProfitPanelProps) {
  return (
    <section data-tour={dataTour} aria-label={typeof title === "string" ? title : undefined} className={cn(card, "flex min-w-0 flex-col", className)}>
      <div className="flex flex-wrap items-center justify-between gap-x-4 gap-y-1 border-b border-border px-4 py-3">
        <h2 className="text-sm font-semibold text-foreground">{title}</h2>
        {aside ? <div className="flex flex-wrap items-center gap-3">{aside}</div> : null}
      </div>
      <div className="flex min-w-0 flex-1 flex-col p-4">{children}</div>
    </section>
  );
}
