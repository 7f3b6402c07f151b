// Which rows of a long list are near the window: the list draws only those,
// between two spacers of the height of the rows it leaves out, so a list of
// thousands draws and re-sorts as fast as a screenful. Rows have one fixed
// height; any scroll (of the page or a box around the list) moves the window.
import { useEffect, useLayoutEffect, useRef, useState } from "react";

export type RowWindow = { start: number; end: number };

const OVERSCAN = 8;

// The rows that cross the viewport (from the list's top, which is negative
// once the list has scrolled past the window's top edge), and a few more on
// either side for the next scroll.
export function rowWindow(listTop: number, viewportHeight: number, rowHeight: number, count: number): RowWindow {
  const first = Math.floor(Math.max(0, -listTop) / rowHeight);
  const last = Math.ceil(Math.max(0, viewportHeight - listTop) / rowHeight);
  const start = Math.max(0, Math.min(count, first - OVERSCAN));
  return { start, end: Math.max(start, Math.min(count, last + OVERSCAN)) };
}

// The first drawing holds no rows: where the list sits is known only once it
// is in the page, and the measure right after (before anything is painted)
// adds just the rows in view, so none is built only to be taken out again.
export function useRowWindow(count: number, rowHeight: number) {
  const ref = useRef<HTMLDivElement | null>(null);
  const [win, setWin] = useState<RowWindow>({ start: 0, end: 0 });
  const measure = () => {
    const el = ref.current;
    const top = el ? el.getBoundingClientRect().top : 0;
    const next = rowWindow(top, window.innerHeight, rowHeight, count);
    setWin((w) => (w.start === next.start && w.end === next.end ? w : next));
  };
  const latest = useRef(measure);
  latest.current = measure;
  useLayoutEffect(() => latest.current(), [count, rowHeight]);
  useEffect(() => {
    let frame = 0;
    const onMove = () => {
      cancelAnimationFrame(frame);
      frame = requestAnimationFrame(() => latest.current());
    };
    document.addEventListener("scroll", onMove, { capture: true, passive: true });
    window.addEventListener("resize", onMove);
    return () => {
      cancelAnimationFrame(frame);
      document.removeEventListener("scroll", onMove, { capture: true });
      window.removeEventListener("resize", onMove);
    };
  }, []);
  return { ref, start: win.start, end: Math.min(win.end, count) };
}
