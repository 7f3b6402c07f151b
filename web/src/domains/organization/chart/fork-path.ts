// The drawn path of a reporting arrow as its corner points, from the
// employee's handle S to the manager's handle T: straight legs with square
// corners, following the edge's routing hints. The edge component only turns
// the points into an SVG path.
import type { Point, RoutingHints } from "./types";

export type ForkPathInput = { sx: number; sy: number; tx: number; ty: number; hints: RoutingHints };

const RAIL_DROP = 32;

// A level a little below the target, kept within the upper part of a short span.
function levelBelow(ty: number, down: number): number {
  const span = down - ty;
  return RAIL_DROP > 0.55 * span ? ty + 0.35 * span : ty + RAIL_DROP;
}

const near = (a: number, b: number, by: number) => Math.abs(a - b) <= by;

export function forkPath({ sx, sy, tx, ty, hints }: ForkPathInput): Point[] {
  const S = { x: sx, y: sy };
  const T = { x: tx, y: ty };
  const straight = [S, T];
  const rail = hints.railY ?? levelBelow(ty, sy);

  const waypoints = hints.waypoints ?? [];
  if (waypoints.length > 0) {
    const first = waypoints[0]!.x;
    const last = waypoints[waypoints.length - 1]!.x;
    const points = waypoints.map((p) => ({ ...p }));
    for (const p of points) {
      if (!near(p.x, first, 1)) break;
      p.x = sx;
    }
    for (let i = points.length - 1; i >= 0; i--) {
      const p = points[i]!;
      if (!near(waypoints[i]!.x, last, 1)) break;
      p.x = tx;
    }
    return [S, ...points, T];
  }

  if (hints.sideRailX !== undefined) {
    const X = hints.sideRailX;
    const D = hints.sideDetourY;
    const N = hints.sideEntryX;
    if (D !== undefined && N !== undefined) {
      const out = [S];
      if (!near(X, sx, 2)) out.push({ x: X, y: sy });
      out.push({ x: X, y: D }, { x: N, y: D });
      if (!near(N, tx, 2)) out.push({ x: N, y: ty });
      out.push(T);
      return out;
    }
    if ((near(sx, X, 3) && near(tx, X, 3)) || near(sy, ty, 3)) return straight;
    return [S, { x: X, y: sy }, { x: X, y: ty }, T];
  }

  if (sy <= ty + 1) return straight;

  if (hints.trunkX !== undefined) {
    const K = hints.trunkX;
    const fork = hints.forkY ?? levelBelow(ty, rail);
    const sAtK = near(sx, K, 3);
    const tAtK = near(tx, K, 3);
    if (sAtK && tAtK) return straight;
    if (sAtK) return [S, { x: sx, y: rail }, { x: tx, y: rail }, T];
    if (tAtK) return [S, { x: sx, y: rail }, { x: K, y: rail }, { x: K, y: ty }];
    return [S, { x: sx, y: rail }, { x: K, y: rail }, { x: K, y: fork }, { x: tx, y: fork }, T];
  }

  if (near(sx, tx, 3)) return straight;
  return [S, { x: sx, y: rail }, { x: tx, y: rail }, T];
}

export function svgPathOf(points: readonly Point[]): string {
  return points.map((p, i) => `${i === 0 ? "M" : "L"} ${p.x} ${p.y}`).join(" ");
}

// The point halfway along the drawn path, where a label sits.
export function halfwayAlong(points: readonly Point[]): Point | null {
  if (points.length === 0) return null;
  const legs = points.slice(1).map((p, i) => Math.hypot(p.x - points[i]!.x, p.y - points[i]!.y));
  let rest = legs.reduce((s, l) => s + l, 0) / 2;
  for (let i = 0; i < legs.length; i++) {
    const leg = legs[i]!;
    if (rest <= leg && leg > 0) {
      const a = points[i]!;
      const b = points[i + 1]!;
      return { x: a.x + ((b.x - a.x) * rest) / leg, y: a.y + ((b.y - a.y) * rest) / leg };
    }
    rest -= leg;
  }
  return { ...points[points.length - 1]! };
}
