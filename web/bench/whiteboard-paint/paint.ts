/// <reference lib="dom" />
// The board's costs in the browser: a full repaint of 5,000 mixed elements
// on a 1280 × 800 canvas at pixel ratio 2 (everything in view, and zoomed
// in so most of the board lies outside), and the topmost hit test at 5,000
// elements. Hands `run()` to window.__paintBench.
import { topmostHit } from "../../src/domains/whiteboard/engine/geometry";
import { renderWhiteboard } from "../../src/domains/whiteboard/engine/render";
import { DEFAULT_WHITEBOARD_THEME } from "../../src/domains/whiteboard/engine/theme";
import type { BoardElement, ElementType, Scene } from "../../src/domains/whiteboard/engine/types";

const TYPES: ElementType[] = ["freehand", "rect", "ellipse", "line", "arrow", "text", "note", "rect"];

function board(count: number): BoardElement[] {
  let seed = 7;
  const rand = () => {
    seed = (seed * 16807) % 2147483647;
    return seed / 2147483647;
  };
  return Array.from({ length: count }, (_, i) => {
    const type = TYPES[i % TYPES.length]!;
    const x = rand() * 2400;
    const y = rand() * 1500;
    const el: BoardElement = {
      element_id: `e${i}`, type, x, y, w: 40 + rand() * 120, h: 30 + rand() * 90,
      stroke: i % 3 === 0 ? "#6F8FB0" : null, fill: i % 4 === 0 ? "#C9A765" : null,
      stroke_width: 1 + (i % 5), opacity: 1, font_size: 14 + (i % 4) * 4, rotation: 0, z: i,
    };
    if (type === "freehand") {
      el.points = Array.from({ length: 40 }, (_, k) => [x + k * 3, y + Math.sin(k / 3) * 12]).flat();
    }
    if (type === "line" || type === "arrow") el.points = [x, y, x + 80, y + 40];
    if (type === "text" || type === "note") el.text = `Note ${i}: check the figures and the wording`;
    return el;
  });
}

function median(values: number[]): number {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)]!;
}

function paintFigures(elements: BoardElement[], viewport: Scene["viewport"]) {
  const canvas = document.getElementById("board") as HTMLCanvasElement;
  const width = 1280;
  const height = 800;
  const dpr = 2;
  canvas.width = width * dpr;
  canvas.height = height * dpr;
  const ctx = canvas.getContext("2d")!;
  const scene: Scene = {
    elements, drafts: [], viewport, width, height, dpr, theme: DEFAULT_WHITEBOARD_THEME,
    selectedIds: new Set(elements.slice(0, 20).map((e) => e.element_id)), hiddenIds: new Set(), remoteSelections: [],
    marquee: null, pages: null, showHandles: true, images: new Map(),
  };
  for (let i = 0; i < 5; i += 1) renderWhiteboard(ctx, scene);
  const times: number[] = [];
  for (let i = 0; i < 40; i += 1) {
    const start = performance.now();
    renderWhiteboard(ctx, scene);
    // Reading a pixel waits for the painting to finish.
    ctx.getImageData(0, 0, 1, 1);
    times.push(performance.now() - start);
  }
  return { medianMs: median(times), worstMs: Math.max(...times) };
}

function hitFigures(elements: BoardElement[]) {
  const times: number[] = [];
  for (let i = 0; i < 200; i += 1) {
    const start = performance.now();
    // A miss walks the whole stacking order: the worst case.
    topmostHit(elements, -500 - i, -500, 6);
    times.push(performance.now() - start);
  }
  return { medianMs: median(times), worstMs: Math.max(...times) };
}

Object.assign(window, {
  __paintBench: {
    run() {
      const elements = board(5000);
      return {
        repaintAllInView: paintFigures(elements, { x: 0, y: 0, scale: 0.5 }),
        repaintZoomedIn: paintFigures(elements, { x: -400, y: -300, scale: 1.5 }),
        hitTestMiss: hitFigures(elements),
        // Where the time goes: each kind alone, and the surface and grid.
        ...Object.fromEntries(
          ["freehand", "rect", "ellipse", "line", "arrow", "text", "note"].map((t) => [
            `only ${t}`,
            paintFigures(elements.filter((e) => e.type === t), { x: 0, y: 0, scale: 0.5 }),
          ]),
        ),
        empty: paintFigures([], { x: 0, y: 0, scale: 0.5 }),
      };
    },
  },
});
