// Paints a whole scene on a 2-D canvas: surface, grid, page frames, the
// elements and drafts, then in screen space the other people's selections,
// the local selection with its handles, and the marquee. Every frame is
// painted from scratch; nothing is cached between calls but the wrapped
// lines of texts (keyed by their content), which only depend on the font.
import { arrowHead, elementBounds, grow, handlePoint, HANDLES, normRect, worldToScreen } from "./geometry";
import { wrapText } from "./text-layout";
import { noteTextColor } from "./theme";
import {
  clamp,
  GRID_MIN_SCREEN_STEP,
  GRID_STEP,
  HANDLE_SIZE,
  LINE_HEIGHT,
  NOTE_PADDING,
  NOTE_RADIUS,
  type BoardElement,
  type Rect,
  type Scene,
  type WhiteboardTheme,
} from "./types";

type Ctx = CanvasRenderingContext2D;

const wrapCache = new Map<string, string[]>();
const WRAP_CACHE_LIMIT = 4000;

function wrappedLines(ctx: Ctx, text: string, width: number, font: string): string[] {
  const key = `${font}|${width}|${text}`;
  const hit = wrapCache.get(key);
  if (hit) return hit;
  const lines = wrapText(text, width, (t) => ctx.measureText(t).width);
  if (wrapCache.size >= WRAP_CACHE_LIMIT) wrapCache.clear();
  wrapCache.set(key, lines);
  return lines;
}

// Paints the path just traced: filled where the element has a fill, then
// outlined.
function fillAndStroke(ctx: Ctx, fill: string | null): void {
  if (fill) {
    ctx.fillStyle = fill;
    ctx.fill();
  }
  ctx.stroke();
}

function roundedRect(ctx: Ctx, x: number, y: number, w: number, h: number, radius: number): void {
  const r = Math.max(0, Math.min(radius, w / 2, h / 2));
  ctx.beginPath();
  ctx.moveTo(x + r, y);
  ctx.arcTo(x + w, y, x + w, y + h, r);
  ctx.arcTo(x + w, y + h, x, y + h, r);
  ctx.arcTo(x, y + h, x, y, r);
  ctx.arcTo(x, y, x + w, y, r);
  ctx.closePath();
}

function drawFreehand(ctx: Ctx, pts: readonly number[]): void {
  const n = pts.length >> 1;
  if (n < 1) return;
  ctx.beginPath();
  ctx.moveTo(pts[0]!, pts[1]!);
  if (n === 1) {
    ctx.lineTo(pts[0]! + 0.01, pts[1]!);
  } else if (n === 2) {
    ctx.lineTo(pts[2]!, pts[3]!);
  } else {
    for (let i = 1; i < n - 1; i += 1) {
      const cx = pts[2 * i]!;
      const cy = pts[2 * i + 1]!;
      ctx.quadraticCurveTo(cx, cy, (cx + pts[2 * i + 2]!) / 2, (cy + pts[2 * i + 3]!) / 2);
    }
    ctx.lineTo(pts[2 * n - 2]!, pts[2 * n - 1]!);
  }
  ctx.stroke();
}

function drawTextLines(ctx: Ctx, lines: readonly string[], x: number, y: number, fontSize: number, maxLines = Infinity): void {
  const step = fontSize * LINE_HEIGHT;
  const count = Math.min(lines.length, maxLines);
  for (let i = 0; i < count; i += 1) ctx.fillText(lines[i]!, x, y + i * step);
}

