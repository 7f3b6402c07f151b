// The snapshot dialog (title, note and, for a project with a client, the
// request for approval) and the restore dialog with its large preview.
import { useId, useState } from "react";
import { useTranslation } from "react-i18next";

import { entityId } from "../../../api/records/identity";
import type { WhiteboardRevision } from "../../../api/records/work";
import { field } from "../../../ui/design/recipes";
import { Modal } from "../../../ui/dialogs/modal";
import { CancelConfirmActions } from "../../../ui/dialogs/cancel-confirm-actions";
import { cn } from "../../../lib/cn";
import { EMPTY_SNAPSHOT_FORM, NOTE_MAX, TITLE_MAX, type SnapshotForm } from "./revision-display";
import { RevisionPreview } from "./revision-preview";
import { LabelledField } from "../../../ui/selects/select-field";

export type SnapshotDialogProps = {
  hasClient: boolean;
  saving: boolean;
  onClose: () => void;
  onSave: (form: SnapshotForm) => void;
};

// Mounted on each opening, so the form always starts empty.
export function SnapshotDialog({ hasClient, saving, onClose, onSave }: SnapshotDialogProps) {
  const { t } = useTranslation(["projects", "common"]);
  const [form, setForm] = useState<SnapshotForm>(EMPTY_SNAPSHOT_FORM);
  const ids = { box: useId(), hint: useId() };
  const set = (patch: Partial<SnapshotForm>) => setForm((current) => ({ ...current, ...patch }));

  return (
    <Modal
      open
      size="md"
      onClose={onClose}
      title={t("projects:whiteboardCreateRevisionTitle")}
      description={t("projects:whiteboardCreateRevisionDesc")}
      footer={
        <CancelConfirmActions onCancel={onClose} confirmLabel={t("common:save")} confirmDisabled={saving} onConfirm={() => onSave(form)} />
      }
    >
      <div className="flex flex-col gap-4">
        <LabelledField label={t("projects:whiteboardRevisionTitleLabel")}>
          {({ id }) => (
            <input
              id={id}
              data-autofocus=""
              className={field}
              maxLength={TITLE_MAX}
              placeholder={t("projects:whiteboardRevisionTitlePlaceholder")}
              value={form.title}
              onChange={(e) => set({ title: e.target.value })}
            />
          )}
        </LabelledField>
        <LabelledField label={t("projects:whiteboardRevisionNoteLabel")}>
          {({ id }) => (
            <textarea
              id={id}
              rows={3}
              className={cn(field, "h-auto resize-y py-2")}
              maxLength={NOTE_MAX}
              placeholder={t("projects:whiteboardRevisionNotePlaceholder")}
              value={form.note}
              onChange={(e) => set({ note: e.target.value })}
            />
          )}
        </LabelledField>
        {hasClient ? (
          <div className="flex items-start gap-2">
            <input
              id={ids.box}
              type="checkbox"
              className="mt-0.5 h-4 w-4 accent-primary"
              aria-describedby={ids.hint}
              checked={form.requestApproval}
              onChange={(e) => set({ requestApproval: e.target.checked })}
            />
            <div className="flex flex-col gap-0.5">
              <label htmlFor={ids.box} className="text-sm font-medium text-foreground">
                {t("projects:whiteboardRequestApprovalLabel")}
              </label>
              <p id={ids.hint} className="text-xs text-muted-foreground">
                {t("projects:whiteboardRequestApprovalHint")}
              </p>
            </div>
          </div>
        ) : (
          <p className="rounded-md bg-muted px-3 py-2 text-xs text-muted-foreground">{t("projects:whiteboardNoClientHint")}</p>
        )}
      </div>
    </Modal>
  );
}

export type RestoreDialogProps = {
  projectId: string;
  revision: WhiteboardRevision;
  restoring: boolean;
  onClose: () => void;
  onRestore: () => void;
};

export function RestoreDialog({ projectId, revision, restoring, onClose, onRestore }: RestoreDialogProps) {
  const { t } = useTranslation(["projects", "common"]);
  return (
    <Modal
      open
      size="lg"
      onClose={onClose}
      title={t("projects:whiteboardRestoreTitle")}
      description={t("projects:whiteboardRestoreDesc")}
      footer={
        <CancelConfirmActions
          onCancel={onClose}
          tone="warning"
          confirmLabel={t("projects:whiteboardRestore")}
          confirmDisabled={restoring}
          onConfirm={onRestore}
        />
      }
    >
      <div className="flex flex-col gap-2">
        <p className="text-sm font-medium text-foreground">
          {t("projects:whiteboardRestorePreviewLabel", { number: revision.revision_number ?? "" })}
        </p>
        <RevisionPreview projectId={projectId} revisionId={entityId(revision)} height={280} />
      </div>
    </Modal>
  );
}
