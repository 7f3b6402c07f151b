// Hints that let each reporting arrow run in straight legs through the gaps
// between boxes instead of across them. Computed once the cards have their
// final places; the drawn path itself comes from `forkPath`.
import { CARD_HEIGHT } from "./constants";
import type { Hierarchy, HierarchyEdge } from "./hierarchy";
import type { Geometry, Rect } from "./placement";
import { crosses, gapsBetween, nearestFirst, routeSpace, TEAM_SIDE, TIER_MARGIN, type RouteSpace } from "./route-space";
import { sideRoute } from "./side-route";
import type { CardHandle, Point, RoutingHints } from "./types";
import { waypointRoute } from "./waypoints";

export type RoutedEdge = HierarchyEdge & { sourceHandle: CardHandle; targetHandle: CardHandle; hints: RoutingHints };

const NEAR = 5;
const TEAM_MARGIN = 6;
const DEPT_MARGIN = 8;
const NO_RAIL_DROP = 200;

export type Ends = {
  emp: string;
  mgr: string;
  ec: Point;
  mc: Point;
  eTeam: string;
  mTeam: string;
  eDept: string;
  mDept: string;
  mBottom: number;
};

export function routeEdges(h: Hierarchy, g: Geometry): RoutedEdge[] {
  const s = routeSpace(h, g);
  return h.edges.map((e) => {
    const eTeam = h.cardTeam.get(e.source)!;
    const mTeam = h.cardTeam.get(e.target)!;
    const mc = g.cardCentre.get(e.target)!;
    const ends: Ends = {
      emp: e.source,
      mgr: e.target,
      ec: g.cardCentre.get(e.source)!,
      mc,
      eTeam,
      mTeam,
      eDept: s.teamDept(eTeam),
      mDept: s.teamDept(mTeam),
      mBottom: mc.y + CARD_HEIGHT / 2,
    };
    const plain = { ...e, sourceHandle: "top-out" as CardHandle, targetHandle: "bottom-in" as CardHandle };
    if (e.kind === "same-team") return { ...plain, hints: sameTeamHints(ends) };
    if (e.kind === "cross-team") return { ...plain, hints: crossTeamHints(ends, s) };
    if (s.rowOf(ends.eDept) === s.rowOf(ends.mDept)) return { ...e, ...sideRoute(ends, s) };
    return { ...plain, hints: crossDepartmentHints(ends, s) };
  });
}

function sameTeamHints({ ec, mc, mBottom }: Ends): RoutingHints {
  if (Math.abs(ec.x - mc.x) <= NEAR) return {};
  return { railY: (mBottom + ec.y - CARD_HEIGHT / 2) / 2 };
}

const cutsAny = (x: number, y1: number, y2: number, boxes: readonly Rect[], m: number) =>
  boxes.some((b) => crosses(x, y1, y2, b, m));

function crossTeamHints(e: Ends, s: RouteSpace): RoutingHints {
  const d = e.mDept;
  const E = s.tierOf(e.eTeam);
  const M = s.tierOf(e.mTeam);
  let railY: number | undefined;
  if (E > M) railY = s.tierGap(d, E - 1);
  else if (E === M) railY = E > 0 ? s.tierGap(d, E - 1) : (s.tiers(d)[0]?.top ?? 0) - TIER_MARGIN;
  else railY = s.tierGap(d, E);
  if (railY === undefined) return {};
  const rail = railY;
  const others = s
    .teamsOf(d)
    .filter((t) => t !== e.eTeam && t !== e.mTeam)
    .map(s.teamRect);
  const blocked =
    cutsAny(e.mc.x, e.mBottom, rail, others, TEAM_MARGIN) ||
    cutsAny(e.mc.x, e.mBottom, rail, s.teammates(e.mgr, e.emp).map(s.cardRect), TEAM_MARGIN);
  if (!blocked) return { railY: rail };
  const candidates = s.tiers(d).flatMap((_, i) => gapsBetween(s.teamsInTier(d, i).map(s.teamRect), TEAM_SIDE));
  const clear = nearestFirst(candidates, e.mc.x).find((x) => !cutsAny(x, e.mBottom, rail, others, TEAM_MARGIN));
  if (clear === undefined || Math.abs(clear - e.mc.x) <= NEAR) return { railY: rail };
  // The fork is lifted above the manager's teammates as for lines across
  // departments: with the employee's team right below the manager's, the gap
  // under the manager's tier is the rail itself, and the leg back to the
  // manager would run through the teammates the trunk went around.
  const gap = s.tierGap(d, M);
  const forkY = liftFork(e, s.teammates(e.mgr, e.emp).map(s.cardRect), gap ?? rail) ?? gap;
  return withDefined({ railY: rail, trunkX: clear, forkY });
}

// The fork level, moved up between the manager and the highest teammate card
// that the manager's vertical leg down to it would cut.
function liftFork(e: Ends, mates: readonly Rect[], until: number): number | undefined {
  const hit = mates.filter((c) => crosses(e.mc.x, e.mBottom, until, c, TEAM_MARGIN));
  if (hit.length === 0) return undefined;
  return (e.mBottom + Math.min(...hit.map((c) => c.y))) / 2;
}

