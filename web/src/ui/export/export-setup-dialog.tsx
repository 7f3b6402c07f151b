// The export dialog opened with what a page prepared for its open tab: the
// rows, their column sections, the file name and the report's titles, in one
// value the page builds apart from the dialog (and tests on its own).
import type { ExportRow, ExportSection } from "./export-columns";
import { ExportDialog } from "./export-dialog";

export type PreparedExport = {
  title: string;
  description?: string;
  rows: readonly ExportRow[];
  sections: readonly ExportSection[];
  filename: string;
  pdfTitle?: string;
  pdfSubtitle?: string;
};

export type ExportSetupDialogProps = {
  setup: PreparedExport;
  onClose: () => void;
  open?: boolean;
  // The dialog's own heading where it words the report's title apart.
  title?: string;
};

export function ExportSetupDialog({ setup, onClose, open = true, title }: ExportSetupDialogProps) {
  return (
    <ExportDialog
      open={open}
      onClose={onClose}
      title={title ?? setup.title}
      description={setup.description}
      data={setup.rows}
      sections={setup.sections}
      filename={setup.filename}
      pdfTitle={setup.pdfTitle}
      pdfSubtitle={setup.pdfSubtitle}
    />
  );
}
