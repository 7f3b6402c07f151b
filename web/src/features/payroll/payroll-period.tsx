// The period control of the payroll header: a month back, the month (a
// picker of past months) and a month forward, never past this month.
import { addMonths, format, startOfMonth } from "date-fns";
import { Calendar, ChevronLeft, ChevronRight } from "lucide-react";
import { useRef, useState } from "react";
import { useTranslation } from "react-i18next";

import { dateLocale } from "../../lib/date-locale";
import { MonthPicker } from "../../ui/pickers/month-picker";
import { Popover } from "../../ui/pickers/popover";

export function canMoveForward(period: Date, today = new Date()): boolean {
  return period.getTime() < startOfMonth(today).getTime();
}

export function PayrollPeriod({ period, onChange }: { period: Date; onChange: (next: Date) => void }) {
  const { t } = useTranslation("payroll");
  const anchor = useRef<HTMLButtonElement | null>(null);
  const [open, setOpen] = useState(false);
  const button = "inline-flex h-8 items-center justify-center rounded-md border border-border bg-card px-2 text-sm hover:bg-muted disabled:opacity-40";
  const forward = canMoveForward(period);
  return (
    <div className="flex items-center gap-1" data-tour="payroll-period">
      <button type="button" className={button} aria-label={t("previousMonth")} onClick={() => onChange(addMonths(period, -1))}>
        <ChevronLeft className="size-4" aria-hidden="true" />
      </button>
      <button ref={anchor} type="button" className={`${button} gap-2 px-3`} data-testid="payroll-period-button" onClick={() => setOpen((o) => !o)}>
        <Calendar className="size-4" aria-hidden="true" />
        {format(period, "MMMM yyyy", { locale: dateLocale() })}
      </button>
      <Popover open={open} onClose={() => setOpen(false)} anchorRef={anchor}>
        <MonthPicker
          value={period}
          onChange={(date) => {
            onChange(startOfMonth(date));
            setOpen(false);
          }}
          onClose={() => setOpen(false)}
        />
      </Popover>
      <button
        type="button"
        className={button}
        aria-label={t("nextMonth")}
        disabled={!forward}
        onClick={() => {
          const next = addMonths(period, 1);
          onChange(next.getTime() > startOfMonth(new Date()).getTime() ? startOfMonth(new Date()) : next);
        }}
      >
        <ChevronRight className="size-4" aria-hidden="true" />
      </button>
    </div>
  );
}
