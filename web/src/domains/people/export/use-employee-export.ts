// The export action both dialogs share: one export at a time, the toasts,
// and whether the last one was written. A cancelled save dialog is no
// failure and shows nothing.
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { useSingleRun } from "../../../lib/use-single-run";
import { toast } from "../../../ui/toast/toast-store";
import type { ExportableEmployee, ExportFormat } from "./employee-export";
import { saveEmployeeExport } from "./save-employee-export";

export function useEmployeeExport(employee: ExportableEmployee, roleName: string | null | undefined) {
  const { t } = useTranslation("department");
  const { running: exporting, run: once } = useSingleRun();
  const [exported, setExported] = useState(false);

  const run = async (format: ExportFormat): Promise<boolean> => {
    const done = await once(async () => {
      try {
        const labels = { csv: t("csvFilesLabel"), json: t("jsonFilesLabel"), all: t("allFilesLabel") };
        const written = await saveEmployeeExport(employee, roleName, format, labels);
        if (!written) return false;
        setExported(true);
        toast.success(t("employeeDataExportedSuccessfullyToast"));
        return true;
      } catch {
        toast.error(t("failedToExportEmployeeDataToast"));
        return false;
      }
    });
    return done ?? false;
  };

  return { exporting, exported, run };
}
