// `ExportEmployeeDataDialog`: saves one person's data as CSV or JSON where
// the user chooses, and closes once the file is written.
import { FileJson, FileSpreadsheet } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { buttonPrimary, buttonSecondary } from "../../../ui/design/recipes";
import { Modal } from "../../../ui/dialogs/modal";
import { RadioSegments } from "../../../ui/widgets/radio-segments";
import type { ExportableEmployee, ExportFormat } from "./employee-export";
import { useEmployeeExport } from "./use-employee-export";

export type ExportEmployeeDataDialogProps = {
  open: boolean;
  onClose: () => void;
  employee: ExportableEmployee;
  roleName?: string | null;
};

export function ExportEmployeeDataDialog(props: ExportEmployeeDataDialogProps) {
  if (!props.open) return null;
  return <OpenExportDialog {...props} />;
}

function OpenExportDialog({ onClose, employee, roleName }: ExportEmployeeDataDialogProps) {
  const { t } = useTranslation(["department", "common"]);
  const [format, setFormat] = useState<ExportFormat>("csv");
  const { exporting, run } = useEmployeeExport(employee, roleName);

  const exportNow = async () => {
    if (await run(format)) onClose();
  };

  return (
    <Modal
      open
      onClose={onClose}
      size="sm"
      title={t("dialogExportEmployeeDataTitle")}
      description={employee.name}
      footer={
        <div className="flex justify-end gap-2">
          <button type="button" className={buttonSecondary} onClick={onClose}>
            {t("common:cancel")}
          </button>
          <button type="button" className={buttonPrimary} disabled={exporting} onClick={() => void exportNow()}>
            {exporting ? t("exportingLoading") : t("exportBtn")}
          </button>
        </div>
      }
    >
      <div className="flex flex-col gap-3 text-sm">
        <p className="text-muted-foreground">{t("exportPersonalDetailsEmploymentHistoryPayslipSumma")}</p>
        <h3 className="text-xs font-semibold tracking-wide text-muted-foreground uppercase">{t("exportFormatLabel")}</h3>
        <RadioSegments
          options={[
            { value: "csv", label: t("exportCsvExcel"), icon: FileSpreadsheet },
            { value: "json", label: t("exportJson"), icon: FileJson },
          ]}
          value={format}
          onChange={setFormat}
          ariaLabel={t("exportFormatLabel")}
          className="w-full"
          optionClassName="flex-1"
        />
        <p className="text-xs text-muted-foreground">{format === "csv" ? t("exportCsvDesc") : t("exportJsonDesc")}</p>
      </div>
    </Modal>
  );
}
