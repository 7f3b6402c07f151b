// Work that may follow the change the user waits for by one frame: run once
// the frame now being drawn has been painted, so that frame shows the
// change alone.
import { useLayoutEffect, useState } from "react";

// A task posted from a frame's animation callback comes after that frame's
// paint. Where the page draws no frames (a test's document), soon after
// instead. The returned function cancels a run that has not happened yet.
export function afterNextPaint(run: () => void): () => void {
  let cancelled = false;
  let timer: ReturnType<typeof setTimeout> | undefined;
  const post = () => {
    if (!cancelled) timer = setTimeout(() => !cancelled && run(), 0);
  };
  const frame = typeof requestAnimationFrame === "function" ? requestAnimationFrame(post) : undefined;
  if (frame === undefined) post();
  return () => {
    cancelled = true;
    if (frame !== undefined && typeof cancelAnimationFrame === "function") cancelAnimationFrame(frame);
    if (timer !== undefined) clearTimeout(timer);
  };
}

// `value` as it was until the frame now being drawn has been painted, then
// as it is.
export function useAfterNextPaint<T>(value: T): T {
  const [shown, setShown] = useState(value);
  useLayoutEffect(() => {
    if (Object.is(shown, value)) return;
    return afterNextPaint(() => setShown(() => value));
  }, [value, shown]);
  return shown;
}