function drawElement(ctx: Ctx, el: BoardElement, stroke: string, scene: Scene): void {
  const { theme } = scene;
  const b = elementBounds(el);
  ctx.lineWidth = Math.max(0.5, el.stroke_width);
  ctx.strokeStyle = stroke;
  switch (el.type) {
    case "freehand":
      drawFreehand(ctx, el.points ?? []);
      return;
    case "line":
    case "arrow": {
      const p = el.points ?? [];
      if (p.length < 4) return;
      ctx.beginPath();
      ctx.moveTo(p[0]!, p[1]!);
      ctx.lineTo(p[2]!, p[3]!);
      ctx.stroke();
      if (el.type === "arrow") {
        const head = arrowHead(p[0]!, p[1]!, p[2]!, p[3]!, el.stroke_width);
        if (!head) return;
        ctx.beginPath();
        ctx.moveTo(head[0]![0], head[0]![1]);
        ctx.lineTo(head[1]![0], head[1]![1]);
        ctx.lineTo(head[2]![0], head[2]![1]);
        ctx.closePath();
        ctx.fillStyle = stroke;
        ctx.fill();
      }
      return;
    }
    case "rect": {
      const radius = Math.min(4, Math.min(b.w, b.h) / 8);
      // A corner rounded by less than half a device pixel looks square, and
      // the rectangle calls are far cheaper than a path.
      if (radius * scene.viewport.scale * scene.dpr < 0.5) {
        if (el.fill) {
          ctx.fillStyle = el.fill;
          ctx.fillRect(b.x, b.y, b.w, b.h);
        }
        ctx.strokeRect(b.x, b.y, b.w, b.h);
        return;
      }
      roundedRect(ctx, b.x, b.y, b.w, b.h, radius);
      fillAndStroke(ctx, el.fill);
      return;
    }
    case "ellipse":
      ctx.beginPath();
      ctx.ellipse(b.x + b.w / 2, b.y + b.h / 2, b.w / 2, b.h / 2, 0, 0, Math.PI * 2);
      fillAndStroke(ctx, el.fill);
      return;
    case "text": {
      const font = `${el.font_size}px ${theme.fontFamily}`;
      ctx.font = font;
      ctx.textBaseline = "top";
      ctx.fillStyle = el.stroke ?? theme.text;
      const wrapAt = b.w > el.font_size ? b.w : 0;
      drawTextLines(ctx, wrappedLines(ctx, el.text ?? "", wrapAt, font), b.x, b.y, el.font_size);
      return;
    }
    case "image": {
      const picture = el.image_key ? scene.images.get(el.image_key) : undefined;
      if (picture) {
        ctx.drawImage(picture, b.x, b.y, b.w, b.h);
        return;
      }
      ctx.globalAlpha *= 0.4;
      roundedRect(ctx, b.x, b.y, b.w, b.h, 4);
      ctx.fillStyle = theme.selectionFill;
      ctx.fill();
      ctx.setLineDash([6, 4]);
      ctx.lineWidth = 1;
      ctx.strokeStyle = theme.selection;
      ctx.stroke();
      return;
    }
    case "note": {
      const fill = el.fill ?? theme.noteFill;
      roundedRect(ctx, b.x, b.y, b.w, b.h, NOTE_RADIUS);
      ctx.fillStyle = fill;
      ctx.fill();
      ctx.lineWidth = 1;
      ctx.strokeStyle = "rgba(0,0,0,0.18)";
      ctx.stroke();
      const text = el.text ?? "";
      if (text === "") return;
      ctx.save();
      roundedRect(ctx, b.x, b.y, b.w, b.h, NOTE_RADIUS);
      ctx.clip();
      const font = `${el.font_size}px ${theme.fontFamily}`;
      ctx.font = font;
      ctx.textBaseline = "top";
      ctx.fillStyle = noteTextColor(fill, theme);
      const maxLines = Math.max(1, Math.floor((b.h - 2 * NOTE_PADDING) / (el.font_size * LINE_HEIGHT)));
      const lines = wrappedLines(ctx, text, Math.max(1, b.w - 2 * NOTE_PADDING), font);
      drawTextLines(ctx, lines, b.x + NOTE_PADDING, b.y + NOTE_PADDING, el.font_size, maxLines);
      ctx.restore();
      return;
    }
  }
}

// Rotated elements and pictures change the transform or the dash and get a
// saved state of their own; the rest set every property they use, which
// spares a save and a restore per element.
function paintElement(ctx: Ctx, el: BoardElement, scene: Scene, color?: string): void {
  const stroke = color ?? el.stroke ?? scene.theme.stroke;
  const isolated = el.rotation !== 0 || el.type === "image";
  if (!isolated) {
    ctx.globalAlpha = clamp(el.opacity ?? 1, 0.05, 1);
    drawElement(ctx, el, stroke, scene);
    return;
  }
  ctx.save();
  ctx.globalAlpha = clamp(el.opacity ?? 1, 0.05, 1);
  if (el.rotation) {
    const b = elementBounds(el);
    const cx = b.x + b.w / 2;
    const cy = b.y + b.h / 2;
    ctx.translate(cx, cy);
    ctx.rotate((el.rotation * Math.PI) / 180);
    ctx.translate(-cx, -cy);
  }
  drawElement(ctx, el, stroke, scene);
  ctx.restore();
}

function drawGrid(ctx: Ctx, scene: Scene): void {
  const step = GRID_STEP * scene.viewport.scale;
  if (step < GRID_MIN_SCREEN_STEP) return;
  ctx.fillStyle = scene.theme.grid;
  const startX = ((scene.viewport.x % step) + step) % step;
  const startY = ((scene.viewport.y % step) + step) % step;
  ctx.beginPath();
  for (let x = startX; x < scene.width; x += step) {
    for (let y = startY; y < scene.height; y += step) ctx.rect(Math.round(x), Math.round(y), 1, 1);
  }
  ctx.fill();
}

function screenRect(scene: Scene, r: Rect): Rect {
  const [x, y] = worldToScreen(scene.viewport, r.x, r.y);
  return { x, y, w: r.w * scene.viewport.scale, h: r.h * scene.viewport.scale };
}

function strokeRect(ctx: Ctx, r: Rect): void {
  ctx.strokeRect(r.x, r.y, r.w, r.h);
}

function unionRect(a: Rect, b: Rect): Rect {
  const x = Math.min(a.x, b.x);
  const y = Math.min(a.y, b.y);
  return { x, y, w: Math.max(a.x + a.w, b.x + b.w) - x, h: Math.max(a.y + a.h, b.y + b.h) - y };
}

