// `ProjectWhiteboard`: the project's whiteboard tab. The shared board bound
// to this project on the service and the realtime channel, drawn under the
// signed-in employee's name, with the picture button, the error toasts and,
// beside it, the panel of saved revisions. Pictures dropped anywhere on the
// tab go to the board.
import { useCallback, useMemo, useRef, useState } from "react";
import { useTranslation } from "react-i18next";

import { entityId } from "../../../api/records/identity";
import type { Project } from "../../../api/records/work";
import { boardErrorToaster, useBoardPictures } from "../../../domains/whiteboard/board-chrome";
import { projectWhiteboardLabels } from "../../../domains/whiteboard/labels";
import { PictureButton } from "../../../domains/whiteboard/picture-button";
import { Whiteboard, type WhiteboardHandle } from "../../../domains/whiteboard/whiteboard";
import { WHITEBOARD_THEME_VARS } from "../../../domains/whiteboard/engine/theme";
import { useAuthStore } from "../../../stores/auth-store";
import { boardActor, createProjectBoardTransport } from "./project-board-transport";
import { RevisionsPanel } from "./revisions-panel";
import { useRevisionFeed } from "./use-revision-feed";

export type ProjectWhiteboardProps = { project: Project; readOnly?: boolean };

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

  const onError = boardErrorToaster(t);
  const { pictures, addLabel } = useBoardPictures({ canWrite: !readOnly, target: { kind: "project", id: projectId }, board: boardRef, t });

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
