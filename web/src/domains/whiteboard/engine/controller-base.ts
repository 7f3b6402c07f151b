// What the user does on a board, turned into geometry and engine writes:
// this half keeps the interface state the component draws (tool, style,
// view, gesture, editor, cursor), tells its listener when that changes, and
// runs the view, tools, commands and the text editor's commit rules;
// `BoardController` adds the pointer gestures and the keyboard. Pointer
// positions are screen pixels relative to the canvas.
import {
  bringToFront,
  DEFAULT_STYLE,
  duplicateElements,
  fitViewport,
  centeredOn,
  imageElement,
  newNote,
  newText,
  pageViewport,
  RESET_VIEW,
  resetViewport,
  selectionBounds,
  sendToBack,
  stylePatch,
  TEXT_WIDTH,
  wheelViewport,
  zoomAt,
  ZOOM_STEP,
  type Style,
  type Wheel,
} from "./actions";
import type { WhiteboardEngine } from "./engine";
import { elementBounds, elementsBounds, screenToWorld, type Handle } from "./geometry";
import { measureTextBox, type MeasureText } from "./text-layout";
import { colorLuminance } from "./theme";
import { clamp, MAX_SCALE, MAX_TEXT_LENGTH, MIN_SCALE, type BoardElement, type Pages, type Rect, type Viewport } from "./types";

export type Tool = "select" | "freehand" | "rect" | "ellipse" | "line" | "arrow" | "text" | "note" | "eraser";

export const TOOL_KEYS: Record<Tool, string> = {
  select: "V",
  freehand: "P",
  rect: "R",
  ellipse: "O",
  line: "L",
  arrow: "A",
  text: "T",
  note: "N",
  eraser: "E",
};
export const TOOLS = Object.keys(TOOL_KEYS) as Tool[];

export type PointerInput = { pointerId: number; x: number; y: number; button: number; shiftKey: boolean };

export type Interaction =
  | { kind: "none" }
  | { kind: "pan"; sx: number; sy: number; start: Viewport }
  | { kind: "pinch"; distance: number; mid: [number, number]; start: Viewport }
  | { kind: "draw"; el: BoardElement }
  | { kind: "shape"; el: BoardElement; ox: number; oy: number }
  | { kind: "marquee"; ox: number; oy: number; rect: Rect; additive: boolean; base: string[] }
  | { kind: "move"; sx: number; sy: number; ox: number; oy: number; start: BoardElement[]; counted: boolean }
  | { kind: "resize"; handle: Handle; ox: number; oy: number; start: BoardElement[]; box: Rect; moved: boolean }
  | { kind: "erase"; ids: Set<string> };

export type TextEditing = {
  elementId: string;
  isNew: boolean;
  type: "text" | "note";
  value: string;
  original: { text: string; w: number; h: number };
};

export type KeyInput = { key: string; ctrlKey: boolean; metaKey: boolean; shiftKey: boolean; repeat: boolean };


export abstract class BoardControllerBase {
  tool: Tool = "select";
  style: Style = { ...DEFAULT_STYLE };
  protected strokePicked = false;
  viewport: Viewport = { ...RESET_VIEW };
  size = { width: 1, height: 1 };
  // The canvas's top strip under the tool bar.
  topInset = 0;
  pages: Pages | null = null;
  spaceHeld = false;
  styleOpen = false;
  cursor = "default";
  editing: TextEditing | null = null;
  hiddenIds = new Set<string>();
  protected interaction: Interaction = { kind: "none" };
  protected pointers = new Map<number, [number, number]>();
  protected listener: () => void = () => undefined;
  version = 0;

  constructor(
    protected readonly engine: WhiteboardEngine,
    protected readonly measure: (fontSize: number) => MeasureText,
  ) {}

  // The pointer half of the controller: the cursor over the canvas, and a
  // gesture given up midway.
  protected abstract updateCursor(at: [number, number] | null): void;
  protected abstract cancelGesture(): void;

  onChange(listener: () => void): void {
    this.listener = listener;
  }

  protected changed(): void {
    this.version += 1;
    this.listener();
  }

  get interacting(): boolean {
    return ["draw", "shape", "marquee", "move", "resize"].includes(this.interaction.kind);
  }

  get marquee(): Rect | null {
    return this.interaction.kind === "marquee" ? this.interaction.rect : null;
  }

  get showHandles(): boolean {
    return this.engine.canWrite && this.interaction.kind !== "move" && this.interaction.kind !== "resize";
  }

