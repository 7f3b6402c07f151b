// A year's periods as a grid of cells under a header that steps the year;
// choosing a cell reports it for the year shown and closes the panel.
import { useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { cn } from "../../lib/cn";
import { cellClass, PanelHeader } from "./panel-parts";

export type YearPagedCell<P> = {
  period: P;
  key: string | number;
  content: (selected: boolean) => ReactNode;
};

export type YearPagedGridProps<P> = {
  startYear: number;
  cells: readonly YearPagedCell<P>[];
  isSelected: (year: number, period: P) => boolean;
  isDisabled: (year: number, period: P) => boolean;
  onChoose: (year: number, period: P) => void;
  onClose: () => void;
  gridClassName: string;
  cellClassName: string;
  className?: string;
};

export function YearPagedGrid<P>(props: YearPagedGridProps<P>) {
  const { t } = useTranslation("common");
  const [year, setYear] = useState(props.startYear);
  return (
    <div className={cn("w-[280px] p-1", props.className)}>
      <PanelHeader
        title={<span className="tabular-nums">{year}</span>}
        onPrev={() => setYear(year - 1)}
        onNext={() => setYear(year + 1)}
        prevLabel={t("previousYear")}
        nextLabel={t("nextYear")}
      />
      <div className={cn("grid gap-1 p-1", props.gridClassName)}>
        {props.cells.map((cell) => {
          const disabled = props.isDisabled(year, cell.period);
          const selected = props.isSelected(year, cell.period);
          return (
            <button
              key={cell.key}
              type="button"
              aria-pressed={selected}
              disabled={disabled}
              className={cn(cellClass({ selected, disabled }), props.cellClassName)}
              onClick={() => {
                props.onChoose(year, cell.period);
                props.onClose();
              }}
            >
              {cell.content(selected)}
            </button>
          );
        })}
      </div>
    </div>
  );
}
