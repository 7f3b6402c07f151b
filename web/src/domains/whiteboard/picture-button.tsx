// The tool bar's picture button of a binding: opens the file chooser of its
// image support and spins while a picture is on its way.
import { ImagePlus, Loader2 } from "lucide-react";

import type { useWhiteboardImageDrop } from "./use-whiteboard-image-drop";
import { boardButton } from "./whiteboard-toolbar";

export type PictureButtonProps = { pictures: ReturnType<typeof useWhiteboardImageDrop>; label: string };

export function PictureButton({ pictures, label }: PictureButtonProps) {
  return (
    <>
      <button type="button" className={boardButton} aria-label={label} title={label} disabled={pictures.busy} onClick={pictures.openChooser}>
        {pictures.busy ? <Loader2 aria-hidden="true" className="h-4 w-4 animate-spin" /> : <ImagePlus aria-hidden="true" className="h-4 w-4" />}
      </button>
      <input {...pictures.inputProps} />
    </>
  );
}
