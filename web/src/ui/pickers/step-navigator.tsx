// Previous and next around a button that shows the current span and opens
// its picker in a popover.
import { CalendarDays, ChevronLeft, ChevronRight } from "lucide-react";
import { useRef, useState, type ReactNode } from "react";

import { iconButtonLarge } from "../design/recipes";
import { Popover } from "./popover";

export type StepNavigatorProps = {
  previousLabel: string;
  nextLabel: string;
  onPrevious: () => void;
  onNext: () => void;
  previousDisabled?: boolean;
  nextDisabled?: boolean;
  className: string;
  triggerClassName: string;
  children: ReactNode;
  picker: (close: () => void) => ReactNode;
  "data-tour"?: string;
};

export function StepNavigator({
  previousLabel,
  nextLabel,
  onPrevious,
  onNext,
  previousDisabled = false,
  nextDisabled = false,
  className,
  triggerClassName,
  children,
  picker,
  "data-tour": dataTour,
}: StepNavigatorProps) {
  const [open, setOpen] = useState(false);
  const anchorRef = useRef<HTMLButtonElement | null>(null);
  const close = () => setOpen(false);
  return (
    <div className={className} data-tour={dataTour}>
      <button type="button" className={iconButtonLarge} aria-label={previousLabel} disabled={previousDisabled} onClick={onPrevious}>
        <ChevronLeft aria-hidden="true" className="h-4 w-4" />
      </button>
      <button
        ref={anchorRef}
        type="button"
        aria-haspopup="dialog"
        aria-expanded={open}
        className={triggerClassName}
        onClick={() => setOpen((v) => !v)}
      >
        <CalendarDays aria-hidden="true" className="h-4 w-4 text-muted-foreground" />
        {children}
      </button>
      <button type="button" className={iconButtonLarge} aria-label={nextLabel} disabled={nextDisabled} onClick={onNext}>
        <ChevronRight aria-hidden="true" className="h-4 w-4" />
      </button>
      <Popover open={open} onClose={close} anchorRef={anchorRef}>
        {picker(close)}
      </Popover>
    </div>
  );
}
