// How large each team box and department box is. Header widths are estimated
// from the length of the names, since text is not measured before drawing.
import {
  CARD_GAP_X,
  CARD_GAP_Y,
  CARD_HEIGHT,
  CARD_WIDTH,
  DEPT_HEADER_HEIGHT,
  DEPT_MIN_CONTENT_WIDTH,
  DEPT_PADDING_BOTTOM,
  DEPT_PADDING_X,
  EMPTY_DEPT_BODY,
  EMPTY_TEAM_HEIGHT,
  EMPTY_TEAM_MIN_WIDTH,
  TEAM_GAP_X,
  TEAM_HEADER_HEIGHT,
  TEAM_PADDING_BOTTOM,
  TEAM_PADDING_X,
  TEAM_TIER_GAP,
} from "./constants";
import type { Hierarchy, Person, Unit } from "./hierarchy";

export type Size = { width: number; height: number };

export type DepartmentBox = Size & {
  contentWidth: number;
  leftPadding: number;
  rightPadding: number;
  tierWidths: number[];
  tierHeights: number[];
  leftEmpty: Unit[];
  rightEmpty: Unit[];
};

const len = (text: string | undefined) => (text ?? "").length;
const nameOf = (p: Person) => p.name || p.email || "";

export function teamHeaderEstimate(team: Unit, manager: Person | undefined): number {
  const managerPart = manager ? 5.5 * len(nameOf(manager)) + 20 : 0;
  return 6.5 * len(team.name) + managerPart + 20 + (team.is_executive_team ? 70 : 130) + 28;
}

export function departmentHeaderEstimate(name: string | undefined, head: Person | undefined): number {
  const headPart = head ? 5.5 * len(nameOf(head)) + 20 : 0;
  return 7.5 * len(name) + headPart + 36 + 164 + 36;
}

export const rowWidth = (cards: number) => cards * CARD_WIDTH + Math.max(0, cards - 1) * CARD_GAP_X;

// Widths laid side by side with a gap between neighbours.
export const spanOf = (widths: readonly number[], gap: number) =>
  widths.reduce((sum, w) => sum + w, 0) + Math.max(0, widths.length - 1) * gap;

export function teamBoxSize(header: number, rows: readonly (readonly string[])[]): Size {
  if (rows.length === 0) return { width: Math.max(header, EMPTY_TEAM_MIN_WIDTH), height: EMPTY_TEAM_HEIGHT };
  const widest = Math.max(...rows.map((r) => rowWidth(r.length)));
  return {
    width: Math.max(2 * TEAM_PADDING_X + widest, header),
    height: TEAM_HEADER_HEIGHT + rows.length * CARD_HEIGHT + (rows.length - 1) * CARD_GAP_Y + TEAM_PADDING_BOTTOM,
  };
}

export function departmentBoxSize(
  header: number,
  tiers: readonly (readonly Size[])[],
  empty: readonly (Size & { team: Unit })[],
): DepartmentBox {
  const innerHeader = header - 2 * DEPT_PADDING_X;
  const base = { leftPadding: 0, rightPadding: 0, tierWidths: [], tierHeights: [], leftEmpty: [], rightEmpty: [] };
  if (tiers.length === 0 && empty.length === 0) {
    return {
      ...base,
      width: Math.max(DEPT_MIN_CONTENT_WIDTH, header),
      height: DEPT_HEADER_HEIGHT + DEPT_PADDING_BOTTOM + EMPTY_DEPT_BODY,
      contentWidth: Math.max(DEPT_MIN_CONTENT_WIDTH, innerHeader),
    };
  }
  if (tiers.length === 0) {
    const contentWidth = Math.max(
      spanOf(
        empty.map((e) => e.width),
        TEAM_GAP_X,
      ),
      DEPT_MIN_CONTENT_WIDTH,
      innerHeader,
    );
    return {
      ...base,
      contentWidth,
      width: 2 * DEPT_PADDING_X + contentWidth,
      height: DEPT_HEADER_HEIGHT + Math.max(...empty.map((e) => e.height)) + DEPT_PADDING_BOTTOM,
    };
  }
  const tierWidths = tiers.map((tier) =>
    spanOf(
      tier.map((t) => t.width),
      TEAM_GAP_X,
    ),
  );
  const tierHeights = tiers.map((tier) => Math.max(...tier.map((t) => t.height)));
  const contentWidth = Math.max(...tierWidths, DEPT_MIN_CONTENT_WIDTH, innerHeader);
  const half = Math.ceil(empty.length / 2);
  const left = empty.slice(0, half);
  const right = empty.slice(half);
  const need = (list: readonly Size[]) =>
    list.length === 0
      ? 0
      : spanOf(
          list.map((e) => e.width),
          TEAM_GAP_X,
        ) + TEAM_GAP_X;
  const freeHalf = (contentWidth - tierWidths[0]!) / 2;
  const leftPadding = Math.max(0, need(left) - freeHalf);
  const rightPadding = Math.max(0, need(right) - freeHalf);
  return {
    contentWidth,
    leftPadding,
    rightPadding,
    tierWidths,
    tierHeights,
    leftEmpty: left.map((e) => e.team),
    rightEmpty: right.map((e) => e.team),
    width: 2 * DEPT_PADDING_X + leftPadding + contentWidth + rightPadding,
    height:
      DEPT_HEADER_HEIGHT +
      tierHeights.reduce((s, h) => s + h, 0) +
      (tierHeights.length - 1) * TEAM_TIER_GAP +
      DEPT_PADDING_BOTTOM,
  };
}

export type Sizes = { team: Map<string, Size>; department: Map<string, DepartmentBox> };

export function measure(h: Hierarchy): Sizes {
  const team = new Map<string, Size>();
  const department = new Map<string, DepartmentBox>();
  const activeManager = (id: string | null | undefined) => (id ? h.personById.get(id) : undefined);
  for (const dept of h.shownDepartments) {
    for (const t of h.teamsOf.get(dept.id) ?? []) {
      team.set(t.id, teamBoxSize(teamHeaderEstimate(t, activeManager(t.manager_id)), h.memberRows.get(t.id) ?? []));
    }
    const tiers = (h.teamTiers.get(dept.id) ?? []).map((tier) => tier.map((id) => team.get(id)!));
    const empty = (h.emptyTeams.get(dept.id) ?? []).map((t) => ({ ...team.get(t.id)!, team: t }));
    const header = departmentHeaderEstimate(dept.name, activeManager(dept.head_id));
    department.set(dept.id, departmentBoxSize(header, tiers, empty));
  }
  return { team, department };
}
