// The board's commands and view changes as pure functions: each takes the
// current elements or view and returns the next ones, so the component only
// wires them to buttons, keys and the engine.
import { newElementId } from "./element-id";
import { elementBounds, round1 } from "./geometry";
import { clamp, LINE_HEIGHT, MAX_SCALE, MIN_SCALE, type BoardElement, type ElementPatch, type Pages, type Rect, type Viewport } from "./types";

export const DUPLICATE_OFFSET = 16;
export const FIT_MARGIN = 96;
export const PAGE_INSET = 24;
export const ZOOM_STEP = 1.2;

export function duplicateElements(selected: readonly BoardElement[], topZ: number): BoardElement[] {
  return [...selected]
    .sort((a, b) => a.z - b.z)
    .map((el, i) => {
      const copy: BoardElement = {
        ...el,
        element_id: newElementId(),
        x: el.x + DUPLICATE_OFFSET,
        y: el.y + DUPLICATE_OFFSET,
        z: topZ + i + 1,
        deleted_at: null,
      };
      if (el.points) copy.points = el.points.map((p) => p + DUPLICATE_OFFSET);
      delete copy.created_at;
      delete copy.updated_at;
      return copy;
    });
}

export type Reorder = { before: ElementPatch[]; after: ElementPatch[] };

export function bringToFront(selected: readonly BoardElement[], topZ: number): Reorder {
  const ordered = [...selected].sort((a, b) => a.z - b.z);
  return {
    before: ordered.map((el) => ({ element_id: el.element_id, z: el.z })),
    after: ordered.map((el, i) => ({ element_id: el.element_id, z: topZ + i + 1 })),
  };
}

// Walked from the top down, counting down from below the lowest z, so the
// selection keeps its own order beneath everything.
export function sendToBack(selected: readonly BoardElement[], lowestZ: number): Reorder {
  const ordered = [...selected].sort((a, b) => b.z - a.z);
  return {
    before: ordered.map((el) => ({ element_id: el.element_id, z: el.z })),
    after: ordered.map((el, i) => ({ element_id: el.element_id, z: lowestZ - 1 - i })),
  };
}

// The point (cx, cy) on the screen stays where it is.
export function zoomAt(v: Viewport, factor: number, cx: number, cy: number): Viewport {
  const scale = clamp(v.scale * factor, MIN_SCALE, MAX_SCALE);
  const wx = (cx - v.x) / v.scale;
  const wy = (cy - v.y) / v.scale;
  return { scale, x: cx - wx * scale, y: cy - wy * scale };
}

export type Wheel = { deltaX: number; deltaY: number; deltaMode: number; zoom: boolean; x: number; y: number };

export function wheelViewport(v: Viewport, wheel: Wheel, canvasHeight: number): Viewport {
  const unit = wheel.deltaMode === 1 ? 16 : wheel.deltaMode === 2 ? canvasHeight : 1;
  if (wheel.zoom) return zoomAt(v, Math.exp((-wheel.deltaY * unit) / 400), wheel.x, wheel.y);
  return { ...v, x: v.x - wheel.deltaX * unit, y: v.y - wheel.deltaY * unit };
}

export const RESET_VIEW: Viewport = { x: 0, y: 0, scale: 1 };

// `topInset` is the strip at the canvas's top that the tool bar covers: the
// views that place content keep it in the part of the canvas below.
export function resetViewport(topInset = 0): Viewport {
  return { ...RESET_VIEW, y: topInset };
}

export function fitViewport(bounds: Rect | null, width: number, height: number, topInset = 0): Viewport {
  if (!bounds || bounds.w === 0 || bounds.h === 0) return resetViewport(topInset);
  const room = Math.max(1, height - topInset);
  const scale = clamp(Math.min((width - FIT_MARGIN) / bounds.w, (room - FIT_MARGIN) / bounds.h), MIN_SCALE, MAX_SCALE);
  return centeredOn(bounds, scale, width, height, topInset);
}

export function centeredOn(bounds: Rect, scale: number, width: number, height: number, topInset = 0): Viewport {
  const room = Math.max(1, height - topInset);
  return {
    scale,
    x: width / 2 - (bounds.x + bounds.w / 2) * scale,
    y: topInset + room / 2 - (bounds.y + bounds.h / 2) * scale,
  };
}

