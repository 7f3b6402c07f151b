// What every board binding puts around the board in the same way: the
// error toasts in the `projects` texts and the picture upload onto the
// board it binds.
import type { RefObject } from "react";
import type { TFunction } from "i18next";

import { toast } from "../../ui/toast/toast-store";
import { boardErrorDetail } from "./board-error-toast";
import { uploadWhiteboardImage, type BoardRef } from "./board-images";
import type { ErrorKind } from "./engine/engine";
import { useWhiteboardImageDrop } from "./use-whiteboard-image-drop";
import type { WhiteboardHandle } from "./whiteboard";

const ERROR_KEYS: Record<ErrorKind, [key: string, english: string]> = {
  load: ["projects:whiteboardLoadFailedToast", "Could not load the whiteboard"],
  limit: ["projects:whiteboardLimitToast", "Whiteboard limit reached"],
  delete: ["projects:whiteboardDeleteFailedToast", "Could not delete from the whiteboard"],
  create: ["projects:whiteboardSaveFailedToast", "Could not save to the whiteboard"],
  update: ["projects:whiteboardSaveFailedToast", "Could not save to the whiteboard"],
};

export function boardErrorToaster(t: TFunction) {
  return (error: Error, kind: ErrorKind) => {
    const [key, english] = ERROR_KEYS[kind];
    const text = t(key, { defaultValue: english });
    const detail = boardErrorDetail(error, kind);
    if (detail) toast.error(text, detail);
    else toast.error(text);
  };
}

export function useBoardPictures({ canWrite, target, board, t }: { canWrite: boolean; target: BoardRef; board: RefObject<WhiteboardHandle | null>; t: TFunction }) {
  const addLabel = t("projects:whiteboardAddImage", { defaultValue: "Add a picture" });
  const pictures = useWhiteboardImageDrop({
    canWrite,
    upload: (file, name) => uploadWhiteboardImage(target, file, name),
    board,
    texts: {
      add: addLabel,
      failed: t("projects:whiteboardImageFailed", { defaultValue: "Could not add that picture" }),
      notPlaced: t("projects:whiteboardImageNotPlaced", { defaultValue: "The picture was uploaded but could not be placed" }),
    },
  });
  return { pictures, addLabel };
}
