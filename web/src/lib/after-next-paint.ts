// Work that may follow the change the user waits for by one frame: run at
// the start of the frame after the one now being drawn, so that frame shows
// the change alone and the next one the rest.
import { useLayoutEffect, useState } from "react";
import { flushSync } from "react-dom";

// A frame's animation callbacks run before its paint, and one asked for
// there runs in the next frame: after the first frame's paint, and before
// the next one's, however busy the page is (a task posted after the paint
// waits behind every frame of an animation). Where the page draws no frames
// (a test's document), soon after instead. The returned function cancels a
// run that has not happened yet.
export function afterNextPaint(run: () => void): () => void {
  if (typeof requestAnimationFrame !== "function") {
    const timer = setTimeout(run, 0);
    return () => clearTimeout(timer);
  }
  let frame = requestAnimationFrame(() => {
    frame = requestAnimationFrame(run);
  });
  return () => cancelAnimationFrame(frame);
}

// `value` as it was until the frame now being drawn has been painted, then
// as it is, drawn in the next frame.
export function useAfterNextPaint<T>(value: T): T {
  const [shown, setShown] = useState(value);
  useLayoutEffect(() => {
    if (Object.is(shown, value)) return;
    return afterNextPaint(() => flushSync(() => setShown(() => value)));
  }, [value, shown]);
  return shown;
}
