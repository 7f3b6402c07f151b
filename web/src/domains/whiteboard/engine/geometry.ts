// The geometry every tool and every export relies on: bounds, hit tests,
// selection handles, resize and move transforms, the geometry patch a move
// sends, arrow heads, angle snapping, a person's colour and the current page.
// All of it is pure and works in world units unless a name says otherwise.
import { clamp, HANDLE_SIZE, HANDLE_SLOP, type BoardElement, type ElementPatch, type Pages, type Rect, type Viewport } from "./types";

export function normRect(x: number, y: number, w: number, h: number): Rect {
  return { x: w < 0 ? x + w : x, y: h < 0 ? y + h : y, w: Math.abs(w), h: Math.abs(h) };
}

export function elementBounds(el: BoardElement): Rect {
  const pts = el.points;
  if (pts && pts.length >= 2) {
    let minX = Infinity;
    let minY = Infinity;
    let maxX = -Infinity;
    let maxY = -Infinity;
    for (let i = 0; i + 1 < pts.length; i += 2) {
      const px = pts[i]!;
      const py = pts[i + 1]!;
      if (px < minX) minX = px;
      if (px > maxX) maxX = px;
      if (py < minY) minY = py;
      if (py > maxY) maxY = py;
    }
    return { x: minX, y: minY, w: maxX - minX, h: maxY - minY };
  }
  return normRect(el.x, el.y, el.w, el.h);
}

// The element with its box set to the bounds of its points.
export function withPointBounds(el: BoardElement): BoardElement {
  if (!el.points || el.points.length < 2) return el;
  const b = elementBounds(el);
  return { ...el, x: b.x, y: b.y, w: b.w, h: b.h };
}

export function elementsBounds(list: readonly BoardElement[]): Rect | null {
  if (list.length === 0) return null;
  let minX = Infinity;
  let minY = Infinity;
  let maxX = -Infinity;
  let maxY = -Infinity;
  for (const el of list) {
    const b = elementBounds(el);
    minX = Math.min(minX, b.x);
    minY = Math.min(minY, b.y);
    maxX = Math.max(maxX, b.x + b.w);
    maxY = Math.max(maxY, b.y + b.h);
  }
  return { x: minX, y: minY, w: maxX - minX, h: maxY - minY };
}

export const grow = (r: Rect, by: number): Rect => ({ x: r.x - by, y: r.y - by, w: r.w + 2 * by, h: r.h + 2 * by });

const inside = (r: Rect, px: number, py: number): boolean => px >= r.x && px <= r.x + r.w && py >= r.y && py <= r.y + r.h;

export function distanceToSegment(px: number, py: number, x1: number, y1: number, x2: number, y2: number): number {
  const dx = x2 - x1;
  const dy = y2 - y1;
  const len2 = dx * dx + dy * dy;
  if (len2 === 0) return Math.hypot(px - x1, py - y1);
  const t = clamp(((px - x1) * dx + (py - y1) * dy) / len2, 0, 1);
  return Math.hypot(px - (x1 + t * dx), py - (y1 + t * dy));
}

function rotatePoint(px: number, py: number, cx: number, cy: number, degrees: number): [number, number] {
  const a = (degrees * Math.PI) / 180;
  const cos = Math.cos(a);
  const sin = Math.sin(a);
  const dx = px - cx;
  const dy = py - cy;
  return [cx + dx * cos - dy * sin, cy + dx * sin + dy * cos];
}

