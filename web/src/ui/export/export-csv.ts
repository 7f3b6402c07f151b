// Writes rows as a CSV file that the user places through the save dialog.
import i18next from "i18next";

import { buildCsv } from "./csv";
import { safeFileName, type ExportColumn, type ExportRow } from "./export-columns";
import { saveExport } from "./save-export";

// True when written, false when the user cancelled the save dialog.
// The text is written as UTF-8 bytes.
export function exportCsv(rows: readonly ExportRow[], columns: readonly ExportColumn[], fileName: string): Promise<boolean> {
  return saveExport(
    `${safeFileName(fileName)}.csv`,
    [
      { name: i18next.t("common:fileFilterCsv"), extensions: ["csv"] },
      { name: i18next.t("common:fileFilterAll"), extensions: ["*"] },
    ],
    () => new TextEncoder().encode(buildCsv(rows, columns)),
  );
}
