// A route of corner points for an arrow that climbs several department rows:
// it goes up through the gap between departments of each row in its way and
// reaches the manager from outside their department when teams are below them.

import { crosses, nearestFirst, ROW_MARGIN, TIER_MARGIN, type RouteSpace } from "./route-space";
import type { Ends } from "./routing";
import type { Point } from "./types";

const DEPT_MARGIN = 8;
const SAME = 0.5;

const same = (a: number, b: number) => Math.abs(a - b) <= SAME;

// Without repeated points and without a middle point on a straight leg.
export function tidyRoute(points: readonly Point[]): Point[] {
  const out: Point[] = [];
  for (const p of points) {
    out.push(p);
    for (;;) {
      const n = out.length;
      const a = out[n - 3];
      const b = out[n - 2];
      const c = out[n - 1]!;
      if (b && same(b.x, c.x) && same(b.y, c.y)) {
        out.splice(n - 1, 1);
        continue;
      }
      if (a && b && ((same(a.x, b.x) && same(b.x, c.x)) || (same(a.y, b.y) && same(b.y, c.y)))) {
        out.splice(n - 2, 1);
        continue;
      }
      break;
    }
  }
  return out;
}

export function waypointRoute(e: Ends, s: RouteSpace): Point[] | undefined {
  const from = s.rowOf(e.eDept);
  const to = s.rowOf(e.mDept);
  let x = e.ec.x;
  const points: Point[] = [{ x, y: s.gapAboveRow(from) }];
  for (let r = from - 1; r > to; r--) {
    const inWay = s.departmentsInRow(r).some((d) => x >= d.x - DEPT_MARGIN && x <= d.x + d.width + DEPT_MARGIN);
    if (inWay) {
      points.push({ x, y: s.gapBelowRow(r) });
      x = nearestFirst(s.departmentGaps(r), x)[0] ?? x;
      points.push({ x, y: s.gapBelowRow(r) });
    }
    points.push({ x, y: s.gapAboveRow(r) });
  }
  const M = s.tierOf(e.mTeam);
  let fork = s.tierGap(e.mDept, M) ?? (s.tierBottom(e.mDept, M) ?? e.mBottom) + TIER_MARGIN;
  if (fork <= e.mBottom) fork = e.mBottom + ROW_MARGIN;
  const below = s.gapBelowRow(to);
  const others = s
    .teamsOf(e.mDept)
    .filter((t) => t !== e.mTeam)
    .map(s.teamRect);
  if (!others.some((r) => crosses(e.mc.x, e.mBottom, below, r, DEPT_MARGIN))) {
    points.push({ x: e.mc.x, y: below });
  } else {
    const box = s.deptRect(e.mDept);
    const left = box.x - ROW_MARGIN;
    const right = box.x + box.width + ROW_MARGIN;
    const side = Math.abs(left - x) <= Math.abs(right - x) ? left : right;
    points.push({ x: side, y: below }, { x: side, y: fork }, { x: e.mc.x, y: fork });
  }
  const route = tidyRoute(points);
  return route.length >= 2 ? route : undefined;
}