  get localDraft(): BoardElement | null {
    const i = this.interaction;
    return i.kind === "draw" || i.kind === "shape" ? i.el : null;
  }

  protected world(x: number, y: number): [number, number] {
    return screenToWorld(this.viewport, x, y);
  }

  protected selected(): BoardElement[] {
    return this.engine.getSelection().flatMap((id) => {
      const el = this.engine.get(id);
      return el ? [el] : [];
    });
  }

  protected selectionScreenBox(): Rect | null {
    const box = selectionBounds(this.selected());
    if (!box) return null;
    const v = this.viewport;
    return { x: box.x * v.scale + v.x, y: box.y * v.scale + v.y, w: box.w * v.scale, h: box.h * v.scale };
  }

  // ---------------------------------------------------------------- view

  setSize(width: number, height: number): void {
    this.size = { width: Math.max(1, width), height: Math.max(1, height) };
    this.changed();
  }

  // The view moves with the tool bar's edge, so what sat just below it stays there.
  setTopInset(px: number): void {
    const inset = Math.max(0, Math.round(px));
    if (inset === this.topInset) return;
    const shift = inset - this.topInset;
    this.topInset = inset;
    this.setViewport({ ...this.viewport, y: this.viewport.y + shift });
  }

  setViewport(v: Viewport): void {
    this.viewport = { ...v, scale: clamp(v.scale, MIN_SCALE, MAX_SCALE) };
    this.changed();
  }

  zoomBy(factor: number): void {
    this.setViewport(zoomAt(this.viewport, factor, this.size.width / 2, this.size.height / 2));
  }

  zoomIn(): void {
    this.zoomBy(ZOOM_STEP);
  }

  zoomOut(): void {
    this.zoomBy(1 / ZOOM_STEP);
  }

  resetView(): void {
    this.setViewport(resetViewport(this.topInset));
  }

  fit(): void {
    const chosen = this.selected();
    const bounds = chosen.length > 0 ? elementsBounds(chosen) : elementsBounds(this.engine.list());
    this.setViewport(fitViewport(bounds, this.size.width, this.size.height, this.topInset));
  }

  goToPage(index: number): void {
    if (!this.pages) return;
    this.setViewport(pageViewport(this.pages, index, this.viewport.scale, this.topInset));
  }

  focusElement(id: string): boolean {
    const el = this.engine.get(id);
    if (!el) return false;
    this.setViewport(centeredOn(elementBounds(el), this.viewport.scale, this.size.width, this.size.height, this.topInset));
    return true;
  }

  wheel(wheel: Wheel): void {
    this.setViewport(wheelViewport(this.viewport, wheel, this.size.height));
  }

  // The default stroke follows the theme until the user picks one.
  adoptSurface(surface: string): void {
    if (this.strokePicked) return;
    const light = (colorLuminance(surface) ?? 0) > 0.5;
    this.style = { ...this.style, stroke: light ? "#1A1712" : "#E7E2D6" };
    this.changed();
  }

  // --------------------------------------------------------------- tools

  setTool(tool: Tool): void {
    if (!this.engine.canWrite && tool !== "select") return;
    this.tool = tool;
    if (tool !== "select") this.engine.setSelection([]);
    this.updateCursor(null);
    this.changed();
  }

  toggleStyle(): void {
    this.styleOpen = !this.styleOpen;
    this.changed();
  }

  setStyle(change: Partial<Style>): void {
    const clean: Partial<Style> = { ...change };
    if (clean.stroke_width !== undefined) clean.stroke_width = clamp(clean.stroke_width, 1, 24);
    if (clean.opacity !== undefined) clean.opacity = clamp(clean.opacity, 0.1, 1);
    if (clean.font_size !== undefined) clean.font_size = clamp(clean.font_size, 10, 96);
    if (clean.stroke !== undefined) this.strokePicked = true;
    this.style = { ...this.style, ...clean };
    if (this.engine.canWrite) {
      const patches = this.selected()
        .filter((el) => !this.engine.localOnly.has(el.element_id))
        .flatMap((el) => {
          const p = stylePatch(el, clean);
          return p ? [p] : [];
        });
      if (patches.length > 0) this.engine.applyStyle(patches.map((p) => p.before), patches.map((p) => p.after));
    }
    this.changed();
  }

  // ------------------------------------------------------------ commands

  protected committedSelection(): BoardElement[] {
    return this.selected().filter((el) => !this.engine.localOnly.has(el.element_id));
  }

  undo(): void {
    void this.engine.undo();
  }

