// A project file shown inside the application without saving it: images,
// PDF documents, text and CSV tables. Other kinds, and files above the
// preview cap, are never fetched; the dialog offers the download instead.
import { AlertTriangle, Download, FileQuestion, FileWarning, Loader2, type LucideIcon } from "lucide-react";
import { useEffect, useState } from "react";
import { useTranslation } from "react-i18next";

import { apiClient } from "../../../api/client";
import type { ProjectFile } from "../../../api/records/work";
import { buttonPrimary, buttonSecondary } from "../../../ui/design/recipes";
import { Modal } from "../../../ui/dialogs/modal";
import { cn } from "../../../lib/cn";
import { formatFileSize } from "./file-size";
import { CsvPreviewTable } from "./csv-preview-table";
import { parseCsv, PREVIEW_SIZE_CAP, previewKind } from "./file-kinds";
import { fileDisplayName } from "./folder-model";

export type FilePreviewDialogProps = {
  open: boolean;
  onClose: () => void;
  projectId: string;
  file: ProjectFile | null;
  onDownload: (file: ProjectFile) => void;
};

type Loaded = { objectUrl: string | null; text: string | null; rows: string[][] | null };
type PreviewState = { loading: boolean; error: string | null; oversized: boolean } & Loaded;

const EMPTY: PreviewState = { loading: false, error: null, oversized: false, objectUrl: null, text: null, rows: null };

function usePreview(open: boolean, projectId: string, file: ProjectFile | null): PreviewState {
  const [state, setState] = useState<PreviewState>(EMPTY);
  const fileId = file ? String(file.id) : null;

  useEffect(() => {
    if (!open || !file || !fileId) {
      setState(EMPTY);
      return;
    }
    const kind = previewKind(file);
    if (kind === "unsupported") {
      setState(EMPTY);
      return;
    }
    if ((file.size ?? 0) > PREVIEW_SIZE_CAP) {
      setState({ ...EMPTY, oversized: true });
      return;
    }
    let live = true;
    let objectUrl: string | null = null;
    setState({ ...EMPTY, loading: true });
    apiClient
      .downloadRaw(`/project-files/${encodeURIComponent(projectId)}/${encodeURIComponent(fileId)}/download`)
      .then(async ({ blob }) => {
        if (!live) return;
        if (kind === "image" || kind === "pdf") {
          const type = kind === "pdf" ? "application/pdf" : file.mime_type || "application/octet-stream";
          const url = URL.createObjectURL(new Blob([blob], { type }));
          if (!live) {
            URL.revokeObjectURL(url);
            return;
          }
          objectUrl = url;
          setState({ ...EMPTY, objectUrl: url });
          return;
        }
        const text = await blob.text();
        if (!live) return;
        setState(kind === "csv" ? { ...EMPTY, rows: parseCsv(text) } : { ...EMPTY, text });
      })
      .catch((error: unknown) => {
        if (live) setState({ ...EMPTY, error: error instanceof Error ? error.message : String(error) });
      });
    return () => {
      live = false;
      if (objectUrl) URL.revokeObjectURL(objectUrl);
    };
    // The file is read again only when a different one is shown.
  }, [open, projectId, fileId]);

  return state;
}

type PreviewNoticeProps = { icon: LucideIcon; tone: string; heading: string; body: string; onDownload: () => void };

export function PreviewNotice({ icon: Icon, tone, heading, body, onDownload }: PreviewNoticeProps) {
  const { t } = useTranslation("common");
  return (
    <div className="flex min-h-[320px] flex-col items-center justify-center gap-3 text-center">
      <Icon aria-hidden="true" className={cn("h-10 w-10", tone)} />
      <h3 className="text-base font-semibold text-foreground">{heading}</h3>
      <p className="max-w-[28rem] text-sm text-muted-foreground">{body}</p>
      <button type="button" className={buttonPrimary} onClick={onDownload}>
        <Download aria-hidden="true" className="h-4 w-4" />
        {t("download", { defaultValue: "Download" })}
      </button>
    </div>
  );
}

export function FilePreviewDialog({ open, onClose, projectId, file, onDownload }: FilePreviewDialogProps) {
  const { t } = useTranslation("projects");
  const state = usePreview(open, projectId, file);
  if (!file) return null;
  const kind = previewKind(file);
  const name = fileDisplayName(file);
  const download = () => onDownload(file);
  const type = kind === "unsupported" ? t("filePreviewKindOther", { defaultValue: "File" }) : kind.toUpperCase();

  const body = () => {
    if (state.loading)
      return (
        <div className="flex min-h-[320px] items-center justify-center gap-2 text-sm text-muted-foreground">
          <Loader2 aria-hidden="true" className="h-4 w-4 animate-spin" />
          {t("filePreviewLoading", { defaultValue: "Loading preview…" })}
        </div>
      );
    if (state.error !== null)
      return (
        <PreviewNotice
          icon={AlertTriangle}
          tone="text-destructive"
          heading={t("filePreviewLoadFailedHead", { defaultValue: "Could not load preview" })}
          body={state.error}
          onDownload={download}
        />
      );
    if (state.oversized)
      return (
        <PreviewNotice
          icon={FileWarning}
          tone="text-amber"
          heading={t("filePreviewOversizedHead", { defaultValue: "File is too large to preview" })}
          body={t("filePreviewOversizedBody", {
            defaultValue: "Files over {{cap}} are skipped to keep the app responsive. Download to open it locally.",
            cap: formatFileSize(PREVIEW_SIZE_CAP),
          })}
          onDownload={download}
        />
      );
    if (kind === "unsupported")
      return (
        <PreviewNotice
          icon={FileQuestion}
          tone="text-muted-foreground"
          heading={t("filePreviewUnsupportedHead", { defaultValue: "Preview not available" })}
          body={t("filePreviewUnsupportedBody", { defaultValue: "This file type can't be previewed in the app. Download it to open locally." })}
          onDownload={download}
        />
      );
    if (kind === "image" && state.objectUrl)
      return (
        <div className="flex min-h-[320px] items-center justify-center">
          <img src={state.objectUrl} alt={name} className="max-h-[70vh] max-w-full object-contain" />
        </div>
      );
    if (kind === "pdf" && state.objectUrl) return <iframe src={state.objectUrl} title={name} className="h-[70vh] w-full rounded border border-border" />;
    if (kind === "text" && state.text !== null)
      return (
        <pre data-preview-text="" className="max-h-[70vh] min-h-[320px] overflow-auto rounded bg-muted/50 p-3 font-mono text-[12px] whitespace-pre">
          {state.text}
        </pre>
      );
    if (kind === "csv" && state.rows !== null) return <CsvPreviewTable rows={state.rows} />;
    return <div className="min-h-[320px]" />;
  };

  return (
    <Modal
      open={open}
      onClose={onClose}
      size="xl"
      title={name}
      description={t("filePreviewDialogSubtitle", { defaultValue: "{{type}} · {{size}}", type, size: formatFileSize(file.size) })}
      headerActions={
        <button type="button" className={buttonSecondary} onClick={download}>
          <Download aria-hidden="true" className="h-4 w-4" />
          {t("common:download", { defaultValue: "Download" })}
        </button>
      }
    >
      <div className="min-h-[320px]">{body()}</div>
    </Modal>
  );
}
