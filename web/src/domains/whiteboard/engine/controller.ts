// What the user does on a board, turned into geometry and engine writes:
// the tools, pointer gestures (pan, pinch, draw, shapes, marquee, move,
// resize, erase), the text editor's commit rules, the commands, zoom and the
// keyboard. It keeps the interface state the component draws (tool, style,
// view, gesture, editor, cursor) and tells its listener when that changes.
// Pointer positions are screen pixels relative to the canvas.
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
import { newElementId } from "./element-id";
import type { WhiteboardEngine } from "./engine";
import {
  elementBounds,
  elementsBounds,
  geometryPatch,
  HANDLE_CURSORS,
  handleAt,
  marqueeHits,
  moveElement,
  normRect,
  resizeBox,
  scaleElement,
  screenToWorld,
  snapAngle,
  topmostHit,
  withPointBounds,
  type Handle,
} from "./geometry";
import { appendStrokePoint, finishStroke } from "./simplify";
import { measureTextBox, type MeasureText } from "./text-layout";
import { colorLuminance } from "./theme";
import { clamp, HIT_TOLERANCE_PX, MAX_SCALE, MAX_TEXT_LENGTH, MIN_SCALE, type BoardElement, type Pages, type Rect, type Viewport } from "./types";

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

type Interaction =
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

const MOVE_THRESHOLD_PX = 2;
const MIN_SHAPE_PX = 3;

export class BoardController {
  tool: Tool = "select";
  style: Style = { ...DEFAULT_STYLE };
  private strokePicked = false;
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
  private interaction: Interaction = { kind: "none" };
  private pointers = new Map<number, [number, number]>();
  private listener: () => void = () => undefined;
  version = 0;

  constructor(
    private readonly engine: WhiteboardEngine,
    private readonly measure: (fontSize: number) => MeasureText,
  ) {}

  onChange(listener: () => void): void {
    this.listener = listener;
  }