  redo(): void {
    void this.engine.redo();
  }

  duplicate(): void {
    if (!this.engine.canWrite) return;
    const copies = duplicateElements(this.committedSelection(), this.engine.highestZ);
    if (copies.length === 0) return;
    void this.engine.createElements(copies);
    this.engine.setSelection(copies.map((el) => el.element_id));
  }

  bringToFront(): void {
    const chosen = this.committedSelection();
    if (!this.engine.canWrite || chosen.length === 0) return;
    const { before, after } = bringToFront(chosen, this.engine.highestZ);
    for (let i = 0; i < after.length; i += 1) this.engine.nextZ();
    void this.engine.updateElements(before, after);
  }

  sendToBack(): void {
    const chosen = this.committedSelection();
    if (!this.engine.canWrite || chosen.length === 0) return;
    const { before, after } = sendToBack(chosen, this.engine.lowestZ());
    void this.engine.updateElements(before, after);
  }

  deleteSelection(): void {
    const chosen = this.committedSelection();
    if (!this.engine.canWrite || chosen.length === 0) return;
    void this.engine.deleteElements(chosen.map((el) => el.element_id));
  }

  selectAll(): void {
    this.engine.setSelection(this.engine.list().map((el) => el.element_id));
  }

  escape(): void {
    if (this.editing) {
      this.cancelText();
      return;
    }
    if (this.interaction.kind !== "none") {
      this.cancelGesture();
      return;
    }
    this.engine.setSelection([]);
  }

  insertImage(picture: { imageKey: string; width: number; height: number; mime?: string | null }): boolean {
    if (!this.engine.canWrite || !picture.imageKey || this.size.width <= 1 || this.size.height <= 1) return false;
    const el = imageElement(picture, this.viewport, this.size, this.engine.nextZ());
    void this.engine.createElements([el]);
    this.engine.setSelection([el.element_id]);
    return true;
  }

  // ---------------------------------------------------------- text editor

  protected startText(type: "text" | "note", x: number, y: number): void {
    const [wx, wy] = this.world(x, y);
    const el = type === "text" ? newText(this.style, wx, wy, this.engine.nextZ()) : newNote(this.style, wx, wy, this.engine.nextZ());
    this.engine.addLocal(el);
    this.engine.setSelection([el.element_id]);
    this.openEditor(el, true);
  }

  protected openEditor(el: BoardElement, isNew: boolean): void {
    const type = el.type === "note" ? "note" : "text";
    this.editing = { elementId: el.element_id, isNew, type, value: el.text ?? "", original: { text: el.text ?? "", w: el.w, h: el.h } };
    this.hiddenIds = type === "text" ? new Set([el.element_id]) : new Set();
    this.changed();
  }

  typeText(value: string): void {
    if (!this.editing) return;
    const text = value.slice(0, MAX_TEXT_LENGTH);
    this.editing = { ...this.editing, value: text };
    this.engine.patchLocal(this.editing.elementId, { text });
    this.changed();
  }

  protected closeEditor(): void {
    this.editing = null;
    this.hiddenIds = new Set();
    this.changed();
  }

  commitText(): void {
    const editing = this.editing;
    if (!editing) return;
    this.closeEditor();
    const el = this.engine.get(editing.elementId);
    if (!el) return;
    const text = editing.value;
    if (editing.isNew) {
      if (text.trim() === "") {
        this.engine.discardLocal(el.element_id);
        return;
      }
      const box = el.type === "text" ? measureTextBox(text, el.font_size, TEXT_WIDTH, this.measure(el.font_size)) : null;
      void this.engine.createElements([{ ...el, text, ...(box ?? {}) }]);
      this.tool = "select";
      this.changed();
      return;
    }
    if (text === editing.original.text) return;
    const before = { element_id: el.element_id, text: editing.original.text, w: editing.original.w, h: editing.original.h };
    const after: { element_id: string; text: string; w?: number; h?: number } = { element_id: el.element_id, text };
    if (el.type === "text") {
      Object.assign(after, measureTextBox(text, el.font_size, Math.max(TEXT_WIDTH, el.w), this.measure(el.font_size)));
    }
    void this.engine.updateElements(el.type === "text" ? [before] : [{ element_id: el.element_id, text: editing.original.text }], [after]);
  }

  cancelText(): void {
    const editing = this.editing;
    if (!editing) return;
    this.closeEditor();
    if (editing.isNew) this.engine.discardLocal(editing.elementId);
    else this.engine.patchLocal(editing.elementId, { text: editing.original.text });
  }
}