function drawSelection(ctx: Ctx, scene: Scene, byId: ReadonlyMap<string, BoardElement>, theme: WhiteboardTheme): void {
  const chosen = [...scene.selectedIds].map((id) => byId.get(id)).filter((el): el is BoardElement => el !== undefined);
  if (chosen.length === 0) return;
  ctx.strokeStyle = theme.selection;
  ctx.lineWidth = 1;
  let union: Rect | null = null;
  for (const el of chosen) {
    const r = screenRect(scene, elementBounds(el));
    union = union ? unionRect(union, r) : r;
    if (chosen.length > 1) {
      ctx.save();
      ctx.globalAlpha = 0.55;
      ctx.setLineDash([3, 3]);
      strokeRect(ctx, grow(r, 2));
      ctx.restore();
    }
  }
  if (!union) return;
  strokeRect(ctx, grow(union, 3));
  if (!scene.showHandles) return;
  ctx.fillStyle = theme.handleFill;
  ctx.strokeStyle = theme.handleStroke;
  ctx.lineWidth = 1.5;
  for (const handle of HANDLES) {
    const [hx, hy] = handlePoint(union, handle);
    ctx.fillRect(hx - HANDLE_SIZE / 2, hy - HANDLE_SIZE / 2, HANDLE_SIZE, HANDLE_SIZE);
    ctx.strokeRect(hx - HANDLE_SIZE / 2, hy - HANDLE_SIZE / 2, HANDLE_SIZE, HANDLE_SIZE);
  }
}

// The board as a still picture (an export, a revision's preview): its
// elements alone, with no drafts, selections, hidden elements, marquee,
// pages, handles or images unless the caller names them.
export type StillSceneFields = Pick<Scene, "elements" | "viewport" | "width" | "height" | "dpr" | "theme"> & Partial<Scene>;

export function stillScene(fields: StillSceneFields): Scene {
  return {
    drafts: [],
    selectedIds: new Set(),
    hiddenIds: new Set(),
    remoteSelections: [],
    marquee: null,
    pages: null,
    showHandles: false,
    images: new Map(),
    ...fields,
  };
}

export function renderWhiteboard(ctx: Ctx, scene: Scene): void {
  const { theme, viewport } = scene;
  ctx.setTransform(scene.dpr, 0, 0, scene.dpr, 0, 0);
  ctx.globalAlpha = 1;
  ctx.setLineDash([]);
  ctx.fillStyle = theme.surface;
  ctx.fillRect(0, 0, scene.width, scene.height);
  drawGrid(ctx, scene);

  ctx.save();
  ctx.translate(viewport.x, viewport.y);
  ctx.scale(viewport.scale, viewport.scale);
  ctx.lineCap = "round";
  ctx.lineJoin = "round";
  if (scene.pages) {
    ctx.save();
    ctx.globalAlpha = 0.28;
    ctx.strokeStyle = theme.stroke;
    ctx.lineWidth = 1 / viewport.scale;
    const { width, height, gap, count } = scene.pages;
    for (let i = 0; i < count; i += 1) ctx.strokeRect(0, i * (height + gap), width, height);
    ctx.restore();
  }
  // Only what can show is painted: an element outside the visible world
  // rectangle costs one bounds test.
  const view = {
    x: -viewport.x / viewport.scale,
    y: -viewport.y / viewport.scale,
    w: scene.width / viewport.scale,
    h: scene.height / viewport.scale,
  };
  const byId = new Map<string, BoardElement>();
  for (const el of scene.elements) {
    byId.set(el.element_id, el);
    if (scene.hiddenIds.has(el.element_id)) continue;
    if (!visible(el, view)) continue;
    paintElement(ctx, el, scene);
  }
  for (const draft of scene.drafts) paintElement(ctx, draft.element, scene, draft.color);
  ctx.restore();

  for (const remote of scene.remoteSelections) {
    ctx.save();
    ctx.strokeStyle = remote.color;
    ctx.lineWidth = 1.5;
    ctx.setLineDash([4, 3]);
    for (const id of remote.ids) {
      const el = byId.get(id);
      if (el) strokeRect(ctx, grow(screenRect(scene, elementBounds(el)), 2));
    }
    ctx.restore();
  }
  drawSelection(ctx, scene, byId, theme);
  if (scene.marquee) {
    const m = screenRect(scene, normRect(scene.marquee.x, scene.marquee.y, scene.marquee.w, scene.marquee.h));
    ctx.save();
    ctx.fillStyle = theme.selectionFill;
    ctx.fillRect(m.x, m.y, m.w, m.h);
    ctx.strokeStyle = theme.selection;
    ctx.lineWidth = 1;
    ctx.setLineDash([4, 3]);
    strokeRect(ctx, m);
    ctx.restore();
  }
}

function visible(el: BoardElement, view: Rect): boolean {
  const b = elementBounds(el);
  // Rotated elements and wide strokes may reach past their box.
  const pad = el.stroke_width + (el.rotation ? Math.max(b.w, b.h) : 0);
  return b.x - pad <= view.x + view.w && b.x + b.w + pad >= view.x && b.y - pad <= view.y + view.h && b.y + b.h + pad >= view.y;
}
