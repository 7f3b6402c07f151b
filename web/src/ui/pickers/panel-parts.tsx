// Pieces shared by the calendar panels: the header with its previous and next
// buttons, and the look of one choosable cell.
import { ChevronLeft, ChevronRight } from "lucide-react";
import type { ReactNode } from "react";

import { cn } from "../../lib/cn";
import { focusRing } from "../design/recipes";

export type PanelHeaderProps = {
  title: ReactNode;
  onPrev: () => void;
  onNext: () => void;
  prevLabel: string;
  nextLabel: string;
  prevDisabled?: boolean;
  nextDisabled?: boolean;
};

const navButton = cn(
  focusRing,
  "inline-flex h-7 w-7 items-center justify-center rounded-md text-muted-foreground hover:bg-muted hover:text-foreground disabled:pointer-events-none disabled:opacity-40",
);

export function PanelHeader({ title, onPrev, onNext, prevLabel, nextLabel, prevDisabled, nextDisabled }: PanelHeaderProps) {
  return (
    <div className="mb-2 flex items-center justify-between gap-2 px-1 pt-1">
      <button type="button" className={navButton} aria-label={prevLabel} onClick={onPrev} disabled={prevDisabled}>
        <ChevronLeft aria-hidden="true" className="h-4 w-4" />
      </button>
      <div className="text-sm font-semibold text-foreground" aria-live="polite">
        {title}
      </div>
      <button type="button" className={navButton} aria-label={nextLabel} onClick={onNext} disabled={nextDisabled}>
        <ChevronRight aria-hidden="true" className="h-4 w-4" />
      </button>
    </div>
  );
}

export type CellState = { selected: boolean; today?: boolean; disabled: boolean };

export function cellClass({ selected, today, disabled }: CellState): string {
  return cn(
    focusRing,
    "inline-flex items-center justify-center rounded-md text-sm tabular-nums transition-colors",
    disabled ? "cursor-not-allowed text-muted-foreground/40" : "text-foreground hover:bg-muted",
    today && !disabled && !selected && "ring-1 ring-primary ring-inset",
    selected && "bg-primary text-primary-foreground hover:bg-primary/90",
  );
}
