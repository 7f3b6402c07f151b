// Pictures onto a board from a file chooser, a drop or the clipboard: the
// file is uploaded and measured in parallel, then the board places it. One
// picture at a time, only with write permission, and never while the user
// types somewhere (a paste there is text for that field).
import { useEffect, useRef, useState, type ChangeEvent, type DragEvent, type RefObject } from "react";

import { toast, toastFailure } from "../../ui/toast/toast-store";
import { measureImage, type UploadedImage } from "./board-images";
import type { WhiteboardHandle } from "./whiteboard";

export const IMAGE_TYPES = "image/png,image/jpeg,image/gif,image/webp";

export type ImageDropOptions = {
  canWrite: boolean;
  upload: (file: File, name: string) => Promise<UploadedImage>;
  board: RefObject<WhiteboardHandle | null>;
  texts: { add: string; failed: string; notPlaced: string };
};

function typingSomewhere(): boolean {
  const el = document.activeElement;
  if (!(el instanceof HTMLElement)) return false;
  return el.tagName === "INPUT" || el.tagName === "TEXTAREA" || el.isContentEditable;
}

const isPicture = (file: File) => file.type.startsWith("image/");

export function useWhiteboardImageDrop({ canWrite, upload, board, texts }: ImageDropOptions) {
  const [busy, setBusy] = useState(false);
  const busyRef = useRef(false);
  const inputRef = useRef<HTMLInputElement | null>(null);
  const latest = useRef({ canWrite, upload, texts });
  latest.current = { canWrite, upload, texts };

  const add = async (file: File, name: string) => {
    const { canWrite: writable, upload: send, texts: t } = latest.current;
    if (!writable || busyRef.current) return;
    busyRef.current = true;
    setBusy(true);
    try {
      const [stored, size] = await Promise.all([send(file, name), measureImage(file)]);
      const placed = board.current?.insertImage({ imageKey: stored.image_key, width: size.width, height: size.height, mime: stored.mime ?? file.type }) ?? false;
      if (!placed) toast.warning(t.notPlaced);
    } catch (error) {
      toastFailure(error, t.failed);
    } finally {
      busyRef.current = false;
      setBusy(false);
    }
  };
  const addRef = useRef(add);
  addRef.current = add;

  useEffect(() => {
    const onPaste = (e: ClipboardEvent) => {
      if (typingSomewhere()) return;
      const item = [...(e.clipboardData?.items ?? [])].find((i) => i.kind === "file" && i.type.startsWith("image/"));
      const file = item?.getAsFile();
      if (!file) return;
      e.preventDefault();
      void addRef.current(file, file.name || "pasted.png");
    };
    window.addEventListener("paste", onPaste);
    return () => window.removeEventListener("paste", onPaste);
  }, []);

  return {
    busy,
    inputRef,
    openChooser: () => inputRef.current?.click(),
    inputProps: {
      ref: inputRef,
      type: "file" as const,
      accept: IMAGE_TYPES,
      hidden: true,
      onChange: (e: ChangeEvent<HTMLInputElement>) => {
        const file = e.target.files?.[0];
        e.target.value = "";
        if (file) void add(file, file.name);
      },
    },
    dropProps: {
      onDragOver: (e: DragEvent) => {
        if (canWrite && [...e.dataTransfer.types].includes("Files")) e.preventDefault();
      },
      onDrop: (e: DragEvent) => {
        const file = [...e.dataTransfer.files].find(isPicture);
        if (!file) return;
        e.preventDefault();
        void add(file, file.name);
      },
    },
  };
}
