// Saving one person's export where the user chooses. The record is built
// only after a path was chosen, so a cancelled save dialog reads nothing.
// Resolves false when cancelled; a failure to build or write rejects.
import type { FileFilter } from "../../../native/platform-files";
import { saveExport } from "../../../ui/export/save-export";
import { buildEmployeeExport, employeeExportFileName, employeeExportToJson, type ExportableEmployee, type ExportFormat } from "./employee-export";
import { employeeExportToCsv } from "./employee-export-csv";

export type ExportFilterLabels = { csv: string; json: string; all: string };

export function exportFilters(format: ExportFormat, labels: ExportFilterLabels): FileFilter[] {
  const own = format === "csv" ? { name: labels.csv, extensions: ["csv"] } : { name: labels.json, extensions: ["json"] };
  return [own, { name: labels.all, extensions: ["*"] }];
}

export function saveEmployeeExport(
  employee: ExportableEmployee,
  roleName: string | null | undefined,
  format: ExportFormat,
  labels: ExportFilterLabels,
): Promise<boolean> {
  return saveExport(employeeExportFileName(employee.name ?? "", format), exportFilters(format, labels), async () => {
    const record = await buildEmployeeExport(employee, roleName);
    const text = format === "csv" ? employeeExportToCsv(record) : employeeExportToJson(record);
    return new TextEncoder().encode(text);
  });
}
