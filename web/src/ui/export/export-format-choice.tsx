// The CSV/PDF switch at the top of an export dialog. Each dialog passes its
// own heading text.
import { FileSpreadsheet, FileText } from "lucide-react";

import { cn } from "../../lib/cn";
import { segmentedActive, segmentedOption, segmentedTrack } from "../design/recipes";

export type ExportFormat = "csv" | "pdf";

const FORMATS = [
  ["csv", FileSpreadsheet],
  ["pdf", FileText],
] as const;

export function ExportFormatChoice({ label, format, onChange }: { label: string; format: ExportFormat; onChange: (format: ExportFormat) => void }) {
  return (
    <section className="flex flex-col gap-2">
      <h3 className="text-xs font-semibold tracking-wide text-muted-foreground uppercase">{label}</h3>
      <div role="radiogroup" aria-label={label} className={cn(segmentedTrack, "w-full")}>
        {FORMATS.map(([value, Icon]) => (
          <button
            key={value}
            type="button"
            role="radio"
            aria-checked={format === value}
            className={cn(segmentedOption, "flex-1", format === value && segmentedActive)}
            onClick={() => onChange(value)}
          >
            <Icon aria-hidden="true" className="h-3.5 w-3.5" />
            {value.toUpperCase()}
          </button>
        ))}
      </div>
    </section>
  );
}
