// Previous, a label that opens the day, week or month picker, and next.
import { addDays, format } from "date-fns";
import { ChevronLeft, ChevronRight } from "lucide-react";
import { useRef, useState } from "react";
import { useTranslation } from "react-i18next";

import { mondayOf } from "../../../domains/shifts/shift-time";
import { dateLocale } from "../../../lib/date-locale";
import { buttonSecondary } from "../../../ui/design/recipes";
import { DayPicker } from "../../../ui/pickers/day-picker";
import { MonthPicker } from "../../../ui/pickers/month-picker";
import { Popover } from "../../../ui/pickers/popover";
import { WeekPicker } from "../../../ui/pickers/week-picker";

export type NavigatorMode = "day" | "week" | "month";

export function navigatorLabel(mode: NavigatorMode, date: Date): string {
  const locale = dateLocale();
  if (mode === "month") return format(date, "LLLL yyyy", { locale });
  if (mode === "day") return format(date, "EEEE, MMMM d, yyyy", { locale });
  const sunday = addDays(mondayOf(date), 6);
  const sameMonth = format(date, "yyyy-MM") === format(sunday, "yyyy-MM");
  return `${format(date, "MMM d", { locale })} - ${format(sunday, sameMonth ? "d, yyyy" : "MMM d, yyyy", { locale })}`;
}

export type ShiftDateNavigatorProps = {
  mode: NavigatorMode;
  currentDate: Date;
  onNavigate: (direction: "prev" | "next") => void;
  onDateChange: (date: Date) => void;
  "data-tour"?: string;
};

export function ShiftDateNavigator({ mode, currentDate, onNavigate, onDateChange, "data-tour": tour }: ShiftDateNavigatorProps) {
  const { t } = useTranslation("shifts");
  const [open, setOpen] = useState(false);
  const anchor = useRef<HTMLButtonElement | null>(null);
  const Picker = mode === "day" ? DayPicker : mode === "week" ? WeekPicker : MonthPicker;
  const pick = (date: Date) => {
    onDateChange(date);
    setOpen(false);
  };
  return (
    <div data-tour={tour} className="flex shrink-0 items-center gap-1">
      <button type="button" aria-label={t("previousPeriod")} className={buttonSecondary + " h-8 px-2"} onClick={() => onNavigate("prev")}>
        <ChevronLeft aria-hidden="true" className="h-4 w-4" />
      </button>
      <button ref={anchor} type="button" data-testid="shift-period-label" className={buttonSecondary + " h-8 min-w-36 px-3 text-sm"} aria-expanded={open} onClick={() => setOpen((v) => !v)}>
        {navigatorLabel(mode, currentDate)}
      </button>
      <button type="button" aria-label={t("nextPeriod")} className={buttonSecondary + " h-8 px-2"} onClick={() => onNavigate("next")}>
        <ChevronRight aria-hidden="true" className="h-4 w-4" />
      </button>
      <Popover open={open} onClose={() => setOpen(false)} anchorRef={anchor}>
        <Picker value={currentDate} mode="any" onChange={pick} onClose={() => setOpen(false)} />
      </Popover>
    </div>
  );
}
