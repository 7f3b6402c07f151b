// An arrow between departments of one row leaves and enters the cards at
// their sides; it dips below the row when a team, a teammate or another
// department stands in the way.
import { CARD_WIDTH } from "./constants";
import type { Rect } from "./placement";
import { ROW_MARGIN, type RouteSpace } from "./route-space";
import type { Ends } from "./routing";
import type { CardHandle, Point, RoutingHints } from "./types";

const BAND_MARGIN = 6;

type Side = { blocked: boolean; flanked: boolean };

const right = (r: Rect) => r.x + r.width;
const atHeight = (y: number, r: Rect) => y >= r.y - BAND_MARGIN && y <= r.y + r.height + BAND_MARGIN;

function sideOf(person: string, other: string, team: string, dept: string, c: Point, towardsRight: boolean, s: RouteSpace): Side {
  const box = s.deptRect(dept);
  const edge = towardsRight ? right(box) : box.x;
  const from = Math.min(c.x, edge);
  const to = Math.max(c.x, edge);
  const blocked = s
    .teamsOf(dept)
    .filter((t) => t !== team)
    .map(s.teamRect)
    .some((r) => atHeight(c.y, r) && to >= r.x - BAND_MARGIN && from <= right(r) + BAND_MARGIN);
  const flanked =
    !blocked &&
    s
      .teammates(person, other)
      .map(s.cardRect)
      .some((r) => atHeight(c.y, r) && (towardsRight ? r.x >= c.x + CARD_WIDTH / 2 : right(r) <= c.x - CARD_WIDTH / 2));
  return { blocked, flanked };
}

export function sideRoute(e: Ends, s: RouteSpace): { sourceHandle: CardHandle; targetHandle: CardHandle; hints: RoutingHints } {
  const eBox = s.deptRect(e.eDept);
  const mBox = s.deptRect(e.mDept);
  const managerRight = mBox.x > eBox.x;
  const L = right(managerRight ? eBox : mBox);
  const R = (managerRight ? mBox : eBox).x;
  const row = s.rowOf(e.eDept);
  const between = s.departmentsInRow(row).filter((d) => d !== eBox && d !== mBox && d.x >= L && right(d) <= R);
  const emp = sideOf(e.emp, e.mgr, e.eTeam, e.eDept, e.ec, managerRight, s);
  const mgr = sideOf(e.mgr, e.emp, e.mTeam, e.mDept, e.mc, !managerRight, s);
  const sourceHandle: CardHandle = emp.flanked ? "bottom" : managerRight ? "right" : "left";
  const targetHandle: CardHandle = mgr.flanked ? "bottom-in" : managerRight ? "left" : "right";
  const middle = (L + R) / 2;
  if (!emp.blocked && !emp.flanked && !mgr.blocked && !mgr.flanked && between.length === 0) {
    return { sourceHandle, targetHandle, hints: { sideRoute: true, sideRailX: middle } };
  }
  // Where the leg beside one end runs: beside its card, its team, or its department.
  const legX = (side: Side, c: Point, team: string, box: Rect, towardsRight: boolean) => {
    if (side.flanked) return c.x;
    if (side.blocked) {
      return s.gapBeside(team, towardsRight ? "right" : "left") ?? (towardsRight ? right(box) - ROW_MARGIN : box.x + ROW_MARGIN);
    }
    if (between.length > 0) {
      if (towardsRight) return (right(box) + Math.min(...between.map((d) => d.x))) / 2;
      return (Math.max(...between.map(right)) + box.x) / 2;
    }
    return middle;
  };
  return {
    sourceHandle,
    targetHandle,
    hints: {
      sideRoute: true,
      sideRailX: legX(emp, e.ec, e.eTeam, eBox, managerRight),
      sideEntryX: legX(mgr, e.mc, e.mTeam, mBox, !managerRight),
      sideDetourY: s.gapBelowRow(row),
    },
  };
}