  private changed(): void {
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

  private world(x: number, y: number): [number, number] {
    return screenToWorld(this.viewport, x, y);
  }

  private selected(): BoardElement[] {
    return this.engine.getSelection().flatMap((id) => {
      const el = this.engine.get(id);
      return el ? [el] : [];
    });
  }

  private selectionScreenBox(): Rect | null {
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

  private committedSelection(): BoardElement[] {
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

  private startText(type: "text" | "note", x: number, y: number): void {
    const [wx, wy] = this.world(x, y);
    const el = type === "text" ? newText(this.style, wx, wy, this.engine.nextZ()) : newNote(this.style, wx, wy, this.engine.nextZ());
    this.engine.addLocal(el);
    this.engine.setSelection([el.element_id]);
    this.openEditor(el, true);
  }

  private openEditor(el: BoardElement, isNew: boolean): void {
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

  private closeEditor(): void {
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

  // ------------------------------------------------------------- pointer

  pointerDown(p: PointerInput): void {
    this.pointers.set(p.pointerId, [p.x, p.y]);
    if (this.pointers.size === 2) {
      this.cancelGesture();
      const [a, b] = [...this.pointers.values()] as [[number, number], [number, number]];
      this.interaction = {
        kind: "pinch",
        distance: Math.max(1, Math.hypot(a[0] - b[0], a[1] - b[1])),
        mid: [(a[0] + b[0]) / 2, (a[1] + b[1]) / 2],
        start: { ...this.viewport },
      };
      return;
    }
    if (this.pointers.size > 2) return;
    if (p.button === 1 || this.spaceHeld) {
      this.interaction = { kind: "pan", sx: p.x, sy: p.y, start: { ...this.viewport } };
      this.cursor = "grabbing";
      this.changed();
      return;
    }
    if (p.button !== 0) return;
    if (this.editing) {
      this.commitText();
      return;
    }
    const writable = this.engine.canWrite;
    const tool = writable ? this.tool : "select";
    const [wx, wy] = this.world(p.x, p.y);
    if (tool === "select") return this.selectDown(p, wx, wy);
    if (tool === "eraser") {
      this.interaction = { kind: "erase", ids: new Set() };
      this.eraseAt(wx, wy);
      return;
    }
    if (tool === "text" || tool === "note") return this.startText(tool, p.x, p.y);
    const el: BoardElement = {
      element_id: newElementId(),
      type: tool,
      x: wx,
      y: wy,
      w: 0,
      h: 0,
      stroke: this.style.stroke,
      fill: tool === "rect" || tool === "ellipse" ? this.style.fill : null,
      stroke_width: this.style.stroke_width,
      opacity: this.style.opacity,
      font_size: this.style.font_size,
      rotation: 0,
      z: 0,
    };
    if (tool === "freehand") el.points = [wx, wy];
    if (tool === "line" || tool === "arrow") el.points = [wx, wy, wx, wy];
    this.interaction = tool === "freehand" ? { kind: "draw", el } : { kind: "shape", el, ox: wx, oy: wy };
    this.changed();
  }

  private selectDown(p: PointerInput, wx: number, wy: number): void {
    const writable = this.engine.canWrite;
    const box = this.selectionScreenBox();
    const handle = writable && box ? handleAt(box, p.x, p.y) : null;
    if (handle && box) {
      const start = this.selected();
      this.interaction = { kind: "resize", handle, ox: wx, oy: wy, start, box: selectionBounds(start)!, moved: false };
      this.changed();
      return;
    }
    const hit = topmostHit(this.engine.list(), wx, wy, HIT_TOLERANCE_PX / this.viewport.scale);
    if (!hit) {
      const base = p.shiftKey ? [...this.engine.getSelection()] : [];
      if (!p.shiftKey) this.engine.setSelection([]);
      this.interaction = { kind: "marquee", ox: wx, oy: wy, rect: { x: wx, y: wy, w: 0, h: 0 }, additive: p.shiftKey, base };
      this.changed();
      return;
    }
    const current = this.engine.getSelection();
    if (p.shiftKey) {
      this.engine.setSelection(current.includes(hit.element_id) ? current.filter((id) => id !== hit.element_id) : [...current, hit.element_id]);
    } else if (!current.includes(hit.element_id)) {
      this.engine.setSelection([hit.element_id]);
    }
    const start = this.selected().filter((el) => !this.engine.localOnly.has(el.element_id));
    if (writable && start.length > 0) {
      this.interaction = { kind: "move", sx: p.x, sy: p.y, ox: wx, oy: wy, start, counted: false };
    }
    this.changed();
  }

  private eraseAt(wx: number, wy: number): void {
    if (this.interaction.kind !== "erase") return;
    const hit = topmostHit(
      this.engine.list().filter((el) => !this.hiddenIds.has(el.element_id) && !this.engine.localOnly.has(el.element_id)),
      wx,
      wy,
      HIT_TOLERANCE_PX / this.viewport.scale,
    );
    if (!hit) return;
    this.interaction.ids.add(hit.element_id);
    this.hiddenIds = new Set([...this.hiddenIds, hit.element_id]);
    this.changed();
  }

  pointerMove(p: PointerInput): void {
    if (this.pointers.has(p.pointerId)) this.pointers.set(p.pointerId, [p.x, p.y]);
    const i = this.interaction;
    const [wx, wy] = this.world(p.x, p.y);
    if (i.kind !== "draw" && i.kind !== "shape") this.engine.sendCursor(wx, wy);
    switch (i.kind) {
      case "none":
        this.updateCursor([p.x, p.y]);
        return;
      case "pan":
        this.setViewport({ ...i.start, x: i.start.x + p.x - i.sx, y: i.start.y + p.y - i.sy });
        return;
      case "pinch": {
        const pts = [...this.pointers.values()];
        if (pts.length < 2) return;
        const [a, b] = pts as [[number, number], [number, number]];
        const distance = Math.max(1, Math.hypot(a[0] - b[0], a[1] - b[1]));
        const mid: [number, number] = [(a[0] + b[0]) / 2, (a[1] + b[1]) / 2];
        const zoomed = zoomAt(i.start, distance / i.distance, i.mid[0], i.mid[1]);
        this.setViewport({ ...zoomed, x: zoomed.x + mid[0] - i.mid[0], y: zoomed.y + mid[1] - i.mid[1] });
        return;
      }
      case "draw": {
        const points = appendStrokePoint(i.el.points ?? [], wx, wy, this.viewport.scale);
        i.el = withPointBounds({ ...i.el, points });
        this.engine.sendDraft(i.el);
        this.changed();
        return;
      }
      case "shape": {
        i.el = this.shapeTo(i.el, i.ox, i.oy, wx, wy, p.shiftKey);
        this.engine.sendDraft(i.el);
        this.changed();
        return;
      }
      case "marquee":
        i.rect = normRect(i.ox, i.oy, wx - i.ox, wy - i.oy);
        this.changed();
        return;
      case "move": {
        let dx = wx - i.ox;
        let dy = wy - i.oy;
        if (p.shiftKey) {
          if (Math.abs(dx) > Math.abs(dy)) dy = 0;
          else dx = 0;
        }
        if (!i.counted && Math.hypot(p.x - i.sx, p.y - i.sy) <= MOVE_THRESHOLD_PX) return;
        i.counted = true;
        this.engine.setPreviews(i.start.map((el) => moveElement(el, dx, dy)));
        return;
      }
      case "resize": {
        i.moved = true;
        const to = resizeBox(i.box, i.handle, wx - i.ox, wy - i.oy);
        this.engine.setPreviews(i.start.map((el) => scaleElement(el, i.box, to)));
        return;
      }
      case "erase":
        this.eraseAt(wx, wy);
        return;
    }
  }

  private shapeTo(el: BoardElement, ox: number, oy: number, wx: number, wy: number, shift: boolean): BoardElement {
    if (el.type === "line" || el.type === "arrow") {
      const [tx, ty] = shift ? snapAngle(ox, oy, wx, wy) : [wx, wy];
      return withPointBounds({ ...el, points: [ox, oy, tx, ty] });
    }
    let w = wx - ox;
    let h = wy - oy;
    if (shift) {
      const side = Math.max(Math.abs(w), Math.abs(h));
      w = Math.sign(w || 1) * side;
      h = Math.sign(h || 1) * side;
    }
    return { ...el, x: ox, y: oy, w, h };
  }

  pointerUp(p: PointerInput): void {
    this.pointers.delete(p.pointerId);
    const i = this.interaction;
    this.interaction = { kind: "none" };
    switch (i.kind) {
      case "pan":
      case "pinch":
        this.updateCursor([p.x, p.y]);
        break;
      case "draw":
      case "shape":
        this.finishDrawing(i.kind === "draw" ? { ...i.el, points: finishStroke(i.el.points ?? [], this.viewport.scale) } : i.el);
        break;
      case "marquee": {
        const hits = marqueeHits(this.engine.list(), i.rect);
        this.engine.setSelection(i.additive ? [...i.base, ...hits] : hits);
        break;
      }
      case "move":
        if (!i.counted) {
          this.engine.clearPreviews();
          break;
        }
        this.sendGeometry(i.start);
        break;
      case "resize":
        if (!i.moved) {
          this.engine.clearPreviews();
          break;
        }
        this.sendGeometry(i.start);
        break;
      case "erase":
        this.hiddenIds = new Set([...this.hiddenIds].filter((id) => !i.ids.has(id)));
        if (i.ids.size > 0) void this.engine.deleteElements([...i.ids]);
        break;
    }
    this.changed();
  }

  private sendGeometry(start: BoardElement[]): void {
    const moved = this.engine.shownList().filter((el) => start.some((s) => s.element_id === el.element_id));
    void this.engine.updateElements(start.map(geometryPatch), moved.map(geometryPatch));
  }

  private finishDrawing(drawn: BoardElement): void {
    const el = withPointBounds(drawn);
    const b = elementBounds(el);
    if (Math.max(b.w, b.h) * this.viewport.scale < MIN_SHAPE_PX) {
      this.engine.sendDraft(null);
      return;
    }
    const created = { ...el, z: this.engine.nextZ() };
    void this.engine.createElements([created]).finally(() => this.engine.sendDraft(null));
  }

  pointerCancel(p: PointerInput): void {
    this.pointers.delete(p.pointerId);
    this.cancelGesture();
  }

  private cancelGesture(): void {
    const i = this.interaction;
    this.interaction = { kind: "none" };
    if (i.kind === "draw" || i.kind === "shape") this.engine.sendDraft(null);
    if (i.kind === "erase") this.hiddenIds = new Set([...this.hiddenIds].filter((id) => !i.ids.has(id)));
    this.engine.clearPreviews();
    this.changed();
  }

  doubleClick(x: number, y: number): void {
    if (!this.engine.canWrite) return;
    const [wx, wy] = this.world(x, y);
    const hit = topmostHit(this.engine.list(), wx, wy, HIT_TOLERANCE_PX / this.viewport.scale);
    if (hit && (hit.type === "text" || hit.type === "note")) {
      this.engine.setSelection([hit.element_id]);
      this.openEditor(hit, false);
      return;
    }
    if (!hit) this.startText("text", x, y);
  }

  private updateCursor(at: [number, number] | null): void {
    let cursor = "default";
    if (this.spaceHeld) cursor = "grab";
    else if (this.engine.canWrite && this.tool === "eraser") cursor = "cell";
    else if (this.engine.canWrite && this.tool !== "select") cursor = "crosshair";
    else if (at && this.engine.canWrite) {
      const box = this.selectionScreenBox();
      const handle = box ? handleAt(box, at[0], at[1]) : null;
      if (handle) cursor = HANDLE_CURSORS[handle];
      else {
        const [wx, wy] = this.world(at[0], at[1]);
        if (topmostHit(this.engine.list(), wx, wy, HIT_TOLERANCE_PX / this.viewport.scale)) cursor = "move";
      }
    }
    if (cursor !== this.cursor) {
      this.cursor = cursor;
      this.changed();
    }
  }

  // ------------------------------------------------------------ keyboard

  // True when the key was the board's.
  keyDown(k: KeyInput): boolean {
    const mod = k.ctrlKey || k.metaKey;
    const key = k.key.length === 1 ? k.key.toLowerCase() : k.key;
    if (k.key === " ") {
      if (!k.repeat) {
        this.spaceHeld = true;
        this.updateCursor(null);
      }
      return true;
    }
    if (mod) {
      if (key === "z" || key === "y") {
        if (!k.repeat) {
          if (key === "y" || k.shiftKey) this.redo();
          else this.undo();
        }
        return true;
      }
      if (key === "d") {
        this.duplicate();
        return true;
      }
      if (key === "]" || key === "[") {
        if (!k.repeat) {
          if (key === "]") this.bringToFront();
          else this.sendToBack();
        }
        return true;
      }
      if (key === "a") {
        this.selectAll();
        return true;
      }
      return false;
    }
    if (key === "Delete" || key === "Backspace") {
      this.deleteSelection();
      return true;
    }
    if (key === "Escape") {
      this.escape();
      return true;
    }
    const tool = TOOLS.find((t) => TOOL_KEYS[t].toLowerCase() === key);
    if (tool && !k.shiftKey) {
      this.setTool(tool);
      return true;
    }
    return false;
  }

  releaseSpace(): void {
    if (!this.spaceHeld) return;
    this.spaceHeld = false;
    this.updateCursor(null);
    this.changed();
  }
}
