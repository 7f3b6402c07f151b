// The dashboard charts' legend: a swatch per series and its name. The
// library's own legend names each swatch in English ("… legend icon"); here
// the swatch is decoration and the series name, already translated, is the
// whole text.
import type { LegendPayload } from "recharts";

export type ChartLegendProps = { payload?: readonly LegendPayload[] };

export function ChartLegend({ payload = [] }: ChartLegendProps) {
  return (
    <ul className="flex flex-wrap items-center justify-center gap-x-4 gap-y-1 pt-2 text-xs text-muted-foreground">
      {payload.map((entry, i) => (
        <li key={`${String(entry.value)}-${i}`} className="inline-flex items-center gap-1.5">
          <span aria-hidden="true" className="inline-block h-0.5 w-3.5 rounded-full" style={{ background: entry.color }} />
          {entry.value}
        </li>
      ))}
    </ul>
  );
}
