// The free space an arrow may run through: the gaps between department rows,
// between tiers of teams and between neighbouring boxes, and whether a
// vertical line would cut a box on its way.
import { CARD_HEIGHT, CARD_WIDTH, TEAM_TIER_GAP } from "./constants";
import type { Hierarchy } from "./hierarchy";
import type { Geometry, Rect } from "./placement";

export const ROW_MARGIN = 40;
export const TIER_MARGIN = TEAM_TIER_GAP / 2;
export const TEAM_SIDE = 14;

export type RouteSpace = ReturnType<typeof routeSpace>;

const right = (r: Rect) => r.x + r.width;
const bottom = (r: Rect) => r.y + r.height;

// A vertical line at x from y1 to y2 cuts the box widened by margin m.
export function crosses(x: number, y1: number, y2: number, box: Rect, m: number): boolean {
  const top = Math.min(y1, y2);
  const low = Math.max(y1, y2);
  return x >= box.x - m && x <= right(box) + m && top < bottom(box) && low > box.y;
}

// Middles between neighbouring boxes of one line, plus points `outside` beyond both ends.
export function gapsBetween(boxes: readonly Rect[], outside: number): number[] {
  const sorted = [...boxes].sort((a, b) => a.x - b.x);
  if (sorted.length === 0) return [];
  const out = [sorted[0]!.x - outside];
  for (let i = 1; i < sorted.length; i++) out.push((right(sorted[i - 1]!) + sorted[i]!.x) / 2);
  out.push(right(sorted[sorted.length - 1]!) + outside);
  return out;
}

export const nearestFirst = (values: readonly number[], from: number) =>
  values
    .map((v, at) => ({ v, at }))
    .sort((a, b) => Math.abs(a.v - from) - Math.abs(b.v - from) || a.at - b.at)
    .map((e) => e.v);

export function routeSpace(h: Hierarchy, g: Geometry) {
  const rows = g.rows;
  const deptRect = (id: string) => g.departmentRect.get(id)!;
  const teamRect = (id: string) => g.teamRect.get(id)!;
  const teamDept = (teamId: string) => h.teamById.get(teamId)!.deptId;
  const teamsOf = (deptId: string) => (h.teamsOf.get(deptId) ?? []).map((t) => t.id);
  const tierOf = (teamId: string) => g.teamTier.get(teamId) ?? 0;
  const teamsInTier = (deptId: string, tier: number) => teamsOf(deptId).filter((t) => tierOf(t) === tier);
  const tiers = (deptId: string) => g.tiers.get(deptId) ?? [];
  const rowOf = (deptId: string) => g.departmentRow.get(deptId)!;
  const departmentsInRow = (row: number) => (h.departmentRows[row] ?? []).map(deptRect);

  const gapAboveRow = (k: number): number => {
    if (rows.length === 0) return 0;
    if (k <= 0) return rows[0]!.top - ROW_MARGIN;
    if (k >= rows.length) {
      const last = rows[rows.length - 1]!;
      return last.top + last.height + ROW_MARGIN;
    }
    const above = rows[k - 1]!;
    return (above.top + above.height + rows[k]!.top) / 2;
  };

  // Between tier i and tier i + 1 of a department, when both exist.
  const tierGap = (deptId: string, i: number): number | undefined => {
    const list = tiers(deptId);
    const upper = list[i];
    const lower = list[i + 1];
    if (i < 0 || !upper || !lower) return undefined;
    return (upper.top + upper.height + lower.top) / 2;
  };
  const tierBottom = (deptId: string, i: number) => {
    const t = tiers(deptId)[i];
    return t ? t.top + t.height : undefined;
  };

  const cardRect = (empId: string): Rect => {
    const c = g.cardCentre.get(empId)!;
    return { x: c.x - CARD_WIDTH / 2, y: c.y - CARD_HEIGHT / 2, width: CARD_WIDTH, height: CARD_HEIGHT };
  };
  const teammates = (empId: string, other: string) => {
    const team = h.cardTeam.get(empId)!;
    return (g.cardRows.get(team) ?? []).flat().filter((id) => id !== empId && id !== other);
  };

  // Beside a team in its tier: the middle towards the neighbour on that side.
  const gapBeside = (teamId: string, side: "left" | "right"): number | undefined => {
    const me = teamRect(teamId);
    const others = teamsInTier(teamDept(teamId), tierOf(teamId))
      .filter((t) => t !== teamId)
      .map(teamRect);
    if (side === "left") {
      const left = others.filter((r) => right(r) <= me.x).sort((a, b) => right(b) - right(a))[0];
      return left ? (right(left) + me.x) / 2 : undefined;
    }
    const next = others.filter((r) => r.x >= right(me)).sort((a, b) => a.x - b.x)[0];
    return next ? (right(me) + next.x) / 2 : undefined;
  };

  return {
    deptRect,
    teamRect,
    teamDept,
    teamsOf,
    tierOf,
    teamsInTier,
    tiers,
    rowOf,
    departmentsInRow,
    gapAboveRow,
    gapBelowRow: (k: number) => gapAboveRow(k + 1),
    departmentGaps: (row: number) => gapsBetween(departmentsInRow(row), ROW_MARGIN),
    tierGap,
    tierBottom,
    cardRect,
    teammates,
    gapBeside,
    rowCount: rows.length,
  };
}
