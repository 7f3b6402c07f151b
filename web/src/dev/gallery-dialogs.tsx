// Modal, ConfirmDialog and the export dialog over the gallery's hours.
import { useState } from "react";

import { buttonPrimary, buttonSecondary } from "../ui/design/recipes";
import { ConfirmDialog } from "../ui/dialogs/confirm-dialog";
import { Modal } from "../ui/dialogs/modal";
import { ExportDialog } from "../ui/export/export-dialog";
import { exportRows, exportSections } from "./gallery-data";
import { Row, Section } from "./gallery-section";

export function DialogsSection() {
  const [modal, setModal] = useState(false);
  const [confirm, setConfirm] = useState(false);
  const [exporting, setExporting] = useState(false);
  const [exportingWide, setExportingWide] = useState(false);
  const wide = exportSections.map((s) => ({ ...s, defaultChecked: true }));
  return (
    <Section id="dialogs" title="Dialogs and export">
      <Row label="Dialogs">
        <button type="button" className={buttonSecondary} onClick={() => setModal(true)}>
          Open modal
        </button>
        <button type="button" className={buttonSecondary} onClick={() => setConfirm(true)}>
          Delete project
        </button>
        <button type="button" className={buttonSecondary} onClick={() => setExporting(true)}>
          Export hours
        </button>
        <button type="button" className={buttonSecondary} onClick={() => setExportingWide(true)}>
          Export all columns
        </button>
      </Row>
      <Modal
        open={modal}
        onClose={() => setModal(false)}
        title="Terms of use"
        description="Read to the end to accept"
        size="lg"
        footer={(atEnd) => (
          <button type="button" className={buttonPrimary} disabled={!atEnd} onClick={() => setModal(false)}>
            Accept
          </button>
        )}
      >
        <div className="flex flex-col gap-3 text-sm text-muted-foreground">
          {Array.from({ length: 30 }, (_, i) => (
            <p key={i}>Clause {i + 1}. The workspace keeps tracked hours for the period its plan allows.</p>
          ))}
        </div>
      </Modal>
      <ConfirmDialog
        open={confirm}
        onClose={() => setConfirm(false)}
        onConfirm={() => {}}
        title="Delete project?"
        description={"The project and its tasks are removed.\nTracked hours stay in the reports."}
        warning="Three people still track time on this project."
      />
      <ExportDialog
        open={exporting}
        onClose={() => setExporting(false)}
        title="Export hours"
        description="May 2024"
        data={exportRows}
        sections={exportSections}
        filename="hours-may"
        pdfTitle="Hours, May 2024"
        pdfSubtitle="All people"
      />
      <ExportDialog
        open={exportingWide}
        onClose={() => setExportingWide(false)}
        title="Export all columns"
        data={exportRows}
        sections={wide}
        filename="hours-wide"
      />
    </Section>
  );
}
