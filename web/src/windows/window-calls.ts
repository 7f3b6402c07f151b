// The window shell's window operations as the front end calls them. Each one
// works on the calling window unless a label names another of our windows.
// Positions and sizes are physical pixels, except sizes asked for in logical
// pixels. Replies are narrowed here, so callers get numbers or a failure,
// never a half-read shape. Single event loop; every call may fail.
import { invoke } from "../native/bridge";

export type Point = { x: number; y: number };
export type Size = { width: number; height: number };
export type Rect = Point & Size;
export type Monitor = { name: string; scaleFactor: number; position: Point; size: Size };
export type Unit = "logical" | "physical";

type Target = { label?: string };

function args(target: Target | undefined, extra: Record<string, unknown> = {}): Record<string, unknown> {
  return target?.label ? { label: target.label, ...extra } : extra;
}

function num(value: unknown, what: string): number {
  if (typeof value !== "number" || !Number.isFinite(value)) throw new Error(`${what} is not a number`);
  return value;
}

function asPoint(value: unknown, what: string): Point {
  const v = (value ?? {}) as Record<string, unknown>;
  return { x: num(v.x, `${what}.x`), y: num(v.y, `${what}.y`) };
}

function asSize(value: unknown, what: string): Size {
  const v = (value ?? {}) as Record<string, unknown>;
  return { width: num(v.width, `${what}.width`), height: num(v.height, `${what}.height`) };
}

export function asMonitor(value: unknown): Monitor | null {
  if (value === null || typeof value !== "object") return null;
  const v = value as Record<string, unknown>;
  return {
    name: typeof v.name === "string" ? v.name : "",
    scaleFactor: num(v.scaleFactor, "monitor.scaleFactor"),
    position: asPoint(v.position, "monitor.position"),
    size: asSize(v.size, "monitor.size"),
  };
}

const call = (cmd: string, a: Record<string, unknown>) => invoke<unknown>(`plugin:window|${cmd}`, a);
const act = (cmd: string) => async (target?: Target) => {
  await call(cmd, args(target));
};
const toggle = (cmd: string) => async (value: boolean, target?: Target) => {
  await call(cmd, args(target, { value }));
};

export const windowCalls = {
  hide: act("hide"),
  show: act("show"),
  close: act("close"),
  minimize: act("minimize"),
  center: act("center"),
  setFocus: act("set_focus"),
  startDragging: act("start_dragging"),
  setDecorations: toggle("set_decorations"),
  setAlwaysOnTop: toggle("set_always_on_top"),
  setSkipTaskbar: toggle("set_skip_taskbar"),
  setResizable: toggle("set_resizable"),

  async setSize(size: Size, unit: Unit, target?: Target): Promise<void> {
    await call("set_size", args(target, { width: size.width, height: size.height, unit }));
  },
  async setPosition(position: Point, target?: Target): Promise<void> {
    await call("set_position", args(target, { x: position.x, y: position.y }));
  },
  async scaleFactor(target?: Target): Promise<number> {
    return num(await call("scale_factor", args(target)), "scale factor");
  },
  async innerSize(target?: Target): Promise<Size> {
    return asSize(await call("inner_size", args(target)), "inner size");
  },
  async outerSize(target?: Target): Promise<Size> {
    return asSize(await call("outer_size", args(target)), "outer size");
  },
  async outerPosition(target?: Target): Promise<Point> {
    return asPoint(await call("outer_position", args(target)), "outer position");
  },
  async isMinimized(target?: Target): Promise<boolean> {
    return (await call("is_minimized", args(target))) === true;
  },
  async isFocused(target?: Target): Promise<boolean> {
    return (await call("is_focused", args(target))) === true;
  },
  async currentMonitor(target?: Target): Promise<Monitor | null> {
    return asMonitor(await call("current_monitor", args(target)));
  },
  async monitorFromPoint(point: Point): Promise<Monitor | null> {
    return asMonitor(await call("monitor_from_point", { x: point.x, y: point.y }));
  },
  async cursorPosition(): Promise<Point> {
    return asPoint(await call("cursor_position", {}), "cursor position");
  },
  // The labels of our open windows; a failed look-up counts as none.
  async openLabels(): Promise<string[]> {
    try {
      const labels = await call("get_all_windows", {});
      return Array.isArray(labels) ? labels.filter((l): l is string => typeof l === "string") : [];
    } catch {
      return [];
    }
  },
};