// Keeps out the hints that did not apply.
function withDefined(hints: RoutingHints): RoutingHints {
  return Object.fromEntries(Object.entries(hints).filter(([, v]) => v !== undefined)) as RoutingHints;
}

// Other departments' boxes with their rows.
const otherDepartments = (e: Ends, s: RouteSpace) =>
  [...Array(s.rowCount).keys()].flatMap((row) =>
    s.departmentsInRow(row).flatMap((rect) =>
      rect === s.deptRect(e.eDept) || rect === s.deptRect(e.mDept) ? [] : [{ rect, row }],
    ),
  );

type Detour = { trunkX: number; forkY?: number } | "blocked" | null;

// A vertical line from the manager that cuts other departments moves to the
// nearest clear gap between departments of the rows it cuts.
function aroundDepartments(x: number, rail: number, e: Ends, s: RouteSpace, minShift: number): Detour {
  const others = otherDepartments(e, s);
  const crossed = others.filter((d) => crosses(x, e.mBottom, rail, d.rect, DEPT_MARGIN));
  if (crossed.length === 0) return null;
  const rows = [...new Set(crossed.map((d) => d.row))];
  const clear = nearestFirst(rows.flatMap(s.departmentGaps), x).find(
    (gx) => !others.some((d) => crosses(gx, e.mBottom, rail, d.rect, DEPT_MARGIN)),
  );
  if (clear === undefined || Math.abs(clear - x) < minShift) return "blocked";
  const managerRow = s.rowOf(e.mDept);
  const first = [...rows].sort((a, b) => Math.abs(a - managerRow) - Math.abs(b - managerRow))[0]!;
  return first > managerRow ? { trunkX: clear, forkY: s.gapBelowRow(managerRow) } : { trunkX: clear };
}

function crossDepartmentHints(e: Ends, s: RouteSpace): RoutingHints {
  const re = s.rowOf(e.eDept);
  const rm = s.rowOf(e.mDept);
  const railY = re > rm ? s.gapAboveRow(re) : s.gapBelowRow(re);
  const M = s.tierOf(e.mTeam);
  const mates = s.teammates(e.mgr, e.emp).map(s.cardRect);
  const others = s
    .teamsOf(e.mDept)
    .filter((t) => t !== e.mTeam)
    .map(s.teamRect);
  let trunkX: number | undefined;
  let forkY: number | undefined;

  const cutsTeams = cutsAny(e.mc.x, e.mBottom, railY, others, TEAM_MARGIN);
  if (!cutsTeams && cutsAny(e.mc.x, e.mBottom, railY, mates, TEAM_MARGIN)) {
    const left = s.gapBeside(e.mTeam, "left");
    const right = s.gapBeside(e.mTeam, "right");
    const near = [left, right].filter((v): v is number => v !== undefined);
    const best = nearestFirst(near, e.mc.x)[0];
    if (best !== undefined && Math.abs(best - e.mc.x) > NEAR) {
      trunkX = best;
      forkY = s.tierGap(e.mDept, M);
    } else {
      const box = s.teamRect(e.mTeam);
      trunkX = e.ec.x <= e.mc.x ? box.x - TEAM_SIDE : box.x + box.width + TEAM_SIDE;
      const between = mates.filter((c) => c.y >= e.mBottom && c.y + c.height <= railY);
      const top = Math.min(...between.map((c) => c.y));
      forkY = between.length > 0 ? (e.mBottom + top) / 2 : railY;
    }
  } else if (cutsTeams) {
    const candidates = s.tiers(e.mDept).flatMap((_, i) => {
      const boxes = s.teamsInTier(e.mDept, i).map(s.teamRect);
      if (boxes.length === 1) return [boxes[0]!.x - TEAM_SIDE, boxes[0]!.x + boxes[0]!.width + TEAM_SIDE];
      return gapsBetween(boxes, 0).slice(1, -1);
    });
    const clear = nearestFirst(candidates, e.mc.x).find((x) => !cutsAny(x, e.mBottom, railY, others, TEAM_MARGIN));
    if (clear !== undefined && Math.abs(clear - e.mc.x) > NEAR) {
      trunkX = clear;
      forkY = s.tierGap(e.mDept, M);
    } else {
      trunkX = nearestFirst(s.departmentGaps(rm), e.mc.x)[0];
      forkY = s.tierGap(e.mDept, M) ?? (s.tierBottom(e.mDept, M) ?? e.mBottom) + TIER_MARGIN;
    }
  }

  const around = aroundDepartments(trunkX ?? e.mc.x, railY, e, s, NEAR + Number.EPSILON);
  if (around && around !== "blocked") {
    trunkX = around.trunkX;
    if (around.forkY !== undefined) forkY = around.forkY;
  }

  if (trunkX !== undefined) forkY = liftFork(e, mates, forkY ?? railY ?? e.mBottom + NO_RAIL_DROP) ?? forkY;

  if (re > rm) {
    const last = aroundDepartments(trunkX ?? e.mc.x, railY, e, s, NEAR);
    if (last === "blocked") {
      const waypoints = waypointRoute(e, s);
      if (waypoints) return { waypoints };
    } else if (last) {
      trunkX = last.trunkX;
      if (last.forkY !== undefined) forkY = last.forkY;
    }
  }
  return withDefined({ railY, trunkX, forkY });
}
