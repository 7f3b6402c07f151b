// `WarRoomBoard`: one of a war room's two boards on the shared whiteboard,
// drawn under the signed-in employee's name, with the picture button and
// the board's error toasts. The board's frame takes dropped pictures.
import { useMemo, useRef } from "react";
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { useAuthStore } from "../../../stores/auth-store";
import { boardErrorToaster, useBoardPictures } from "../../whiteboard/board-chrome";
import { WHITEBOARD_THEME_VARS } from "../../whiteboard/engine/theme";
import { projectWhiteboardLabels } from "../../whiteboard/labels";
import { PictureButton } from "../../whiteboard/picture-button";
import { Whiteboard, type WhiteboardHandle } from "../../whiteboard/whiteboard";
import { createWarRoomBoardTransport, warRoomBoardRef, warRoomBoardSelf, type WarRoomBoardKind } from "./war-room-board-transport";

export type WarRoomBoardProps = { roomId: string; canWrite: boolean; fill?: boolean; board?: WarRoomBoardKind; boardSubjectId?: string };

export function WarRoomBoard({ roomId, canWrite, fill = false, board = "team", boardSubjectId }: WarRoomBoardProps) {
  const { t } = useTranslation(["projects", "common"]);
  const boardRef = useRef<WhiteboardHandle | null>(null);
  const employee = useAuthStore((s) => s.employee);
  const self = warRoomBoardSelf(employee);
  const transport = useMemo(
    () => createWarRoomBoardTransport(roomId, board, boardSubjectId, { actorId: self.actorId, actorName: self.actorName, actorKind: "employee" }),
    [roomId, board, boardSubjectId, self.actorId, self.actorName],
  );

  const onError = boardErrorToaster(t);
  const { pictures, addLabel } = useBoardPictures({ canWrite, target: warRoomBoardRef(roomId, board), board: boardRef, t });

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
