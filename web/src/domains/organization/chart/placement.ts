// Where each department box, team box and card goes. Teams of a lower tier are
// placed under the team their managers sit in and kept off the vertical
// arrows that pass their tier; cards of a row are then reordered so that
// reporting lines cross less.
import {
  CARD_GAP_X,
  CARD_GAP_Y,
  CARD_HEIGHT,
  CARD_WIDTH,
  DEPT_GAP,
  DEPT_HEADER_HEIGHT,
  DEPT_PADDING_X,
  TEAM_GAP_X,
  TEAM_HEADER_HEIGHT,
  TEAM_PADDING_X,
  TEAM_TIER_GAP,
  TRUNK_CLEARANCE,
} from "./constants";
import type { Hierarchy } from "./hierarchy";
import { measure, rowWidth, spanOf, type Sizes } from "./sizes";
import type { Point } from "./types";

export type Rect = { x: number; y: number; width: number; height: number };
export type Track = { top: number; height: number };

export type Geometry = {
  sizes: Sizes;
  departmentRect: Map<string, Rect>;
  departmentRow: Map<string, number>;
  rows: Track[];
  tiers: Map<string, Track[]>;
  // Relative to the department box.
  teamLocal: Map<string, Point>;
  teamRect: Map<string, Rect>;
  teamTier: Map<string, number>;
  // Relative to the team box.
  cardLocal: Map<string, Point>;
  cardCentre: Map<string, Point>;
  cardRows: Map<string, string[][]>;
};

// A row's first card, centred in the box between the paddings.
function rowStart(boxWidth: number, cards: number) {
  return TEAM_PADDING_X + Math.max(0, (boxWidth - 2 * TEAM_PADDING_X - rowWidth(cards)) / 2);
}

function placeRow(row: readonly string[], index: number, boxWidth: number, cardLocal: Map<string, Point>) {
  const start = rowStart(boxWidth, row.length);
  const y = TEAM_HEADER_HEIGHT + index * (CARD_HEIGHT + CARD_GAP_Y);
  row.forEach((id, at) => cardLocal.set(id, { x: start + at * (CARD_WIDTH + CARD_GAP_X), y }));
}

export type Slot = { id: string; x: number; width: number };

// Moves the teams of a tier off a vertical line at trunk x.
export function clearTrunk(slots: Slot[], trunk: number) {
  const hit = slots.filter((s) => s.x - TRUNK_CLEARANCE < trunk && trunk < s.x + s.width + TRUNK_CLEARANCE);
  if (hit.length === 0) return;
  const toLeft = (s: Slot) => (s.x = trunk - TRUNK_CLEARANCE - s.width);
  const toRight = (s: Slot) => (s.x = trunk + TRUNK_CLEARANCE);
  if (hit.length === 1) {
    const s = hit[0]!;
    const right = trunk + TRUNK_CLEARANCE - s.x;
    const left = s.x + s.width - (trunk - TRUNK_CLEARANCE);
    if (left < right) toLeft(s);
    else toRight(s);
    return;
  }
  let narrowest = hit[0]!;
  for (const s of hit) if (s.width < narrowest.width) narrowest = s;
  for (const s of hit) (s === narrowest ? toLeft : toRight)(s);
}

// Sorted by the wanted x, kept apart by the team gap and inside the box.
export function packTier(slots: readonly Slot[], boxWidth: number): Slot[] {
  const sorted = slots
    .map((s, at) => ({ s: { ...s }, at }))
    .sort((a, b) => a.s.x - b.s.x || a.at - b.at)
    .map((e) => e.s);
  let min = TEAM_GAP_X;
  for (const s of sorted) {
    s.x = Math.max(s.x, min);
    min = s.x + s.width + TEAM_GAP_X;
  }
  for (let i = sorted.length - 1; i >= 0; i--) {
    const s = sorted[i]!;
    if (s.x + s.width > boxWidth - TEAM_GAP_X) s.x = boxWidth - TEAM_GAP_X - s.width;
    const next = sorted[i + 1];
    if (next && s.x + s.width > next.x - TEAM_GAP_X) s.x = next.x - TEAM_GAP_X - s.width;
  }
  return sorted;
}

