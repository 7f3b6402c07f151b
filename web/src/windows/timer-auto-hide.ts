// Whether the timer bar should hide because the dashboard covers it. The
// native side answers `should_timer_be_hidden` where it can; when it answers
// null or fails, the same question is put to the window geometry here. The
// decision itself is a pure function of the facts gathered, so it can be
// tested as a table. A failure anywhere in the gathering means "do not hide".
import { invoke } from "../native/bridge";
import { windowCalls as w, type Monitor, type Point, type Rect } from "./window-calls";
import { DASHBOARD_WINDOW, TIMER_WINDOW } from "../native/window-label";

// How close, in physical pixels, the dashboard must come to each edge of its
// monitor to count as covering it.
export const COVER_SLACK_PX = 20;

export type AutoHideFacts = {
  barExists: boolean;
  dashboardMinimized: boolean;
  dashboardFocused: boolean;
  dashboard: Rect;
  bar: Rect;
  dashboardMonitor: Monitor | null;
  barMonitor: Monitor | null;
  // "unknown" when the cursor cannot be read; null when it is on no monitor.
  cursorMonitor: Monitor | null | "unknown";
};

function centre(r: Rect): Point {
  return { x: r.x + r.width / 2, y: r.y + r.height / 2 };
}

export function coversMonitor(r: Rect, m: Monitor): boolean {
  const right = m.position.x + m.size.width;
  const bottom = m.position.y + m.size.height;
  return (
    r.x <= m.position.x + COVER_SLACK_PX &&
    r.y <= m.position.y + COVER_SLACK_PX &&
    r.x + r.width >= right - COVER_SLACK_PX &&
    r.y + r.height >= bottom - COVER_SLACK_PX
  );
}

// Rectangles that only touch do not overlap.
export function overlaps(a: Rect, b: Rect): boolean {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

export function shouldHideBar(f: AutoHideFacts): boolean {
  if (!f.barExists || f.dashboardMinimized) return false;
  if (!f.dashboardMonitor || !f.barMonitor || f.dashboardMonitor.name !== f.barMonitor.name) return false;
  if (coversMonitor(f.dashboard, f.dashboardMonitor)) {
    if (f.dashboardFocused) return true;
    if (f.cursorMonitor === "unknown") return true;
    return f.cursorMonitor?.name !== f.barMonitor.name;
  }
  if (!f.dashboardFocused) return false;
  return overlaps(f.dashboard, f.bar);
}

async function rectOf(label: string): Promise<Rect> {
  const target = { label };
  const [position, size] = await Promise.all([w.outerPosition(target), w.outerSize(target)]);
  return { ...position, ...size };
}

async function gatherFacts(): Promise<AutoHideFacts | false> {
  const open = await w.openLabels();
  if (!open.includes(TIMER_WINDOW)) return false;
  const own = { label: DASHBOARD_WINDOW };
  if (await w.isMinimized(own)) return false;
  const [dashboard, bar, dashboardFocused] = await Promise.all([
    rectOf(DASHBOARD_WINDOW),
    rectOf(TIMER_WINDOW),
    w.isFocused(own),
  ]);
  const [dashboardMonitor, barMonitor] = await Promise.all([
    w.monitorFromPoint(centre(dashboard)),
    w.monitorFromPoint(centre(bar)),
  ]);
  let cursorMonitor: AutoHideFacts["cursorMonitor"] = "unknown";
  try {
    cursorMonitor = await w.monitorFromPoint(await w.cursorPosition());
  } catch {
    cursorMonitor = "unknown";
  }
  return {
    barExists: true,
    dashboardMinimized: false,
    dashboardFocused,
    dashboard,
    bar,
    dashboardMonitor,
    barMonitor,
    cursorMonitor,
  };
}

export async function decideBarHidden(): Promise<boolean> {
  try {
    const answer = await invoke<unknown>("should_timer_be_hidden");
    if (typeof answer === "boolean") return answer;
  } catch {
    // The geometry below decides instead.
  }
  try {
    const facts = await gatherFacts();
    return facts === false ? false : shouldHideBar(facts);
  } catch {
    return false;
  }
}
