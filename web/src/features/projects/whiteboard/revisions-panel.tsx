// The panel of saved revisions beside the project's board: the list with
// previews, and for those who may change the board the snapshot, restore
// and delete actions. Collapsing it is remembered on this computer.
import { ChevronLeft, ChevronRight, History, Plus } from "lucide-react";
import { useRef, useState, type RefObject } from "react";
import { useTranslation } from "react-i18next";

import { ApiError } from "../../../api/api-error";
import { entityId } from "../../../api/records/identity";
import type { Project, WhiteboardRevision } from "../../../api/records/work";
import {
  useCreateWhiteboardRevision,
  useDeleteWhiteboardRevision,
  useRestoreWhiteboardRevision,
  useWhiteboardRevisions,
} from "../../../api/resources/work/project-whiteboard";
import { LoadingState } from "../../../ui/blocks/loading-state";
import { buttonPrimary, iconButton } from "../../../ui/design/recipes";
import { ConfirmDialog } from "../../../ui/dialogs/confirm-dialog";
import type { WhiteboardHandle } from "../../../domains/whiteboard/whiteboard";
import { cn } from "../../../lib/cn";
import { toast } from "../../../ui/toast/toast-store";
import { RevisionCard } from "./revision-card";
import { RestoreDialog, SnapshotDialog } from "./revision-dialogs";
import { readCollapsed, readRevisionList, REVISION_LIST_PARAMS, snapshotRequest, writeCollapsed, type SnapshotForm } from "./revision-display";

export type RevisionsPanelProps = {
  project: Project;
  readOnly: boolean;
  board: RefObject<WhiteboardHandle | null>;
  onRestored: () => void;
};

// The service's own words when it gave a reason, ours otherwise.
function failWith(error: unknown, fallback: string): void {
  toast.error(error instanceof ApiError && error.message ? error.message : fallback);
}

