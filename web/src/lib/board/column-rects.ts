// Where a board's columns are and which one the pointer is over. Columns are
// measured once when a drag begins; every pointer move is then answered
// from the stored rectangles, edges included, without reading the layout.
export type ColumnRect = { name: string; left: number; top: number; right: number; bottom: number };

// The screen rectangles of the columns inside `root` that carry the given
// attribute, each named by its value.
export function measureColumns(root: Element | null, attribute: string): ColumnRect[] {
  if (!root) return [];
  return [...root.querySelectorAll<HTMLElement>(`[${attribute}]`)].map((col) => {
    const r = col.getBoundingClientRect();
    return { name: col.getAttribute(attribute) ?? "", left: r.left, top: r.top, right: r.right, bottom: r.bottom };
  });
}

export function columnAt(rects: readonly ColumnRect[], x: number, y: number): string | null {
  return rects.find((r) => x >= r.left && x <= r.right && y >= r.top && y <= r.bottom)?.name ?? null;
}
