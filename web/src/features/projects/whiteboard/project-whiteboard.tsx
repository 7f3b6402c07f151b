// `ProjectWhiteboard`: the project's whiteboard tab. The shared board bound
// to this project on the service and the realtime channel, drawn under the
// signed-in employee's name, with the picture button, the error toasts and,
// beside it, the panel of saved revisions. Pictures dropped anywhere on the
// tab go to the board.
import { useCallback, useMemo, useRef, useState } from "react";
import { useTranslation } from "react-i18next";

import { entityId } from "../../../api/records/identity";
import type { Project } from "../../../api/records/work";
import { boardErrorDetail } from "../../../domains/whiteboard/board-error-toast";
import { uploadWhiteboardImage } from "../../../domains/whiteboard/board-images";
import { projectWhiteboardLabels } from "../../../domains/whiteboard/labels";
import { PictureButton } from "../../../domains/whiteboard/picture-button";
import { useWhiteboardImageDrop } from "../../../domains/whiteboard/use-whiteboard-image-drop";
import { Whiteboard, type WhiteboardHandle } from "../../../domains/whiteboard/whiteboard";
import type { ErrorKind } from "../../../domains/whiteboard/engine/engine";
import { WHITEBOARD_THEME_VARS } from "../../../domains/whiteboard/engine/theme";
import { useAuthStore } from "../../../stores/auth-store";
import { toast } from "../../../ui/toast/toast-store";
import { boardActor, createProjectBoardTransport } from "./project-board-transport";
import { RevisionsPanel } from "./revisions-panel";
import { useRevisionFeed } from "./use-revision-feed";

export type ProjectWhiteboardProps = { project: Project; readOnly?: boolean };

const ERROR_KEYS: Record<ErrorKind, [key: string, english: string]> = {
  load: ["projects:whiteboardLoadFailedToast", "Could not load the whiteboard"],
  limit: ["projects:whiteboardLimitToast", "Whiteboard limit reached"],
  delete: ["projects:whiteboardDeleteFailedToast", "Could not delete from the whiteboard"],
  create: ["projects:whiteboardSaveFailedToast", "Could not save to the whiteboard"],
  update: ["projects:whiteboardSaveFailedToast", "Could not save to the whiteboard"],
};

export function ProjectWhiteboard({ project, readOnly = false }: ProjectWhiteboardProps) {
  const { t } = useTranslation(["projects", "common"]);
  const projectId = entityId(project);
  const boardRef = useRef<WhiteboardHandle | null>(null);
  const [refreshToken, setRefreshToken] = useState(0);
  const refresh = useCallback(() => setRefreshToken((n) => n + 1), []);
  const { actorId, actorName } = boardActor(useAuthStore((s) => s.employee));

  const transport = useMemo(
    () => createProjectBoardTransport(projectId, { actorId, actorName, actorKind: "employee" }),
    [projectId, actorId, actorName],
  );
  useRevisionFeed(projectId, refresh);

  const onError = (error: Error, kind: ErrorKind) => {
    const [key, english] = ERROR_KEYS[kind];
    const text = t(key, { defaultValue: english });
    const detail = boardErrorDetail(error, kind);
    if (detail) toast.error(text, detail);
    else toast.error(text);
  };

  const addLabel = t("projects:whiteboardAddImage", { defaultValue: "Add a picture" });
  const pictures = useWhiteboardImageDrop({
    canWrite: !readOnly,
    upload: (file, name) => uploadWhiteboardImage({ kind: "project", id: projectId }, file, name),
    board: boardRef,
    texts: {
      add: addLabel,
      failed: t("projects:whiteboardImageFailed", { defaultValue: "Could not add that picture" }),
      notPlaced: t("projects:whiteboardImageNotPlaced", { defaultValue: "The picture was uploaded but could not be placed" }),
    },
  });

  const pictureButton = readOnly ? null : <PictureButton pictures={pictures} label={addLabel} />;

  return (
    <div
      className="flex h-[calc(100vh-300px)] min-h-[560px] flex-col gap-3 lg:min-h-[480px] lg:flex-row"
      data-testid="project-whiteboard"
      {...pictures.dropProps}
    >
      <Whiteboard
        ref={boardRef}
        transport={transport}
        canWrite={!readOnly}
        labels={projectWhiteboardLabels(t)}
        onError={onError}
        refreshToken={refreshToken}
        toolbarExtras={pictureButton}
        className="min-h-[280px] min-w-0 flex-1"
        style={WHITEBOARD_THEME_VARS}
      />
      <RevisionsPanel project={project} readOnly={readOnly} board={boardRef} onRestored={refresh} />
    </div>
  );
}
