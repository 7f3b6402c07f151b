// `RemoveEmployeePermanentlyDialog`: confirms removing a dismissed person for
// good, after their name was typed. It offers a last export of their data,
// but only to a viewer allowed to export it (`canExport`), since the export
// holds the person's pay.
import { CheckCircle2, Download } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { buttonDanger, buttonSecondary } from "../../../ui/design/recipes";
import { Modal } from "../../../ui/dialogs/modal";
import { Select } from "../../../ui/selects/select";
import type { ExportableEmployee, ExportFormat } from "../export/employee-export";
import { useEmployeeExport } from "../export/use-employee-export";
import { NameConfirmation } from "./name-confirmation";
import { nameConfirmed } from "./termination";

export type RemoveEmployeePermanentlyDialogProps = {
  open: boolean;
  onClose: () => void;
  employee: ExportableEmployee;
  roleName?: string | null;
  isDeleting: boolean;
  onConfirm: () => void;
  canExport?: boolean;
};

export function RemoveEmployeePermanentlyDialog(props: RemoveEmployeePermanentlyDialogProps) {
  if (!props.open) return null;
  return <OpenRemoveDialog {...props} />;
}

function OpenRemoveDialog({ onClose, employee, roleName, isDeleting, onConfirm, canExport = true }: RemoveEmployeePermanentlyDialogProps) {
  const { t } = useTranslation(["department", "common"]);
  const name = employee.name ?? "";
  const [confirmation, setConfirmation] = useState("");
  const ready = !isDeleting && nameConfirmed(confirmation, name);

  return (
    <Modal
      open
      onClose={onClose}
      size="md"
      title={t("dialogRemoveEmployeePermanentlyTitle")}
      description={name}
      footer={
        <div className="flex justify-end gap-2">
          <button type="button" className={buttonSecondary} onClick={onClose}>
            {t("common:cancel")}
          </button>
          <button type="button" className={buttonDanger} disabled={!ready} onClick={() => ready && onConfirm()}>
            {isDeleting ? t("removingLoading") : t("removePermanentlyBtn")}
          </button>
        </div>
      }
    >
      <div className="flex flex-col gap-4 text-sm">
        <div className="rounded-md border border-destructive/40 bg-destructive/10 p-3">
          <p className="font-semibold text-destructive">{t("actionIrreversibleWarning")}</p>
          <ul className="mt-1 list-disc pl-5 text-foreground">
            <li>{t("employeeRecordWillBeDeleted")}</li>
            <li>{t("timeEntriesWillBeAnonymized")}</li>
            <li>{t("payrollRecordsRetainedLegally")}</li>
          </ul>
        </div>
        {canExport ? <LastExport employee={employee} roleName={roleName} /> : null}
        <NameConfirmation name={name} value={confirmation} onChange={setConfirmation} />
      </div>
    </Modal>
  );
}

function LastExport({ employee, roleName }: { employee: ExportableEmployee; roleName?: string | null }) {
  const { t } = useTranslation("department");
  const [format, setFormat] = useState<ExportFormat>("csv");
  const { exporting, exported, run } = useEmployeeExport(employee, roleName);
  const label = exporting ? t("exportingLoading") : exported ? t("exportAgainBtn") : t("exportDataBtn");
  const button = (
    <button type="button" className={buttonSecondary} disabled={exporting} onClick={() => void run(format)}>
      <Download aria-hidden="true" className="h-4 w-4" />
      {label}
    </button>
  );

  if (exported) {
    return (
      <div className="flex items-center justify-between gap-3 rounded-md border border-emerald-500/40 bg-emerald-500/10 p-3">
        <p className="flex items-center gap-2 font-medium text-foreground">
          <CheckCircle2 aria-hidden="true" className="h-4 w-4 text-emerald-600" />
          {t("dataExportedSuccessfully")}
        </p>
        {button}
      </div>
    );
  }
  return (
    <div className="flex flex-col gap-2 rounded-md border border-amber/40 bg-amber/10 p-3">
      <p className="font-semibold text-foreground">{t("exportDataBeforeRemovingTitle")}</p>
      <p className="text-muted-foreground">{t("gdprArticle20ExportDesc")}</p>
      <div className="flex items-center gap-2">
        <Select
          className="w-32"
          aria-label={t("exportFormatLabel")}
          value={format}
          onChange={(v) => setFormat(v as ExportFormat)}
          options={[
            { value: "csv", label: t("csvOption") },
            { value: "json", label: t("jsonOption") },
          ]}
        />
        {button}
      </div>
    </div>
  );
}
