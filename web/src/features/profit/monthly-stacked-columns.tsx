// Columns of the months' stacked amounts, each with its total above and the
// month below, and a hover card that breaks the month down.
import { useTranslation } from "react-i18next";

import { ChartPlaceholder } from "../../ui/blocks/chart-placeholder";
import { segmentShares, stackedColumns, type ColumnInput, type ColumnShape } from "./chart-geometry";
import { figures } from "./profit-colors";
import { HoverCard } from "./hover-card";

const HEIGHT = 220;

export type MonthlyStackedColumnsProps = { data: readonly ColumnInput[]; formatShort: (value: number) => string };

export function MonthlyStackedColumns({ data, formatShort }: MonthlyStackedColumnsProps) {
  const { t } = useTranslation("profit");
  if (data.length === 0) return <ChartPlaceholder title={t("chartNoData")} heightClass="h-[220px]" />;
  const shapes = stackedColumns(data);
  return (
    <div className="flex items-end justify-around gap-1.5" style={{ height: HEIGHT }}>
      {shapes.map((shape, i) => (
        <HoverCard key={`${shape.month}-${i}`} block width={240} className="flex h-full min-w-0 max-w-14 flex-1 flex-col items-center justify-end" content={<ColumnCard shape={shape} formatShort={formatShort} />}>
          <span className={`mb-1 text-[10px] text-muted-foreground ${figures}`}>{formatShort(shape.total)}</span>
          <div className="flex min-h-0 w-full flex-1 flex-col justify-end">
            <div data-column="" className="flex w-full flex-col-reverse overflow-hidden rounded-t" style={{ height: `${shape.height * 100}%` }}>
              {shape.parts.map((p) => (
                <span key={p.segment.name} style={{ height: `${p.part * 100}%`, background: p.segment.color }} />
              ))}
            </div>
          </div>
          <span className="mt-1 truncate text-[11px] text-muted-foreground">{shape.month}</span>
        </HoverCard>
      ))}
    </div>
  );
}

function ColumnCard({ shape, formatShort }: { shape: ColumnShape; formatShort: (value: number) => string }) {
  const { t } = useTranslation("profit");
  const segments = shape.parts.map((p) => p.segment);
  return (
    <div className="flex flex-col gap-1.5">
      <div className="flex items-center justify-between gap-2 font-semibold">
        <span>{shape.month}</span>
        <span className={figures}>{formatShort(shape.total)}</span>
      </div>
      {segments.length === 0 ? (
        <p className="text-muted-foreground">{t("noRevenueThisMonth")}</p>
      ) : (
        <ul className="flex flex-col gap-1 border-t border-border pt-1.5">
          {segmentShares(segments).map(({ segment, percent }) => (
            <li key={segment.name} className="flex items-center gap-2">
              <span aria-hidden="true" className="h-2.5 w-2.5 shrink-0 rounded-sm" style={{ background: segment.color }} />
              <span className="min-w-0 flex-1 truncate">{segment.name}</span>
              <span className={`text-muted-foreground ${figures}`}>{percent}%</span>
              <span className={figures}>{formatShort(segment.amount)}</span>
            </li>
          ))}
        </ul>
      )}
    </div>
  );
}
