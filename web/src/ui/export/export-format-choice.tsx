// The CSV/PDF switch at the top of an export dialog. Each dialog passes its
// own heading text.
import { FileSpreadsheet, FileText } from "lucide-react";

import { RadioSegments } from "../widgets/radio-segments";

export type ExportFormat = "csv" | "pdf";

const FORMATS = [
  ["csv", FileSpreadsheet],
  ["pdf", FileText],
] as const;

export function ExportFormatChoice({ label, format, onChange }: { label: string; format: ExportFormat; onChange: (format: ExportFormat) => void }) {
  return (
    <section className="flex flex-col gap-2">
      <h3 className="text-xs font-semibold tracking-wide text-muted-foreground uppercase">{label}</h3>
      <RadioSegments
        options={FORMATS.map(([value, icon]) => ({ value, label: value.toUpperCase(), icon }))}
        value={format}
        onChange={onChange}
        ariaLabel={label}
        className="w-full"
        optionClassName="flex-1"
      />
    </section>
  );
}
