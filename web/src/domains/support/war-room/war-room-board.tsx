// `WarRoomBoard`: one of a war room's two boards on the shared whiteboard,
// drawn under the signed-in employee's name, with the picture button and
// the board's error toasts. The board's frame takes dropped pictures.
import { useMemo, useRef } from "react";
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { useAuthStore } from "../../../stores/auth-store";
import { toast } from "../../../ui/toast/toast-store";
import { boardErrorDetail } from "../../whiteboard/board-error-toast";
import { uploadWhiteboardImage } from "../../whiteboard/board-images";
import type { ErrorKind } from "../../whiteboard/engine/engine";
import { WHITEBOARD_THEME_VARS } from "../../whiteboard/engine/theme";
import { projectWhiteboardLabels } from "../../whiteboard/labels";
import { PictureButton } from "../../whiteboard/picture-button";
import { useWhiteboardImageDrop } from "../../whiteboard/use-whiteboard-image-drop";
import { Whiteboard, type WhiteboardHandle } from "../../whiteboard/whiteboard";
import { createWarRoomBoardTransport, warRoomBoardRef, warRoomBoardSelf, type WarRoomBoardKind } from "./war-room-board-transport";

export type WarRoomBoardProps = { roomId: string; canWrite: boolean; fill?: boolean; board?: WarRoomBoardKind; boardSubjectId?: string };

const ERROR_KEYS: Record<ErrorKind, [key: string, english: string]> = {
  load: ["projects:whiteboardLoadFailedToast", "Could not load the whiteboard"],
  limit: ["projects:whiteboardLimitToast", "Whiteboard limit reached"],
  delete: ["projects:whiteboardDeleteFailedToast", "Could not delete from the whiteboard"],
  create: ["projects:whiteboardSaveFailedToast", "Could not save to the whiteboard"],
  update: ["projects:whiteboardSaveFailedToast", "Could not save to the whiteboard"],
};

export function WarRoomBoard({ roomId, canWrite, fill = false, board = "team", boardSubjectId }: WarRoomBoardProps) {
  const { t } = useTranslation(["projects", "common"]);
  const boardRef = useRef<WhiteboardHandle | null>(null);
  const employee = useAuthStore((s) => s.employee);
  const self = warRoomBoardSelf(employee);
  const transport = useMemo(
    () => createWarRoomBoardTransport(roomId, board, boardSubjectId, { actorId: self.actorId, actorName: self.actorName, actorKind: "employee" }),
    [roomId, board, boardSubjectId, self.actorId, self.actorName],
  );

  const onError = (error: Error, kind: ErrorKind) => {
    const [key, english] = ERROR_KEYS[kind];
    const text = t(key, { defaultValue: english });
    const own = boardErrorDetail(error, kind);
    if (own) toast.error(text, own);
    else toast.error(text);
  };

  const addLabel = t("projects:whiteboardAddImage", { defaultValue: "Add a picture" });
  const pictures = useWhiteboardImageDrop({
    canWrite,
    upload: (file, name) => uploadWhiteboardImage(warRoomBoardRef(roomId, board), file, name),
    board: boardRef,
    texts: {
      add: addLabel,
      failed: t("projects:whiteboardImageFailed", { defaultValue: "Could not add that picture" }),
      notPlaced: t("projects:whiteboardImageNotPlaced", { defaultValue: "The picture was uploaded but could not be placed" }),
    },
  });

  return (
    <div
      className={cn("flex min-h-0 flex-col", fill ? "h-[420px] xl:h-full" : "h-[min(56vh,480px)]")}
      data-testid={`war-room-board-${board}`}
      {...pictures.dropProps}
    >
      <Whiteboard
        ref={boardRef}
        transport={transport}
        canWrite={canWrite}
        labels={projectWhiteboardLabels(t)}
        onError={onError}
        toolbarExtras={canWrite ? <PictureButton pictures={pictures} label={addLabel} /> : null}
        className="min-h-0 min-w-0 flex-1"
        style={WHITEBOARD_THEME_VARS}
      />
    </div>
  );
}