export function hitTest(el: BoardElement, wx: number, wy: number, tolerance: number): boolean {
  const b = elementBounds(el);
  let px = wx;
  let py = wy;
  if (el.rotation) [px, py] = rotatePoint(wx, wy, b.x + b.w / 2, b.y + b.h / 2, -el.rotation);
  const o = tolerance + el.stroke_width / 2;
  switch (el.type) {
    case "freehand":
    case "line":
    case "arrow": {
      const pts = el.points ?? [];
      if (pts.length < 2) return false;
      if (pts.length < 4) return Math.hypot(px - pts[0]!, py - pts[1]!) <= o;
      if (!inside(grow(b, o), px, py)) return false;
      for (let i = 0; i + 3 < pts.length; i += 2) {
        if (distanceToSegment(px, py, pts[i]!, pts[i + 1]!, pts[i + 2]!, pts[i + 3]!) <= o) return true;
      }
      return false;
    }
    case "rect":
      if (el.fill) return inside(grow(b, o), px, py);
      return inside(grow(b, o), px, py) && !inside(grow(b, -o), px, py);
    case "ellipse": {
      const rx = b.w / 2;
      const ry = b.h / 2;
      if (rx === 0 || ry === 0) return false;
      const u = Math.hypot((px - (b.x + rx)) / rx, (py - (b.y + ry)) / ry);
      if (el.fill) return u <= 1 + o / Math.max(rx, ry);
      return Math.abs(u - 1) <= o / Math.max(1, Math.min(rx, ry));
    }
    default:
      return inside(grow(b, tolerance), px, py);
  }
}

// Searched from the top of the stacking order down.
export function topmostHit(list: readonly BoardElement[], wx: number, wy: number, tolerance: number): BoardElement | null {
  for (let i = list.length - 1; i >= 0; i -= 1) {
    const el = list[i]!;
    if (hitTest(el, wx, wy, tolerance)) return el;
  }
  return null;
}

const intersects = (a: Rect, b: Rect): boolean => a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;

export function marqueeHits(list: readonly BoardElement[], marquee: Rect): string[] {
  const m = normRect(marquee.x, marquee.y, marquee.w, marquee.h);
  return list.filter((el) => intersects(elementBounds(el), m)).map((el) => el.element_id);
}

export type Handle = "nw" | "ne" | "se" | "sw" | "n" | "e" | "s" | "w";
export const HANDLES: readonly Handle[] = ["nw", "ne", "se", "sw", "n", "e", "s", "w"];

export const HANDLE_CURSORS: Record<Handle, string> = {
  nw: "nwse-resize",
  se: "nwse-resize",
  ne: "nesw-resize",
  sw: "nesw-resize",
  n: "ns-resize",
  s: "ns-resize",
  e: "ew-resize",
  w: "ew-resize",
};

export function handlePoint(box: Rect, handle: Handle): [number, number] {
  const cx = box.x + box.w / 2;
  const cy = box.y + box.h / 2;
  const r = box.x + box.w;
  const b = box.y + box.h;
  switch (handle) {
    case "nw": return [box.x, box.y];
    case "ne": return [r, box.y];
    case "se": return [r, b];
    case "sw": return [box.x, b];
    case "n": return [cx, box.y];
    case "e": return [r, cy];
    case "s": return [cx, b];
    case "w": return [box.x, cy];
  }
}

// `box` in screen pixels; the pointer too.
export function handleAt(box: Rect, sx: number, sy: number): Handle | null {
  const reach = HANDLE_SIZE / 2 + HANDLE_SLOP;
  for (const handle of HANDLES) {
    const [hx, hy] = handlePoint(box, handle);
    if (Math.abs(sx - hx) <= reach && Math.abs(sy - hy) <= reach) return handle;
  }
  return null;
}

export function resizeBox(box: Rect, handle: Handle, dx: number, dy: number): Rect {
  let { x, y, w, h } = box;
  if (handle.includes("w")) {
    x += dx;
    w -= dx;
  }
  if (handle.includes("e")) w += dx;
  if (handle.startsWith("n")) {
    y += dy;
    h -= dy;
  }
  if (handle.startsWith("s")) h += dy;
  const r = normRect(x, y, w, h);
  return { x: r.x, y: r.y, w: Math.max(1, r.w), h: Math.max(1, r.h) };
}

