// @vitest-environment jsdom
import { describe, expect, it } from "vitest";

import { renderWhiteboard, stillScene } from "./render";
import { element } from "./testing";
import { recordingContext } from "./testing-canvas";
import { colorLuminance, DEFAULT_WHITEBOARD_THEME, noteTextColor, readWhiteboardTheme } from "./theme";
import type { BoardElement, Scene } from "./types";

function scene(elements: BoardElement[], over: Partial<Scene> = {}): Scene {
  return stillScene({ elements, viewport: { x: 0, y: 0, scale: 1 }, width: 400, height: 300, dpr: 2, theme: DEFAULT_WHITEBOARD_THEME, ...over });
}

const paint = (s: Scene) => {
  const { ctx, calls } = recordingContext();
  renderWhiteboard(ctx, s);
  return calls;
};

describe("note text colour", () => {
  it.each([
    ["#C9A765", 0.665, "#1A1712"],
    ["#B56B5B", 0.477, "#FFFFFF"],
    ["#6B9A6E", 0.552, "#1A1712"],
    ["rgba(255, 255, 255, 0.5)", 1, "#1A1712"],
    ["#000", 0, "#FFFFFF"],
  ])("%s has luminance %d and takes %s", (fill, luminance, text) => {
    expect(colorLuminance(fill)).toBeCloseTo(luminance, 3);
    expect(noteTextColor(fill, DEFAULT_WHITEBOARD_THEME)).toBe(text);
  });

  it("falls back to the theme's note text for a colour it cannot read", () => {
    expect(noteTextColor("var(--x)", { ...DEFAULT_WHITEBOARD_THEME, noteText: "#123456" })).toBe("#123456");
  });

  it("draws the note's text in that colour", () => {
    const calls = paint(scene([element({ type: "note", x: 10, y: 10, w: 180, h: 140, fill: "#B56B5B", text: "Hello" })]));
    const text = calls.find((c) => c.name === "fillText");
    expect(text?.args.slice(0, 3)).toEqual(["Hello", 22, 22]);
    expect(text?.fillStyle).toBe("#FFFFFF");
  });
});

describe("renderer", () => {
  it("fills the surface at the pixel ratio and shows the grid only from 9 px steps", () => {
    const near = paint(scene([]));
    expect(near[0]).toMatchObject({ name: "setTransform", args: [2, 0, 0, 2, 0, 0] });
    expect(near.find((c) => c.name === "fillRect")).toMatchObject({ args: [0, 0, 400, 300], fillStyle: "#1A1712" });
    expect(near.some((c) => c.name === "rect")).toBe(true);
    const far = paint(scene([], { viewport: { x: 0, y: 0, scale: 0.3 } }));
    expect(far.some((c) => c.name === "rect")).toBe(false);
  });

  it("shows a dashed placeholder until the picture loads, then the picture", () => {
    const image = element({ type: "image", x: 0, y: 0, w: 100, h: 80, image_key: "k1" });
    const waiting = paint(scene([image]));
    expect(waiting.some((c) => c.name === "setLineDash" && JSON.stringify(c.args[0]) === "[6,4]")).toBe(true);
    expect(waiting.some((c) => c.name === "drawImage")).toBe(false);
    const picture = {} as CanvasImageSource;
    const loaded = paint(scene([image], { images: new Map([["k1", picture]]) }));
    expect(loaded.find((c) => c.name === "drawImage")?.args).toEqual([picture, 0, 0, 100, 80]);
  });

  it("draws a single-point stroke as a dot and skips hidden elements", () => {
    const dot = element({ type: "freehand", element_id: "dot", points: [5, 5] });
    const calls = paint(scene([dot]));
    expect(calls.find((c) => c.name === "lineTo")?.args).toEqual([5.01, 5]);
    const hidden = paint(scene([dot], { hiddenIds: new Set(["dot"]) }));
    expect(hidden.some((c) => c.name === "lineTo")).toBe(false);
  });

  it("paints a draft in its person's colour and eight handles for the selection", () => {
    const line = element({ type: "line", element_id: "l", points: [0, 0, 50, 50] });
    const calls = paint(scene([line], { drafts: [{ element: line, color: "hsl(1, 62%, 58%)" }], selectedIds: new Set(["l"]), showHandles: true }));
    expect(calls.filter((c) => c.name === "stroke").map((c) => c.strokeStyle)).toEqual(["#E7E2D6", "hsl(1, 62%, 58%)"]);
    expect(calls.filter((c) => c.name === "fillRect" && c.fillStyle === "#FFFFFF")).toHaveLength(8);
  });
});

describe("theme", () => {
  it("reads custom properties of the root and keeps defaults for the unset ones", () => {
    const root = document.createElement("div");
    root.style.setProperty("--wb-surface", "#ffffff");
    root.style.setProperty("--wb-note-fill", " #abcdef ");
    document.body.append(root);
    const theme = readWhiteboardTheme(root);
    expect(theme.surface).toBe("#ffffff");
    expect(theme.noteFill).toBe("#abcdef");
    expect(theme.selection).toBe(DEFAULT_WHITEBOARD_THEME.selection);
    root.remove();
  });
});
