// Saves a performance summary as a CSV file or a PDF report, with the
// summary totals, the per-bucket breakdown, or both. The choices start from
// their defaults at every opening.
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { toast } from "../../../../ui/toast/toast-store";
import { CancelConfirmActions } from "../../../../ui/dialogs/cancel-confirm-actions";
import { Modal } from "../../../../ui/dialogs/modal";
import { ExportCheckList, ExportFacts } from "../../../../ui/export/export-choices";
import { ExportFormatChoice, type ExportFormat } from "../../../../ui/export/export-format-choice";
import { saveExport } from "../../../../ui/export/save-export";
import type { PerformancePeriod } from "../performance-period";
import type { PerformanceSummary } from "../performance-summary";
import { exportFileName, performanceCsv, type ExportChoices } from "./performance-export-content";

export type PerformanceExportFormat = ExportFormat;

export type PerformanceExportDialogProps = {
  open: boolean;
  onClose: () => void;
  data: PerformanceSummary;
  period: PerformancePeriod;
  dateLabel: string;
  selectedDate?: Date | null;
  entityName?: string;
};

const PERIOD_KEYS = { day: "periodDay", week: "periodWeek", month: "periodMonth", year: "periodYear" } as const;
const BREAKDOWN_KEYS = { day: "hourlyBreakdown", week: "dailyBreakdown", month: "dailyBreakdown", year: "monthlyBreakdown" } as const;
const DEFAULT_CHOICES: ExportChoices = { summary: true, breakdown: true };

export function PerformanceExportDialog(props: PerformanceExportDialogProps) {
  if (!props.open) return null;
  return <OpenExportDialog {...props} />;
}

function OpenExportDialog({ onClose, data, period, dateLabel, selectedDate, entityName }: PerformanceExportDialogProps) {
  const { t } = useTranslation("performance");
  const [format, setFormat] = useState<PerformanceExportFormat>("csv");
  const [choices, setChoices] = useState<ExportChoices>(DEFAULT_CHOICES);
  const [running, setRunning] = useState(false);
  const periodName = t(PERIOD_KEYS[period]);

  const run = async () => {
    setRunning(true);
    try {
      const filters =
        format === "csv"
          ? [{ name: t("csvFilesLabel"), extensions: ["csv"] }]
          : [{ name: t("pdfFilesLabel"), extensions: ["pdf"] }];
      const written = await saveExport(
        exportFileName(period, selectedDate ?? null, entityName, format),
        [...filters, { name: t("allFilesLabel"), extensions: ["*"] }],
        async () => {
          if (format === "csv") return new TextEncoder().encode(performanceCsv(data, choices));
          const { renderPerformancePdf } = await import("./performance-pdf");
          return renderPerformancePdf({ summary: data, choices, period, dateLabel });
        },
      );
      if (!written) return;
      toast.success(t("performanceDataExportedSuccessfullyToast"));
      onClose();
    } catch (error) {
      console.error("[PerformanceExport] export failed:", error);
      toast.error(t("failedToExportPerformanceDataToast"));
    } finally {
      setRunning(false);
    }
  };

  return (
    <Modal
      open
      onClose={onClose}
      title={t("dialogExportPerformanceDataTitle")}
      description={t("exportDesc", { period: periodName, dateLabel })}
      size="sm"
      footer={
        <CancelConfirmActions
          onCancel={onClose}
          onConfirm={() => void run()}
          confirmDisabled={running || (!choices.summary && !choices.breakdown)}
          confirmLabel={running ? t("common:exportExporting") : t("common:exportAction", { format: format.toUpperCase() })}
        />
      }
    >
      <div className="flex flex-col gap-5">
        <ExportFormatChoice label={t("exportFormatLabel")} format={format} onChange={setFormat} />
        <ExportCheckList
          label={t("includeDataLabel")}
          checks={[
            { key: "summary", label: t("summaryTotalsText"), checked: choices.summary },
            { key: "breakdown", label: t(BREAKDOWN_KEYS[period]), checked: choices.breakdown },
          ]}
          onChange={(key, on) => setChoices((prev) => ({ ...prev, [key]: on }))}
        />
        <ExportFacts
          facts={[
            { label: t("exportPeriodLabel"), value: `${periodName} · ${dateLabel}` },
            { label: t("common:exportFormatLabel"), value: format === "csv" ? t("exportCsvDesc") : t("exportPdfDesc") },
          ]}
        />
      </div>
    </Modal>
  );
}
