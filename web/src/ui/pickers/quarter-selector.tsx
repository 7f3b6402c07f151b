// Quarters and the full year as one segmented control, with an optional menu
// of the chosen quarter's three months.
import { Check, ChevronDown } from "lucide-react";

import { useTranslation } from "react-i18next";

import { cn } from "../../lib/cn";
import { focusRing, segmentedActive, segmentedOption, segmentedTrack } from "../design/recipes";
import { MenuButton } from "../layers/menu-button";
import { MONTH_MENU_KEYS } from "./calendar-texts";

export type Quarter = "Q1" | "Q2" | "Q3" | "Q4" | "full";

const SEGMENTS: readonly Quarter[] = ["Q1", "Q2", "Q3", "Q4", "full"];

// Months (1 ... 12) of a quarter.
export function monthsOfQuarter(quarter: Exclude<Quarter, "full">): [number, number, number] {
  const first = (Number(quarter.slice(1)) - 1) * 3 + 1;
  return [first, first + 1, first + 2];
}

export type QuarterSelectorProps = {
  quarter: Quarter;
  onQuarterChange: (quarter: Quarter) => void;
  showMonth?: boolean;
  month?: number | null;
  onMonthChange?: (month: number | null) => void;
  className?: string;
  "data-tour"?: string;
};

export function QuarterSelector({
  quarter,
  onQuarterChange,
  showMonth = false,
  month = null,
  onMonthChange,
  className,
  "data-tour": dataTour,
}: QuarterSelectorProps) {
  const { t } = useTranslation("common");
  const choose = (q: Quarter) => {
    onQuarterChange(q);
    onMonthChange?.(null);
  };
  return (
    <div className={cn("inline-flex items-center gap-2", className)} data-tour={dataTour}>
      <div role="radiogroup" className={segmentedTrack}>
        {SEGMENTS.map((q) => {
          const chosen = q === "full" ? quarter === "full" : quarter === q && month == null;
          return (
            <button
              key={q}
              type="button"
              role="radio"
              aria-checked={chosen}
              className={cn(segmentedOption, focusRing, chosen && segmentedActive)}
              onClick={() => choose(q)}
            >
              {q === "full" ? t("fullYear") : q}
            </button>
          );
        })}
      </div>
      {showMonth && onMonthChange && quarter !== "full" ? (
        <>
          <span aria-hidden="true" className="h-5 w-px bg-border" />
          <MonthMenu quarter={quarter} month={month} onMonthChange={onMonthChange} />
        </>
      ) : null}
    </div>
  );
}

function MonthMenu({
  quarter,
  month,
  onMonthChange,
}: {
  quarter: Exclude<Quarter, "full">;
  month: number | null;
  onMonthChange: (month: number | null) => void;
}) {
  const { t } = useTranslation("common");
  const label = month ? t(MONTH_MENU_KEYS[month - 1]!) : t("monthLabel");
  const entries: (number | null)[] = [null, ...monthsOfQuarter(quarter)];

  return (
    <MenuButton
      trigger={(open) => (
        <>
          {label}
          <ChevronDown aria-hidden="true" className={cn("h-3.5 w-3.5 transition-transform", open && "rotate-180")} />
        </>
      )}
      className={cn(segmentedTrack, focusRing, "items-center gap-1.5 px-3 text-xs font-medium", month ? "text-foreground" : "text-muted-foreground")}
      prepare={() => ({ minWidth: 140 })}
      place={(anchor, size, vp) => ({
        top: anchor.bottom + 4,
        left: Math.max(8, Math.min(anchor.left, vp.width - 8 - size.width)),
      })}
    >
      {(close) =>
        entries.map((m) => {
          const chosen = m === month;
          return (
            <button
              key={m ?? "none"}
              type="button"
              role="menuitemradio"
              aria-checked={chosen}
              className="flex w-full items-center justify-between gap-3 rounded-md px-2.5 py-1.5 text-left text-sm text-foreground hover:bg-muted"
              onClick={() => {
                onMonthChange(m);
                close();
              }}
            >
              {m ? t(MONTH_MENU_KEYS[m - 1]!) : t("monthLabel")}
              {chosen ? <Check aria-hidden="true" className="h-3.5 w-3.5 text-primary" /> : null}
            </button>
          );
        })
      }
    </MenuButton>
  );
}