function placeTeams(h: Hierarchy, deptId: string, sizes: Sizes, g: Geometry) {
  const box = sizes.department.get(deptId)!;
  const tiers = h.teamTiers.get(deptId) ?? [];
  const width = (id: string) => sizes.team.get(id)!.width;
  const put = (id: string, x: number, y: number, tier: number) => {
    g.teamLocal.set(id, { x, y });
    g.teamTier.set(id, tier);
  };
  const empty = h.emptyTeams.get(deptId) ?? [];
  if (tiers.length === 0) {
    let x = DEPT_PADDING_X + Math.max(0, (box.contentWidth - spanOf(empty.map((t) => width(t.id)), TEAM_GAP_X)) / 2);
    for (const t of empty) {
      put(t.id, x, DEPT_HEADER_HEIGHT, 0);
      x += width(t.id) + TEAM_GAP_X;
    }
    return;
  }
  const contentLeft = DEPT_PADDING_X + box.leftPadding;
  const firstWidth = box.tierWidths[0]!;
  const tierStart = contentLeft + (box.contentWidth - firstWidth) / 2;
  let x = tierStart;
  for (const id of tiers[0]!) {
    put(id, x, DEPT_HEADER_HEIGHT, 0);
    x += width(id) + TEAM_GAP_X;
  }
  let leftX = tierStart - TEAM_GAP_X - spanOf(box.leftEmpty.map((t) => width(t.id)), TEAM_GAP_X);
  for (const t of box.leftEmpty) {
    put(t.id, leftX, DEPT_HEADER_HEIGHT, 0);
    leftX += width(t.id) + TEAM_GAP_X;
  }
  let rightX = tierStart + firstWidth + TEAM_GAP_X;
  for (const t of box.rightEmpty) {
    put(t.id, rightX, DEPT_HEADER_HEIGHT, 0);
    rightX += width(t.id) + TEAM_GAP_X;
  }

  // Where a person's card centre lies, across the department box.
  const centreX = (empId: string) => {
    const team = h.cardTeam.get(empId)!;
    return g.teamLocal.get(team)!.x + g.cardLocal.get(empId)!.x + CARD_WIDTH / 2;
  };
  // The team of a person's manager, when it is a team of this department.
  const managerTeam = (empId: string) => {
    const manager = h.personById.get(empId)?.manager;
    const team = manager ? h.cardTeam.get(manager) : undefined;
    return team && h.teamById.get(team)!.deptId === deptId ? team : undefined;
  };
  let y = DEPT_HEADER_HEIGHT;
  for (let k = 1; k < tiers.length; k++) {
    y += box.tierHeights[k - 1]! + TEAM_TIER_GAP;
    const slots: Slot[] = tiers[k]!.map((id) => {
      const members = h.membersOf.get(id) ?? [];
      const counts = new Map<string, number>();
      for (const m of members) {
        const team = managerTeam(m.id);
        if (team && team !== id && g.teamTier.has(team)) counts.set(team, (counts.get(team) ?? 0) + 1);
      }
      let parent: string | null = null;
      for (const [team, n] of counts) if (parent === null || n > counts.get(parent)!) parent = team;
      const w = width(id);
      let wanted = contentLeft + (box.contentWidth - w) / 2;
      if (parent !== null && g.teamTier.get(parent)! > 0) {
        wanted = g.teamLocal.get(parent)!.x + (width(parent) - w) / 2;
      } else if (parent !== null) {
        const under = members
          .filter((m) => managerTeam(m.id) === parent)
          .map((m) => centreX(m.manager!) - (g.cardLocal.get(m.id)!.x + CARD_WIDTH / 2));
        wanted =
          under.length > 0
            ? under.reduce((s, v) => s + v, 0) / under.length
            : g.teamLocal.get(parent)!.x + (width(parent) - w) / 2;
      }
      return { id, x: wanted, width: w };
    });
    const placedTier = (team: string | undefined) => (team === undefined ? undefined : g.teamTier.get(team));
    const trunks: number[] = [];
    for (const lower of tiers.slice(k + 1).flat()) {
      for (const m of h.membersOf.get(lower) ?? []) {
        const tier = placedTier(managerTeam(m.id));
        if (tier === undefined || tier >= k) continue;
        const trunk = centreX(m.manager!);
        if (!trunks.includes(trunk)) trunks.push(trunk);
      }
    }
    for (const trunk of trunks) clearTrunk(slots, trunk);
    for (const s of packTier(slots, box.width)) put(s.id, s.x, y, k);
  }
}