export function scaleElement(el: BoardElement, from: Rect, to: Rect): BoardElement {
  const sx = from.w === 0 ? 1 : to.w / from.w;
  const sy = from.h === 0 ? 1 : to.h / from.h;
  if (el.points && el.points.length >= 2) {
    const points = el.points.map((p, i) => (i % 2 === 0 ? to.x + (p - from.x) * sx : to.y + (p - from.y) * sy));
    return withPointBounds({ ...el, points });
  }
  const n = normRect(el.x, el.y, el.w, el.h);
  const next: BoardElement = {
    ...el,
    x: to.x + (n.x - from.x) * sx,
    y: to.y + (n.y - from.y) * sy,
    w: n.w * Math.abs(sx),
    h: n.h * Math.abs(sy),
  };
  if (el.type === "text") next.font_size = Math.round(clamp(el.font_size * Math.abs(sy), 10, 96));
  return next;
}

export function moveElement(el: BoardElement, dx: number, dy: number): BoardElement {
  const moved: BoardElement = { ...el, x: el.x + dx, y: el.y + dy };
  if (el.points) moved.points = el.points.map((p, i) => p + (i % 2 === 0 ? dx : dy));
  return moved;
}

export const round1 = (v: number): number => Math.round(v * 10) / 10;

export function geometryPatch(el: BoardElement): ElementPatch {
  const patch: ElementPatch = { element_id: el.element_id, x: round1(el.x), y: round1(el.y), w: round1(el.w), h: round1(el.h) };
  if (el.points) patch.points = el.points.map(round1);
  if (el.type === "text") patch.font_size = el.font_size;
  return patch;
}

// The filled triangle at the tip of an arrow: tip, then the two barb ends.
export function arrowHead(x1: number, y1: number, x2: number, y2: number, strokeWidth: number): [number, number][] | null {
  const length = Math.hypot(x2 - x1, y2 - y1);
  if (length < 0.5) return null;
  const head = Math.min(8 + 2.4 * strokeWidth, length / 3 + 2 * strokeWidth);
  const back = Math.atan2(y1 - y2, x1 - x2);
  const spread = (25 * Math.PI) / 180;
  return [
    [x2, y2],
    [x2 + head * Math.cos(back + spread), y2 + head * Math.sin(back + spread)],
    [x2 + head * Math.cos(back - spread), y2 + head * Math.sin(back - spread)],
  ];
}

export function snapAngle(x1: number, y1: number, x2: number, y2: number): [number, number] {
  const length = Math.hypot(x2 - x1, y2 - y1);
  const step = Math.PI / 4;
  const angle = Math.round(Math.atan2(y2 - y1, x2 - x1) / step) * step;
  return [x1 + length * Math.cos(angle), y1 + length * Math.sin(angle)];
}

export function actorColor(actorId: string): string {
  let h = 5381;
  for (let i = 0; i < actorId.length; i += 1) h = (Math.imul(h, 33) + actorId.charCodeAt(i)) | 0;
  const hue = Math.abs(h * 137) % 360;
  return `hsl(${hue}, 62%, 58%)`;
}

export function currentPage(pages: Pages | null, viewport: Viewport, canvasHeight: number): number {
  if (!pages || pages.count <= 0) return 0;
  const top = (0 - viewport.y) / viewport.scale;
  const bottom = (canvasHeight - viewport.y) / viewport.scale;
  const stride = pages.height + pages.gap;
  const first = clamp(Math.floor(top / stride), 0, pages.count - 1);
  const last = clamp(Math.floor(bottom / stride), 0, pages.count - 1);
  let best = 0;
  let bestOverlap = -Infinity;
  for (let i = first; i <= last; i += 1) {
    const pageTop = i * stride;
    const overlap = Math.min(bottom, pageTop + pages.height) - Math.max(top, pageTop);
    if (overlap > bestOverlap) {
      best = i;
      bestOverlap = overlap;
    }
  }
  return best;
}

export const worldToScreen = (v: Viewport, wx: number, wy: number): [number, number] => [wx * v.scale + v.x, wy * v.scale + v.y];
export const screenToWorld = (v: Viewport, sx: number, sy: number): [number, number] => [(sx - v.x) / v.scale, (sy - v.y) / v.scale];
