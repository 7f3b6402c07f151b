// The shapes of the timer window `main`: the login form, the always-on-top bar
// at the top centre of its monitor, the collapsed tab, the attribution panel
// below the bar, and the eased width changes of the bar. While the login shape
// is in force every change of the bar's shape is ignored, and a width
// animation in progress stops. Window calls are awaited one after another; a
// missing monitor never stops a change (the size is still set). Only one
// width animation runs at a time. Single event loop.
import {
  barPlacement,
  expandedPlacement,
  horizontalBounds,
  keptOnScreenX,
  tabPlacement,
  TIMER_GEOMETRY as G,
  widthSteps,
} from "./timer-geometry";
import { sendTopmostWish, startTopmostGuard, stopTopmostGuard } from "./topmost-guard";
import { windowCalls as w } from "./window-calls";

let loginLayout = false;
let panelHeight = 0;
// The width animation in progress; `finish` ends it and settles its caller.
type Animation = { timer: ReturnType<typeof setTimeout> | null; cancelled: boolean; finish: () => void };
let animation: Animation | null = null;

export function isLoginLayout(): boolean {
  return loginLayout;
}

export function timerBarWidth(): number {
  return G.barWidth;
}

function cancelAnimation(): void {
  if (!animation) return;
  const current = animation;
  animation = null;
  current.cancelled = true;
  if (current.timer !== null) clearTimeout(current.timer);
  current.finish();
}

export async function transformToTimerBar(): Promise<void> {
  loginLayout = false;
  panelHeight = 0;
  try {
    await w.hide();
    await w.setDecorations(false);
    await w.setAlwaysOnTop(true);
    await w.setSkipTaskbar(true);
    await w.setResizable(false);
    const monitor = await w.currentMonitor();
    await w.setSize({ width: G.barWidth, height: G.barHeight }, "logical");
    if (monitor) await w.setPosition(barPlacement(monitor));
    else await w.center();
  } finally {
    await w.show().catch(() => undefined);
    startTopmostGuard();
  }
}

export async function transformToLogin(): Promise<void> {
  stopTopmostGuard();
  sendTopmostWish(false).catch(() => undefined);
  loginLayout = true;
  panelHeight = 0;
  cancelAnimation();
  await w.setDecorations(false);
  await w.setAlwaysOnTop(false);
  await w.setSkipTaskbar(false);
  await w.setResizable(false);
  await w.setSize({ width: G.loginWidth, height: G.loginHeight }, "logical");
  await w.center();
}

export async function collapseTimerBar(): Promise<void> {
  if (loginLayout) return;
  panelHeight = 0;
  const monitor = await w.currentMonitor();
  if (!monitor) {
    await w.setSize({ width: G.tabWidth, height: G.tabHeight }, "logical");
    return;
  }
  const [position, size] = await Promise.all([w.outerPosition(), w.outerSize()]);
  await w.setSize({ width: G.tabWidth, height: G.tabHeight }, "logical");
  await w.setPosition(tabPlacement(monitor, position.x, size.width));
}

export async function expandTimerBar(width: number): Promise<void> {
  if (loginLayout) return;
  const monitor = await w.currentMonitor();
  if (!monitor) {
    await w.setSize({ width, height: G.barHeight }, "logical");
    return;
  }
  const position = await w.outerPosition();
  await w.setSize({ width, height: G.barHeight }, "logical");
  await w.setPosition(expandedPlacement(monitor, position.x, width));
}

export async function setTimerPanelHeight(px: number): Promise<void> {
  panelHeight = Math.max(0, Math.round(px));
  if (loginLayout) return;
  const [inner, scale] = await Promise.all([w.innerSize(), w.scaleFactor()]);
  await w.setSize({ width: inner.width, height: Math.round((G.barHeight + panelHeight) * scale) }, "physical");
}

export async function animateTimerBarWidth(width: number): Promise<void> {
  if (loginLayout) return;
  cancelAnimation();
  const mine: Animation = { timer: null, cancelled: false, finish: () => undefined };
  animation = mine;
  const stillMine = () => !mine.cancelled && !loginLayout;

  const monitor = await w.currentMonitor().catch(() => null);
  const scale = monitor?.scaleFactor ?? 1;
  const [outer, start] = await Promise.all([w.outerSize(), w.outerPosition()]);
  const steps = widthSteps(Math.round(outer.width / scale), width);
  if (!stillMine() || steps.length === 0) {
    if (animation === mine) animation = null;
    return;
  }
  const bounds = horizontalBounds(monitor, scale);

  const step = async (logical: number) => {
    const current = await w.outerPosition().catch(() => start);
    if (!stillMine()) return;
    const x = keptOnScreenX(current.x, Math.round(logical * scale), bounds);
    await w.setSize({ width: logical, height: G.barHeight + panelHeight }, "logical").catch(() => undefined);
    if (x !== current.x) await w.setPosition({ x, y: current.y }).catch(() => undefined);
  };

  await new Promise<void>((resolve) => {
    mine.finish = resolve;
    const next = (index: number) => {
      mine.timer = setTimeout(async () => {
        mine.timer = null;
        if (!stillMine()) return resolve();
        await step(steps[index] ?? width);
        if (index + 1 < steps.length && stillMine()) return next(index + 1);
        if (animation === mine) animation = null;
        resolve();
      }, G.animationStepMs);
    };
    next(0);
  });
}
