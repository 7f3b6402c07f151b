// The one export flow of list and report pages: choose CSV or PDF and which
// groups of columns to include, then the rows the page holds are written to
// a file the user places. The format choice lasts while the page is open;
// the column groups start from their defaults at every opening.
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { toast } from "../toast/toast-store";
import { CancelConfirmActions } from "../dialogs/cancel-confirm-actions";
import { Modal } from "../dialogs/modal";
import { ExportCheckList, ExportFacts } from "./export-choices";
import { exportCsv } from "./export-csv";
import { ExportFormatChoice, type ExportFormat } from "./export-format-choice";
import type { ExportRow, ExportSection } from "./export-columns";
import { exportPdf } from "./export-pdf";
import type { PdfOrientation } from "./pdf-layout";

export type { ExportFormat };

export type ExportDialogProps = {
  open: boolean;
  onClose: () => void;
  title: string;
  description?: string;
  data: readonly ExportRow[];
  sections: readonly ExportSection[];
  filename: string;
  pdfTitle?: string;
  pdfSubtitle?: string;
  pdfOrientation?: PdfOrientation;
};

function defaultChoices(sections: readonly ExportSection[]): Record<string, boolean> {
  return Object.fromEntries(sections.map((s) => [s.key, s.defaultChecked !== false]));
}

export function ExportDialog({
  open,
  onClose,
  title,
  description,
  data,
  sections,
  filename,
  pdfTitle,
  pdfSubtitle,
  pdfOrientation,
}: ExportDialogProps) {
  const { t } = useTranslation("common");
  const [format, setFormat] = useState<ExportFormat>("csv");
  const [checked, setChecked] = useState(() => defaultChoices(sections));
  const [running, setRunning] = useState(false);

  // Reset on every opening and closing only: a page that re-renders its
  // section list while the dialog is open keeps the user's ticks.
  const [openSeen, setOpenSeen] = useState(open);
  if (openSeen !== open) {
    setOpenSeen(open);
    setChecked(defaultChoices(sections));
  }

  const formatName = format.toUpperCase();
  const anyChecked = sections.some((s) => checked[s.key]);

  const run = async () => {
    const columns = sections.filter((s) => checked[s.key]).flatMap((s) => s.columns);
    setRunning(true);
    try {
      const written =
        format === "csv"
          ? await exportCsv(data, columns, filename)
          : await exportPdf(data, columns, filename, { title: pdfTitle, subtitle: pdfSubtitle, orientation: pdfOrientation });
      if (!written) return;
      toast.success(t("exportSucceeded", { format: formatName }));
      onClose();
    } catch (error) {
      console.error("[ExportDialog] export failed:", error);
      const message = error instanceof Error ? error.message : String(error);
      toast.error(`${t("exportFailed", { format: formatName })} - ${message}`);
    } finally {
      setRunning(false);
    }
  };

  return (
    <Modal
      open={open}
      onClose={onClose}
      title={title}
      description={description}
      size="sm"
      footer={
        <CancelConfirmActions
          onCancel={onClose}
          onConfirm={() => void run()}
          confirmDisabled={running || !anyChecked}
          confirmLabel={running ? t("exporting") : t("exportAction", { format: formatName })}
        />
      }
    >
      <div className="flex flex-col gap-5">
        <ExportFormatChoice label={t("exportFormat")} format={format} onChange={setFormat} />
        <ExportCheckList
          label={t("exportIncludeData")}
          checks={sections.map((section) => ({ key: section.key, label: section.label, checked: checked[section.key] ?? false }))}
          onChange={(key, on) => setChecked((prev) => ({ ...prev, [key]: on }))}
        />
        <ExportFacts
          facts={[
            { label: t("exportRows"), value: data.length, numeric: true },
            { label: t("exportFormatLabel"), value: format === "csv" ? t("exportCsvDescription") : t("exportPdfDescription") },
          ]}
        />
      </div>
    </Modal>
  );
}
