// The timer window's shapes as numbers: the constants of the login form, the
// bar and its collapsed tab, and where each shape stands on a monitor. Inputs
// and outputs are physical pixels unless a name says logical. Pure.
import type { Monitor } from "./window-calls";

export const TIMER_GEOMETRY = {
  barWidth: 400,
  barHeight: 40,
  loginWidth: 440,
  loginHeight: 540,
  tabWidth: 48,
  tabHeight: 12,
  animationSteps: 4,
  animationStepMs: 37,
  // Width changes below this many logical pixels are not animated.
  minWidthChange: 2,
  // The right edge assumed, times the scale factor, when there is no monitor.
  fallbackRightEdge: 1920,
} as const;

const G = TIMER_GEOMETRY;

function clamp(value: number, low: number, high: number): number {
  return Math.max(low, Math.min(value, high));
}

// The bar centred at the top of its monitor.
export function barPlacement(monitor: Monitor): { x: number; y: number } {
  const width = Math.round(G.barWidth * monitor.scaleFactor);
  return { x: Math.round(monitor.position.x + (monitor.size.width - width) / 2), y: monitor.position.y };
}

// The tab centred where the bar's centre is, kept wholly on the monitor.
export function tabPlacement(monitor: Monitor, outerX: number, outerWidth: number): { x: number; y: number } {
  const width = Math.round(G.tabWidth * monitor.scaleFactor);
  const centre = outerX + outerWidth / 2;
  const left = monitor.position.x;
  const right = monitor.position.x + monitor.size.width;
  return { x: Math.round(clamp(centre - width / 2, left, right - width)), y: monitor.position.y };
}

// The bar of `logicalWidth` grown out of the tab at `outerX`, kept on the monitor.
export function expandedPlacement(monitor: Monitor, outerX: number, logicalWidth: number): { x: number; y: number } {
  const width = Math.round(logicalWidth * monitor.scaleFactor);
  const centre = outerX + Math.round(G.tabWidth * monitor.scaleFactor) / 2;
  const left = monitor.position.x;
  const right = monitor.position.x + monitor.size.width;
  return { x: Math.round(clamp(centre - width / 2, left, right - width)), y: monitor.position.y };
}

// The logical widths the bar passes on its way from `currentLogical` to
// `target`, eased out; empty when the change is too small to show.
export function widthSteps(currentLogical: number, target: number): number[] {
  const change = target - currentLogical;
  if (Math.abs(change) < G.minWidthChange) return [];
  const steps: number[] = [];
  for (let h = 1; h <= G.animationSteps; h += 1) {
    const b = h / G.animationSteps;
    steps.push(Math.round(currentLogical + change * b * (2 - b)));
  }
  return steps;
}

export type HorizontalBounds = { left: number; right: number };

export function horizontalBounds(monitor: Monitor | null, scale: number): HorizontalBounds {
  if (!monitor) return { left: 0, right: Math.round(G.fallbackRightEdge * scale) };
  return { left: monitor.position.x, right: monitor.position.x + monitor.size.width };
}

// Where a window of `physicalWidth` may stay: its current x unless its right
// edge would leave the bounds.
export function keptOnScreenX(currentX: number, physicalWidth: number, bounds: HorizontalBounds): number {
  return Math.max(bounds.left, Math.min(currentX, bounds.right - physicalWidth));
}
