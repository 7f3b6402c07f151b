// A whole board as one picture, for PNG and PDF exports: the bounds of every
// element with a 48-unit margin, at a scale that keeps both sides within
// 8000 pixels, painted by the renderer without grid, selection or pages.
import { defaultDecode } from "../../domains/whiteboard/engine/image-decode";
import { elementsBounds } from "../../domains/whiteboard/engine/geometry";
import { renderWhiteboard, stillScene } from "../../domains/whiteboard/engine/render";
import { readWhiteboardTheme } from "../../domains/whiteboard/engine/theme";
import type { BoardElement, Rect } from "../../domains/whiteboard/engine/types";

export const RASTER_MARGIN = 48;
export const RASTER_MAX_SIDE = 8000;

export type RasterPlan = { bounds: Rect; width: number; height: number; scale: number };

export function rasterPlan(elements: readonly BoardElement[], requestedScale = 2): RasterPlan | null {
  const bounds = elementsBounds(elements);
  if (!bounds || bounds.w === 0 || bounds.h === 0) return null;
  const width = bounds.w + 2 * RASTER_MARGIN;
  const height = bounds.h + 2 * RASTER_MARGIN;
  const scale = Math.min(Math.max(1, requestedScale), RASTER_MAX_SIDE / Math.max(width, height));
  return { bounds, width, height, scale };
}

export type RasterOptions = {
  scale?: number;
  root?: Element | null;
  loadImage?: (key: string) => Promise<string | null>;
  decode?: (url: string) => Promise<CanvasImageSource>;
};

export async function rasterizeBoard(elements: readonly BoardElement[], options: RasterOptions = {}): Promise<HTMLCanvasElement | null> {
  const plan = rasterPlan(elements, options.scale);
  if (!plan) return null;
  const images = new Map<string, CanvasImageSource>();
  const urls: string[] = [];
  const keys = [...new Set(elements.map((el) => el.image_key).filter((k): k is string => !!k))];
  const decode = options.decode ?? defaultDecode;
  await Promise.all(
    keys.map(async (key) => {
      try {
        const url = await options.loadImage?.(key);
        if (!url) return;
        if (url.startsWith("blob:")) urls.push(url);
        images.set(key, await decode(url));
      } catch {
        // A picture that cannot be read is left as its placeholder.
      }
    }),
  );
  try {
    const canvas = document.createElement("canvas");
    canvas.width = Math.round(plan.width * plan.scale);
    canvas.height = Math.round(plan.height * plan.scale);
    const ctx = canvas.getContext("2d");
    if (!ctx) throw new Error("Could not encode the canvas");
    const theme = readWhiteboardTheme(options.root ?? document.body);
    renderWhiteboard(
      ctx,
      stillScene({
        elements: [...elements].sort((a, b) => a.z - b.z),
        viewport: { x: RASTER_MARGIN - plan.bounds.x, y: RASTER_MARGIN - plan.bounds.y, scale: 1 },
        width: plan.width,
        height: plan.height,
        dpr: plan.scale,
        theme: { ...theme, grid: theme.surface },
        images,
      }),
    );
    return canvas;
  } finally {
    for (const url of urls) URL.revokeObjectURL(url);
  }
}

// Where a picture of w × h pixels lands on one A4 page with a 10 mm margin.
export function pdfPlacement(width: number, height: number) {
  const orientation = width >= height ? "landscape" : "portrait";
  const pageW = orientation === "landscape" ? 297 : 210;
  const pageH = orientation === "landscape" ? 210 : 297;
  const k = Math.min((pageW - 20) / width, (pageH - 20) / height);
  const w = width * k;
  const h = height * k;
  return { orientation, x: (pageW - w) / 2, y: (pageH - h) / 2, w, h } as const;
}
