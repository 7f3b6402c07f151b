// A CSV file as a table: the first row is the header, at most 500 rows are
// drawn however long the file, each body row cut or padded to the header.
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { CSV_ROW_CAP } from "./file-kinds";

export type CsvPreviewTableProps = { rows: readonly (readonly string[])[] };

export function CsvPreviewTable({ rows }: CsvPreviewTableProps) {
  const { t } = useTranslation("projects");
  const shown = rows.slice(0, CSV_ROW_CAP);
  const header = shown[0] ?? [];
  const body = shown.slice(1);
  const cell = (text: string | undefined) => (text === undefined || text === "" ? "—" : text);
  return (
    <div className="flex flex-col gap-2">
      <div className="flex items-center gap-2 text-xs text-muted-foreground">
        <span>{t("filePreviewCsvSummary", { defaultValue: "{{rows}} row(s) · {{cols}} column(s)", rows: rows.length, cols: header.length })}</span>
        {rows.length > CSV_ROW_CAP ? (
          <span className="rounded border border-amber/35 bg-amber/14 px-1.5 font-medium text-amber">
            {t("filePreviewCsvTruncated", { defaultValue: "Showing first {{count}} rows", count: CSV_ROW_CAP })}
          </span>
        ) : null}
      </div>
      <div className="max-h-[65vh] overflow-auto rounded border border-border">
        <table className="min-w-full border-collapse text-sm">
          <thead className="sticky top-0 bg-muted">
            <tr>
              {header.map((text, i) => (
                <th key={i} scope="col" className="border-b border-border px-2 py-1 text-left font-medium whitespace-nowrap">
                  {cell(text)}
                </th>
              ))}
            </tr>
          </thead>
          <tbody>
            {body.map((row, r) => (
              <tr key={r} className={cn(r % 2 === 1 && "bg-muted/40")}>
                {header.map((_h, c) => (
                  <td key={c} className="px-2 py-1 whitespace-nowrap">
                    {cell(row[c])}
                  </td>
                ))}
              </tr>
            ))}
          </tbody>
        </table>
      </div>
    </div>
  );
}