export function RevisionsPanel({ project, readOnly, board, onRestored }: RevisionsPanelProps) {
  const { t } = useTranslation(["projects", "common"]);
  const projectId = entityId(project);
  const hasClient = Boolean(project.client_id);
  const [collapsed, setCollapsed] = useState(() => readCollapsed());
  const [previewId, setPreviewId] = useState<string | null>(null);
  const [snapshotOpen, setSnapshotOpen] = useState(false);
  const [restoreTarget, setRestoreTarget] = useState<WhiteboardRevision | null>(null);
  const [deleteTarget, setDeleteTarget] = useState<WhiteboardRevision | null>(null);

  const list = useWhiteboardRevisions(projectId, REVISION_LIST_PARAMS);
  const { revisions, hasMore } = readRevisionList(list.data);
  const create = useCreateWhiteboardRevision();
  const restore = useRestoreWhiteboardRevision();
  const remove = useDeleteWhiteboardRevision();

  const toggle = () => {
    const next = !collapsed;
    setCollapsed(next);
    writeCollapsed(next);
  };

  // Held from the flush to the reply, so a second click cannot save twice.
  const [saving, setSaving] = useState(false);
  const savingNow = useRef(false);
  const save = async (form: SnapshotForm) => {
    if (savingNow.current) return;
    savingNow.current = true;
    setSaving(true);
    const data = snapshotRequest(form, hasClient);
    try {
      await board.current?.flushPendingWrites();
      await create.mutateAsync({ projectId, data });
      setSnapshotOpen(false);
      toast.success(data.request_approval ? t("projects:whiteboardRevisionSubmittedToast") : t("projects:whiteboardRevisionSavedToast"));
    } catch (error) {
      failWith(error, t("projects:whiteboardSaveRevisionFailedToast"));
    } finally {
      savingNow.current = false;
      setSaving(false);
    }
  };

  const runRestore = async (revision: WhiteboardRevision) => {
    try {
      await restore.mutateAsync({ projectId, revisionId: entityId(revision) });
      setRestoreTarget(null);
      onRestored();
      toast.success(t("projects:whiteboardRevisionRestoredToast"));
    } catch (error) {
      failWith(error, t("projects:whiteboardRestoreFailedToast"));
    }
  };

  const runDelete = async (revision: WhiteboardRevision) => {
    try {
      await remove.mutateAsync({ projectId, revisionId: entityId(revision) });
      if (previewId === entityId(revision)) setPreviewId(null);
      toast.success(t("projects:whiteboardRevisionDeletedToast"));
    } catch (error) {
      failWith(error, t("projects:whiteboardDeleteRevisionFailedToast"));
    }
  };

  const title = t("projects:whiteboardRevisionsTitle");
  const dialogs = (
    <>
      {snapshotOpen ? <SnapshotDialog hasClient={hasClient} saving={saving} onClose={() => setSnapshotOpen(false)} onSave={(form) => void save(form)} /> : null}
      {restoreTarget ? (
        <RestoreDialog
          projectId={projectId}
          revision={restoreTarget}
          restoring={restore.isPending}
          onClose={() => setRestoreTarget(null)}
          onRestore={() => void runRestore(restoreTarget)}
        />
      ) : null}
      <ConfirmDialog
        open={deleteTarget !== null}
        variant="danger"
        title={t("projects:whiteboardDeleteRevisionTitle")}
        description={t("projects:whiteboardDeleteRevisionDesc")}
        confirmLabel={t("common:delete")}
        onClose={() => setDeleteTarget(null)}
        onConfirm={() => (deleteTarget ? runDelete(deleteTarget) : undefined)}
      />
    </>
  );

  if (collapsed) {
    const label = t("projects:whiteboardExpandRevisions");
    return (
      <aside aria-label={title} className="shrink-0 lg:w-[44px]">
        <button
          type="button"
          title={label}
          aria-label={label}
          onClick={toggle}
          className="flex w-full items-center gap-2 rounded-lg border border-border bg-card px-3 py-2 text-sm text-muted-foreground hover:bg-muted hover:text-foreground lg:h-full lg:flex-col lg:px-0 lg:py-3"
        >
          <ChevronLeft aria-hidden="true" className="hidden h-4 w-4 lg:block" />
          <History aria-hidden="true" className="h-4 w-4 shrink-0" />
          <span className="font-semibold text-foreground">{revisions.length}</span>
          <span className="lg:[writing-mode:vertical-rl]">{title}</span>
        </button>
        {dialogs}
      </aside>
    );
  }

  return (
    <aside aria-label={title} className="flex max-h-[45%] min-h-0 shrink-0 flex-col rounded-lg border border-border bg-card lg:max-h-none lg:w-[300px]">
      <div className="flex items-center gap-2 border-b border-border px-3 py-2">
        <History aria-hidden="true" className="h-4 w-4 shrink-0 text-muted-foreground" />
        <h3 className="text-sm font-semibold text-foreground">{title}</h3>
        <span className="text-xs text-muted-foreground">{revisions.length}</span>
        <div className="ml-auto flex items-center gap-1.5">
          {readOnly ? null : (
            <button type="button" className={cn(buttonPrimary, "h-7 gap-1 px-2 py-0 text-xs")} onClick={() => setSnapshotOpen(true)}>
              <Plus aria-hidden="true" className="h-3.5 w-3.5" />
              {t("projects:whiteboardSaveSnapshot")}
            </button>
          )}
          <button type="button" className={cn(iconButton, "h-7 w-7")} title={t("projects:whiteboardCollapseRevisions")} aria-label={t("projects:whiteboardCollapseRevisions")} onClick={toggle}>
            <ChevronRight aria-hidden="true" className="h-4 w-4" />
          </button>
        </div>
      </div>
      <div className="min-h-0 flex-1 overflow-y-auto p-3">
        {list.isPending ? (
          <LoadingState message={t("projects:whiteboardRevisionsLoading")} />
        ) : list.isError ? (
          <p className="text-sm text-destructive">{t("projects:whiteboardRevisionsLoadFailed")}</p>
        ) : revisions.length === 0 ? (
          <p className="text-sm text-muted-foreground">{t("projects:whiteboardNoRevisions")}</p>
        ) : (
          <ul className="flex flex-col gap-2">
            {revisions.map((revision) => {
              const id = entityId(revision);
              return (
                <RevisionCard
                  key={id}
                  projectId={projectId}
                  revision={revision}
                  readOnly={readOnly}
                  previewOpen={previewId === id}
                  onTogglePreview={() => setPreviewId((open) => (open === id ? null : id))}
                  onRestore={() => setRestoreTarget(revision)}
                  onDelete={() => setDeleteTarget(revision)}
                />
              );
            })}
          </ul>
        )}
        {hasMore ? <p className="mt-3 text-xs text-muted-foreground">{t("projects:whiteboardRevisionsTruncated", { shown: revisions.length })}</p> : null}
      </div>
      {dialogs}
    </aside>
  );
}
