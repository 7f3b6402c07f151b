// The month panel shared by the day and week pickers and the date field: the
// header with the full month name and the year, the weekday heads (Monday
// first) and the days, with dashed blanks before the 1st. In week mode each
// row is one button.
import { addDays, format } from "date-fns";
import { useTranslation } from "react-i18next";

import { cn } from "../../lib/cn";
import { dateLocale } from "../../lib/date-locale";
import { monthRows, rowMonday, sameDay, shiftMonth, type MonthCell } from "./calendar-math";
import { MONTH_KEYS, WEEKDAY_KEYS } from "./calendar-texts";
import { cellClass, PanelHeader } from "./panel-parts";

export type MonthGridProps = {
  year: number;
  month: number;
  onShownChange: (year: number, month: number) => void;
  today: Date;
  className?: string;
} & (
  | { kind: "days"; isSelected: (day: Date) => boolean; isDisabled: (day: Date) => boolean; onPick: (day: Date) => void }
  | {
      kind: "weeks";
      isSelected: (monday: Date) => boolean;
      isDisabled: (monday: Date) => boolean;
      onPick: (monday: Date) => void;
    }
);

export function MonthGrid(props: MonthGridProps) {
  const { t } = useTranslation("common");
  const { year, month, onShownChange, today, className } = props;
  const rows = monthRows(year, month);
  const go = (by: number) => {
    const next = shiftMonth(year, month, by);
    onShownChange(next.year, next.month);
  };
  const label = `${t(MONTH_KEYS[month]!)} ${year}`;

  return (
    <div className={cn("w-[300px] p-1", className)}>
      <PanelHeader
        title={label}
        onPrev={() => go(-1)}
        onNext={() => go(1)}
        prevLabel={t("previousMonth")}
        nextLabel={t("nextMonth")}
      />
      <div className="grid grid-cols-7 gap-1 px-1 pb-1 text-center text-[11px] font-medium text-muted-foreground" aria-hidden="true">
        {WEEKDAY_KEYS.map((k) => (
          <span key={k}>{t(k)}</span>
        ))}
      </div>
      <div role={props.kind === "days" ? "grid" : "group"} aria-label={label} className="flex flex-col gap-1 px-1 pb-1">
        {rows.map((row, r) =>
          props.kind === "weeks" ? (
            <WeekRow key={r} row={row} {...props} />
          ) : (
            <div key={r} role="row" className="grid grid-cols-7 gap-1">
              {padRow(row).map((cell, c) => (
                <DayCell
                  key={c}
                  cell={cell}
                  today={today}
                  isSelected={props.isSelected}
                  isDisabled={props.isDisabled}
                  onPick={props.onPick}
                />
              ))}
            </div>
          ),
        )}
      </div>
    </div>
  );
}

function weekLabel(monday: Date): string {
  const locale = dateLocale();
  return `${format(monday, "MMM d", { locale })} – ${format(addDays(monday, 6), "MMM d, yyyy", { locale })}`;
}

function padRow(row: MonthCell[]): (MonthCell | null)[] {
  return [...row, ...Array.from({ length: 7 - row.length }, () => null)];
}

function DayCell({
  cell,
  today,
  isSelected,
  isDisabled,
  onPick,
}: {
  cell: MonthCell | null;
  today: Date;
  isSelected: (d: Date) => boolean;
  isDisabled: (d: Date) => boolean;
  onPick: (d: Date) => void;
}) {
  if (!cell) return <span role="gridcell" />;
  if (cell.kind === "blank") {
    return <span role="gridcell" data-blank="" className="h-8 rounded-md border border-dashed border-border/60" />;
  }
  const disabled = isDisabled(cell.date);
  const selected = isSelected(cell.date);
  const isToday = sameDay(cell.date, today);
  return (
    <button
      type="button"
      role="gridcell"
      aria-selected={selected}
      aria-current={isToday ? "date" : undefined}
      disabled={disabled}
      data-today={isToday || undefined}
      className={cn(cellClass({ selected, today: isToday, disabled }), "h-8")}
      onClick={() => onPick(cell.date)}
    >
      {cell.date.getDate()}
    </button>
  );
}

function WeekRow({
  row,
  today,
  isSelected,
  isDisabled,
  onPick,
}: {
  row: MonthCell[];
  today: Date;
  isSelected: (monday: Date) => boolean;
  isDisabled: (monday: Date) => boolean;
  onPick: (monday: Date) => void;
}) {
  const monday = rowMonday(row);
  if (!monday) return null;
  const disabled = isDisabled(monday);
  const selected = isSelected(monday);
  return (
    <button
      type="button"
      aria-label={weekLabel(monday)}
      aria-pressed={selected}
      disabled={disabled}
      className={cn(
        "grid grid-cols-7 gap-1 rounded-md transition-colors",
        disabled ? "cursor-not-allowed opacity-40" : "hover:bg-muted",
        selected && "bg-primary/15 ring-1 ring-primary ring-inset",
      )}
      onClick={() => onPick(monday)}
    >
      {padRow(row).map((cell, c) => {
        if (!cell) return <span key={c} />;
        if (cell.kind === "blank") return <span key={c} data-blank="" className="h-8 rounded-md border border-dashed border-border/60" />;
        const isToday = sameDay(cell.date, today);
        return (
          <span
            key={c}
            aria-hidden="true"
            data-today={isToday || undefined}
            className={cn("inline-flex h-8 items-center justify-center rounded-md text-sm tabular-nums", isToday && "ring-1 ring-primary ring-inset")}
          >
            {cell.date.getDate()}
          </span>
        );
      })}
    </button>
  );
}