export function pageViewport(pages: Pages, index: number, scale: number, topInset = 0): Viewport {
  const i = clamp(Math.round(index), 0, Math.max(0, pages.count - 1));
  return { scale, x: PAGE_INSET, y: topInset + PAGE_INSET - i * (pages.height + pages.gap) * scale };
}

export type Style = { stroke: string; fill: string | null; stroke_width: number; opacity: number; font_size: number };

export const STROKE_SWATCHES = ["#E7E2D6", "#1A1712", "#6B9A6E", "#6F8FB0", "#C9A765", "#B56B5B", "#8B6FAE", "#5AA29A"] as const;
export const NOTE_SWATCHES = ["#C9A765", "#7FA982", "#8FAECB", "#C9908A", "#A594C4"] as const;
export const DEFAULT_STYLE: Style = { stroke: "#E7E2D6", fill: null, stroke_width: 3, opacity: 1, font_size: 18 };
export const TEXT_WIDTH = 220;
export const NOTE_SIZE = { w: 180, h: 140 };

function base(style: Style, z: number) {
  return {
    element_id: newElementId(),
    stroke: style.stroke,
    fill: null,
    stroke_width: style.stroke_width,
    opacity: style.opacity,
    font_size: style.font_size,
    rotation: 0,
    z,
  };
}

export function newText(style: Style, wx: number, wy: number, z: number): BoardElement {
  const h = style.font_size * LINE_HEIGHT;
  return { ...base(style, z), type: "text", x: wx, y: wy - h / 2, w: TEXT_WIDTH, h, text: "" };
}

export function newNote(style: Style, wx: number, wy: number, z: number): BoardElement {
  return {
    ...base(style, z),
    type: "note",
    x: wx - NOTE_SIZE.w / 2,
    y: wy - NOTE_SIZE.h / 2,
    w: NOTE_SIZE.w,
    h: NOTE_SIZE.h,
    fill: style.fill ?? NOTE_SWATCHES[0],
    text: "",
  };
}

// A picture shrunk to at most 60 % of the visible area, centred in it.
export function imageElement(
  picture: { imageKey: string; width: number; height: number; mime?: string | null },
  v: Viewport,
  canvas: { width: number; height: number },
  z: number,
): BoardElement {
  const pw = Math.max(1, picture.width);
  const ph = Math.max(1, picture.height);
  const k = Math.min(1, (0.6 * canvas.width) / v.scale / pw, (0.6 * canvas.height) / v.scale / ph);
  const w = round1(pw * k);
  const h = round1(ph * k);
  const cx = (canvas.width / 2 - v.x) / v.scale;
  const cy = (canvas.height / 2 - v.y) / v.scale;
  return {
    element_id: newElementId(),
    type: "image",
    x: round1(cx - w / 2),
    y: round1(cy - h / 2),
    w,
    h,
    stroke: null,
    fill: null,
    stroke_width: 1,
    opacity: 1,
    font_size: 18,
    rotation: 0,
    z,
    image_key: picture.imageKey,
    image_mime: picture.mime ?? null,
  };
}

// Which of a style change applies to an element: no stroke for notes, text
// size only for texts and notes.
export function stylePatch(el: BoardElement, change: Partial<Style>): { before: ElementPatch; after: ElementPatch } | null {
  const after: ElementPatch = { element_id: el.element_id };
  const before: ElementPatch = { element_id: el.element_id };
  if (change.stroke !== undefined && el.type !== "note") {
    after.stroke = change.stroke;
    before.stroke = el.stroke;
  }
  if (change.fill !== undefined) {
    after.fill = change.fill;
    before.fill = el.fill;
  }
  if (change.stroke_width !== undefined) {
    after.stroke_width = change.stroke_width;
    before.stroke_width = el.stroke_width;
  }
  if (change.opacity !== undefined) {
    after.opacity = change.opacity;
    before.opacity = el.opacity;
  }
  if (change.font_size !== undefined && (el.type === "text" || el.type === "note")) {
    after.font_size = change.font_size;
    before.font_size = el.font_size;
  }
  return Object.keys(after).length > 1 ? { before, after } : null;
}

export function selectionBounds(list: readonly BoardElement[]): Rect | null {
  if (list.length === 0) return null;
  const boxes = list.map(elementBounds);
  const x = Math.min(...boxes.map((b) => b.x));
  const y = Math.min(...boxes.map((b) => b.y));
  return { x, y, w: Math.max(...boxes.map((b) => b.x + b.w)) - x, h: Math.max(...boxes.map((b) => b.y + b.h)) - y };
}
