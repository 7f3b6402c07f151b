// Stand-ins for the shell's window commands in a plain browser (the browser
// checks and `vite dev`), where a tab cannot be reshaped: each page keeps the
// shape it was asked for, answers from it, and records every call so a check
// can read what the front end asked (`browser_window_calls`). The dashboard
// window opens as a new tab. Never consulted inside the desktop shell.
import { emitTo, registerBrowserCommand, type BrowserCommand } from "../native/bridge";
import type { Rect } from "./window-calls";
import { DASHBOARD_WINDOW, ownWindowLabel, TIMER_WINDOW } from "../native/window-label";

export const BROWSER_MONITOR = {
  name: "browser",
  scaleFactor: 1,
  position: { x: 0, y: 0 },
  size: { width: 1920, height: 1080 },
} as const;

type Recorded = { cmd: string; args: Record<string, unknown> };

let installed = false;

function num(value: unknown, fallback: number): number {
  return typeof value === "number" && Number.isFinite(value) ? value : fallback;
}

export function installBrowserWindows(): void {
  if (installed) return;
  installed = true;
  const own = ownWindowLabel();
  const calls: Recorded[] = [];
  const rects = new Map<string, Rect>([
    [TIMER_WINDOW, { x: 740, y: 270, width: 440, height: 540 }],
    [DASHBOARD_WINDOW, { x: 320, y: 140, width: 1280, height: 800 }],
  ]);
  let dashboardTab: Window | null = null;
  const rectOf = (args: Record<string, unknown>) => {
    const label = typeof args.label === "string" ? args.label : own;
    const rect = rects.get(label) ?? { x: 0, y: 0, width: 800, height: 600 };
    return { label, rect };
  };

  const windowCommand = (name: string, fn: BrowserCommand = () => null) =>
    registerBrowserCommand(`plugin:window|${name}`, (args) => {
      calls.push({ cmd: `plugin:window|${name}`, args });
      return fn(args);
    });

  for (const name of ["hide", "show", "minimize", "start_dragging", "set_decorations", "set_always_on_top",
    "set_skip_taskbar", "set_resizable", "set_title"]) {
    windowCommand(name);
  }
  windowCommand("set_size", (args) => {
    const { label, rect } = rectOf(args);
    rects.set(label, { ...rect, width: num(args.width, rect.width), height: num(args.height, rect.height) });
    return null;
  });
  windowCommand("set_position", (args) => {
    const { label, rect } = rectOf(args);
    rects.set(label, { ...rect, x: num(args.x, rect.x), y: num(args.y, rect.y) });
    return null;
  });
  windowCommand("center", (args) => {
    const { label, rect } = rectOf(args);
    const { width, height } = BROWSER_MONITOR.size;
    rects.set(label, { ...rect, x: Math.round((width - rect.width) / 2), y: Math.round((height - rect.height) / 2) });
    return null;
  });
  windowCommand("close", (args) => {
    const { label } = rectOf(args);
    if (label === own) setTimeout(() => window.close(), 0);
    else if (label === DASHBOARD_WINDOW) dashboardTab?.close();
    return null;
  });
  windowCommand("set_focus", (args) => {
    const { label } = rectOf(args);
    if (label === DASHBOARD_WINDOW && dashboardTab && !dashboardTab.closed) dashboardTab.focus();
    else if (label === own) window.focus();
    return null;
  });
  windowCommand("scale_factor", () => BROWSER_MONITOR.scaleFactor);
  windowCommand("inner_size", (args) => {
    const { rect } = rectOf(args);
    return { width: rect.width, height: rect.height };
  });
  windowCommand("outer_size", (args) => {
    const { rect } = rectOf(args);
    return { width: rect.width, height: rect.height };
  });
  windowCommand("outer_position", (args) => {
    const { rect } = rectOf(args);
    return { x: rect.x, y: rect.y };
  });
  windowCommand("is_minimized", () => false);
  const maximized = new Set<string>();
  windowCommand("toggle_maximize", (args) => {
    const { label } = rectOf(args);
    if (!maximized.delete(label)) maximized.add(label);
    return null;
  });
  windowCommand("is_maximized", (args) => maximized.has(rectOf(args).label));
  windowCommand("is_focused", () => document.hasFocus());
  windowCommand("current_monitor", () => BROWSER_MONITOR);
  windowCommand("monitor_from_point", () => BROWSER_MONITOR);
  windowCommand("cursor_position", () => ({ x: 0, y: 0 }));
  windowCommand("get_all_windows", () => {
    const labels = new Set([own, TIMER_WINDOW]);
    if (dashboardTab && !dashboardTab.closed) labels.add(DASHBOARD_WINDOW);
    return [...labels];
  });

  registerBrowserCommand("plugin:webview|create_webview_window", (args) => {
    calls.push({ cmd: "plugin:webview|create_webview_window", args });
    const label = typeof args.label === "string" ? args.label : "";
    const url = typeof args.url === "string" ? args.url : "/";
    const tab = window.open(url, label);
    if (label === DASHBOARD_WINDOW) dashboardTab = tab;
    const outcome = tab ? { event: "created", payload: { label } } : { event: "error", payload: { label, error: "the tab was not opened" } };
    setTimeout(() => void emitTo(own, outcome.event, outcome.payload).catch(() => undefined), 0);
    return null;
  });

  registerBrowserCommand("browser_window_calls", () => calls);

  window.addEventListener("focus", () => void emitTo(own, "focus", { focused: true }).catch(() => undefined));
  window.addEventListener("blur", () => void emitTo(own, "focus", { focused: false }).catch(() => undefined));
}
