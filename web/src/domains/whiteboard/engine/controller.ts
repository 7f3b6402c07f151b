// The board's pointer gestures (pan, pinch, draw, shapes, marquee, move,
// resize, erase) and keyboard, on top of the view, tools, commands and text
// editor of `BoardControllerBase`.
import { selectionBounds, zoomAt } from "./actions";
import { newElementId } from "./element-id";
import {
  elementBounds,
  geometryPatch,
  HANDLE_CURSORS,
  handleAt,
  marqueeHits,
  moveElement,
  normRect,
  resizeBox,
  scaleElement,
  snapAngle,
  topmostHit,
  withPointBounds,
} from "./geometry";
import { appendStrokePoint, finishStroke } from "./simplify";
import { HIT_TOLERANCE_PX, type BoardElement } from "./types";
import { BoardControllerBase, TOOL_KEYS, TOOLS, type KeyInput, type PointerInput } from "./controller-base";

const MOVE_THRESHOLD_PX = 2;
const MIN_SHAPE_PX = 3;

export class BoardController extends BoardControllerBase {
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

  protected cancelGesture(): void {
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

  protected updateCursor(at: [number, number] | null): void {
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

export { TOOL_KEYS, TOOLS, type KeyInput, type PointerInput, type TextEditing, type Tool } from "./controller-base";
