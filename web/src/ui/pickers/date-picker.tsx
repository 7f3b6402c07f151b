// A date field: shows the chosen day in the interface language, opens a
// month panel to choose another (days outside `min` ... `max` disabled) and
// reports days as yyyy-MM-dd local dates, or "" when cleared.
import { format } from "date-fns";
import { CalendarDays } from "lucide-react";
import { useRef, useState, type RefObject } from "react";
import { useTranslation } from "react-i18next";

import { cn } from "../../lib/cn";
import { dateLocale } from "../../lib/date-locale";
import { SmallXButton } from "../blocks/small-x-button";
import { field, fieldError } from "../design/recipes";
import { FloatingPanel } from "../layers/floating-panel";
import { datePanelPosition } from "../layers/placement";
import { useDismissLayer } from "../layers/use-popup-layer";
import { isOutsideRange, isoDay, parseIsoDay, sameDay } from "./calendar-math";
import { MonthGrid } from "./month-grid";

export type DatePickerProps = {
  value: string;
  onChange: (value: string) => void;
  min?: string;
  max?: string;
  placeholder?: string;
  disabled?: boolean;
  className?: string;
  id?: string;
  clearable?: boolean;
  displayFormat?: string;
  invalid?: boolean;
};

const RANGE_FORMAT = "MMM d, yyyy";

export function DatePicker({
  value,
  onChange,
  min,
  max,
  placeholder,
  disabled = false,
  className,
  id,
  clearable = true,
  displayFormat = "MMM d, yyyy",
  invalid = false,
}: DatePickerProps) {
  const { t } = useTranslation("common");
  const [open, setOpen] = useState(false);
  const fieldRef = useRef<HTMLDivElement | null>(null);
  const chosen = parseIsoDay(value);
  const locale = dateLocale();
  const shownText = chosen ? format(chosen, displayFormat, { locale }) : (placeholder ?? t("selectDatePlaceholder"));

  return (
    <div
      ref={fieldRef}
      className={cn(field, "relative pr-1 focus-within:ring-2 focus-within:ring-primary/50", invalid && fieldError, disabled && "pointer-events-none opacity-50", className)}
    >
      <button
        id={id}
        type="button"
        disabled={disabled}
        aria-haspopup="dialog"
        aria-expanded={open}
        aria-invalid={invalid || undefined}
        className="flex h-full min-w-0 flex-1 items-center gap-2 text-left outline-none"
        onClick={() => setOpen((v) => !v)}
      >
        <CalendarDays aria-hidden="true" className="h-4 w-4 shrink-0 text-muted-foreground" />
        <span className={cn("truncate", !chosen && "text-muted-foreground")}>{shownText}</span>
      </button>
      {clearable && chosen && !disabled ? (
        <SmallXButton label={t("clear")} title={t("clear")} onClick={() => onChange("")} />
      ) : null}
      {open ? (
        <DatePanel
          anchorRef={fieldRef}
          chosen={chosen}
          min={parseIsoDay(min)}
          max={parseIsoDay(max)}
          onPick={(day) => {
            onChange(isoDay(day));
            setOpen(false);
          }}
          onClose={() => setOpen(false)}
        />
      ) : null}
    </div>
  );
}

function DatePanel({
  anchorRef,
  chosen,
  min,
  max,
  onPick,
  onClose,
}: {
  anchorRef: RefObject<HTMLDivElement | null>;
  chosen: Date | null;
  min: Date | null;
  max: Date | null;
  onPick: (day: Date) => void;
  onClose: () => void;
}) {
  const { t } = useTranslation("common");
  const today = new Date();
  const start = chosen ?? min ?? today;
  const [shown, setShown] = useState({ year: start.getFullYear(), month: start.getMonth() });
  const panelRef = useRef<HTMLDivElement | null>(null);
  // Opened on a field the dialog has just scrolled into view: that scroll's
  // event arrives after the panel opened and must not close it.
  useDismissLayer(true, [anchorRef, panelRef], onClose, { anchor: anchorRef });
  const locale = dateLocale();
  const bounds = [
    min ? `${t("dateFrom")} ${format(min, RANGE_FORMAT, { locale })}` : null,
    max ? `${t("dateUntil")} ${format(max, RANGE_FORMAT, { locale })}` : null,
  ].filter(Boolean);

  return (
    <FloatingPanel
      anchorRef={anchorRef}
      panelRef={panelRef}
      role="dialog"
      prepare={(anchor) => ({ minWidth: Math.max(anchor.width, 280) })}
      place={datePanelPosition}
      className="rounded-2xl"
    >
      <MonthGrid
        kind="days"
        className="w-full"
        year={shown.year}
        month={shown.month}
        onShownChange={(year, month) => setShown({ year, month })}
        today={today}
        isSelected={(d) => sameDay(d, chosen)}
        isDisabled={(d) => isOutsideRange(d, min, max)}
        onPick={onPick}
      />
      {bounds.length > 0 ? (
        <p className="border-t border-border px-2 pt-1.5 pb-1 text-[11px] text-muted-foreground">{bounds.join(" · ")}</p>
      ) : null}
    </FloatingPanel>
  );
}
