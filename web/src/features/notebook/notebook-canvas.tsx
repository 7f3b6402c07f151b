// `NotebookCanvas`: the whiteboard bound to one notebook's canvas and to its
// realtime channel (the notebook id is the channel id), with the picture
// button and the export menu in its tool bar. Mounted anew per notebook.
import { Download, Loader2 } from "lucide-react";
import { useMemo, useRef, useState } from "react";
import { useQueryClient } from "@tanstack/react-query";
import { useTranslation } from "react-i18next";

import { ActionsMenuButton } from "./notebook-menu";
import { boardErrorDetail } from "../../domains/whiteboard/board-error-toast";
import { uploadWhiteboardImage, fetchWhiteboardImage } from "../../domains/whiteboard/board-images";
import { createBoardTransport } from "../../domains/whiteboard/board-transport";
import { projectWhiteboardLabels } from "../../domains/whiteboard/labels";
import { PictureButton } from "../../domains/whiteboard/picture-button";
import { useWhiteboardImageDrop } from "../../domains/whiteboard/use-whiteboard-image-drop";
import { Whiteboard, type WhiteboardHandle } from "../../domains/whiteboard/whiteboard";
import { notebookKeys, notebooksApi } from "../../api/resources/work/notebooks";
import type { ErrorKind } from "../../domains/whiteboard/engine/engine";
import { WHITEBOARD_THEME_VARS } from "../../domains/whiteboard/engine/theme";
import { STANDARD_PAGE } from "../../domains/whiteboard/engine/types";
import { readElements } from "../../domains/whiteboard/engine/wire";
import { useAuthStore } from "../../stores/auth-store";
import { toast, toastFailure } from "../../ui/toast/toast-store";
import { exportNotebook, NothingToExport, type ExportFormat } from "./notebook-export";

export type NotebookCanvasProps = {
  notebookId: string;
  readOnly: boolean;
  pageCount: number;
  focus: { elementId: string; nonce: number } | null;
  title: string;
  isOwner: boolean;
};

const ERROR_TEXT: Record<ErrorKind, string> = {
  load: "loadFailed",
  limit: "full",
  delete: "deleteFromFailed",
  create: "saveToFailed",
  update: "saveToFailed",
};

const NOTEBOOK_LIST_KEY = [...notebookKeys.all, { linkedTo: null }];

export function NotebookCanvas({ notebookId, readOnly, pageCount, focus, title, isOwner }: NotebookCanvasProps) {
  const { t } = useTranslation(["notebook", "projects", "common"]);
  const boardRef = useRef<WhiteboardHandle | null>(null);
  const rootRef = useRef<HTMLDivElement | null>(null);
  const [exporting, setExporting] = useState(false);
  const ref = useMemo(() => ({ kind: "notebook" as const, id: notebookId }), [notebookId]);

  const queryClient = useQueryClient();
  const transport = useMemo(() => {
    const base = createBoardTransport({
        board: ref,
        channelId: notebookId,
        self: () => {
          const employee = useAuthStore.getState().employee;
          return { actorId: employee?.platform_user_id ?? "", actorName: employee?.name ?? "", actorKind: "employee" };
        },
        // The owner's canvas stays writable when the channel refuses without
        // offering a retry.
        adjustJoin: (ack) => (isOwner && !ack.ok && !ack.retry ? null : ack),
      });
    // The shelf tells how much each notebook holds: it is read again once
    // elements were added or taken away.
    const recount = () => void queryClient.invalidateQueries({ queryKey: NOTEBOOK_LIST_KEY, exact: true });
    return {
      ...base,
      createElements: async (elements: Parameters<typeof base.createElements>[0]) => {
        const stored = await base.createElements(elements);
        recount();
        return stored;
      },
      deleteElements: async (ids: Parameters<typeof base.deleteElements>[0]) => {
        const answer = await base.deleteElements(ids);
        recount();
        return answer;
      },
    };
  }, [ref, notebookId, isOwner, queryClient]);

  const labels = {
    ...projectWhiteboardLabels(t),
    loading: t("notebook:loading"),
    empty: t("notebook:empty"),
    participants: t("notebook:participants"),
    pagePrev: t("notebook:pagePrev"),
    pageNext: t("notebook:pageNext"),
    pageLabel: t("notebook:pageLabel"),
  };

  const pictures = useWhiteboardImageDrop({
    canWrite: !readOnly,
    upload: (file, name) => uploadWhiteboardImage(ref, file, name),
    board: boardRef,
    texts: { add: t("notebook:addPicture"), failed: t("notebook:pictureFailed"), notPlaced: t("notebook:pictureNotPlaced") },
  });

  const runExport = async (format: ExportFormat) => {
    if (exporting) return;
    setExporting(true);
    try {
      await boardRef.current?.flushPendingWrites();
      const canvas = await notebooksApi.getCanvas(notebookId);
      const elements = readElements(canvas?.elements).filter((el) => !el.deleted_at);
      const saved = await exportNotebook(format, title, elements, {
        root: rootRef.current?.querySelector("[role='application']") ?? rootRef.current,
        loadImage: (key) => fetchWhiteboardImage(ref, key),
      });
      if (saved) toast.success(t("notebook:saved"));
    } catch (error) {
      if (error instanceof NothingToExport) toast.info(t("notebook:nothingToExport"));
      else toastFailure(error, t("notebook:exportFailed"));
    } finally {
      setExporting(false);
    }
  };

  const extras = (
    <>
      {!readOnly ? <PictureButton pictures={pictures} label={t("notebook:addPicture")} /> : null}
      <ActionsMenuButton
        label={t("notebook:export")}
        icon={exporting ? Loader2 : Download}
        busy={exporting}
        items={[
          { label: t("notebook:exportPng"), onClick: () => void runExport("png") },
          { label: t("notebook:exportPdf"), onClick: () => void runExport("pdf") },
        ]}
      />
    </>
  );

  return (
    <div ref={rootRef} className="flex min-h-0 flex-1 flex-col" {...pictures.dropProps}>
      <Whiteboard
        ref={boardRef}
        transport={transport}
        canWrite={!readOnly}
        labels={labels}
        pages={pageCount > 0 ? { ...STANDARD_PAGE, count: pageCount } : null}
        focus={focus}
        toolbarExtras={extras}
        className="min-h-0 flex-1"
        style={WHITEBOARD_THEME_VARS}
        onError={(error, kind) => {
          const detail = boardErrorDetail(error, kind);
          if (detail) toast.error(detail, t(`notebook:${ERROR_TEXT[kind]}`));
          else toast.error(t(`notebook:${ERROR_TEXT[kind]}`));
        }}
      />
    </div>
  );
}