function refineOrder(h: Hierarchy, g: Geometry) {
  const neighbours = new Map<string, string[]>();
  const link = (a: string, b: string) => {
    const list = neighbours.get(a);
    if (list) list.push(b);
    else neighbours.set(a, [b]);
  };
  for (const e of h.edges) {
    link(e.source, e.target);
    link(e.target, e.source);
  }
  const teams = [...h.teamById.values()].filter((t) => g.cardRows.has(t.id));
  for (const upward of [false, true]) {
    for (const team of teams) {
      const rows = g.cardRows.get(team.id)!;
      const rect = g.teamRect.get(team.id)!;
      const order = rows.map((_, i) => i);
      if (upward) order.reverse();
      for (const r of order) {
        const row = rows[r]!;
        if (row.length < 2) continue;
        const key = new Map(
          row.map((id) => {
            const near = neighbours.get(id) ?? [];
            const x = near.length > 0 ? near.reduce((s, n) => s + g.cardCentre.get(n)!.x, 0) / near.length : g.cardCentre.get(id)!.x;
            return [id, x];
          }),
        );
        const sorted = row.map((id, at) => ({ id, at })).sort((a, b) => key.get(a.id)! - key.get(b.id)! || a.at - b.at);
        const next = sorted.map((e) => e.id);
        rows[r] = next;
        placeRow(next, r, rect.width, g.cardLocal);
        for (const id of next) setCentre(g, id, rect);
      }
    }
  }
}

function setCentre(g: Geometry, id: string, team: Rect) {
  const local = g.cardLocal.get(id)!;
  g.cardCentre.set(id, { x: team.x + local.x + CARD_WIDTH / 2, y: team.y + local.y + CARD_HEIGHT / 2 });
}

export function placeChart(h: Hierarchy): Geometry {
  const sizes = measure(h);
  const g: Geometry = {
    sizes,
    departmentRect: new Map(),
    departmentRow: new Map(),
    rows: [],
    tiers: new Map(),
    teamLocal: new Map(),
    teamRect: new Map(),
    teamTier: new Map(),
    cardLocal: new Map(),
    cardCentre: new Map(),
    cardRows: new Map(),
  };
  for (const [teamId, rows] of h.memberRows) {
    const copy = rows.map((r) => [...r]);
    g.cardRows.set(teamId, copy);
    copy.forEach((row, r) => placeRow(row, r, sizes.team.get(teamId)!.width, g.cardLocal));
  }

  const rowWidths = h.departmentRows.map((row) =>
    spanOf(
      row.map((id) => sizes.department.get(id)!.width),
      DEPT_GAP,
    ),
  );
  const widest = Math.max(0, ...rowWidths);
  let top = 0;
  h.departmentRows.forEach((row, r) => {
    const height = Math.max(...row.map((id) => sizes.department.get(id)!.height));
    g.rows.push({ top, height });
    let x = (widest - rowWidths[r]!) / 2;
    for (const id of row) {
      const size = sizes.department.get(id)!;
      g.departmentRect.set(id, { x, y: top, width: size.width, height: size.height });
      g.departmentRow.set(id, r);
      x += size.width + DEPT_GAP;
    }
    top += height + DEPT_GAP;
  });

  for (const dept of h.shownDepartments) {
    placeTeams(h, dept.id, sizes, g);
    const rect = g.departmentRect.get(dept.id)!;
    const box = sizes.department.get(dept.id)!;
    let tierTop = rect.y + DEPT_HEADER_HEIGHT;
    g.tiers.set(
      dept.id,
      box.tierHeights.map((height) => {
        const track = { top: tierTop, height };
        tierTop += height + TEAM_TIER_GAP;
        return track;
      }),
    );
    if (box.tierHeights.length === 0 && (h.emptyTeams.get(dept.id)?.length ?? 0) > 0) {
      const height = Math.max(...h.emptyTeams.get(dept.id)!.map((t) => sizes.team.get(t.id)!.height));
      g.tiers.set(dept.id, [{ top: tierTop, height }]);
    }
    for (const t of h.teamsOf.get(dept.id) ?? []) {
      const local = g.teamLocal.get(t.id)!;
      const size = sizes.team.get(t.id)!;
      const teamRect = { x: rect.x + local.x, y: rect.y + local.y, width: size.width, height: size.height };
      g.teamRect.set(t.id, teamRect);
      for (const row of g.cardRows.get(t.id) ?? []) for (const id of row) setCentre(g, id, teamRect);
    }
  }
  refineOrder(h, g);
  return g;
}
