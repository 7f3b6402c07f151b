// The ladder of ten ranks an employee climbs by the sum of the points of all
// their awards. Names are not translated.

// The colour family that tints the rank tile (a `--color-*` token).
export type RankTint = "terracotta" | "slate" | "amber" | "teal" | "dusty" | "plum" | "rose";

export type EmployeeRank = { name: string; minPoints: number; color: string; tint: RankTint };

export const EMPLOYEE_RANKS: readonly EmployeeRank[] = [
  { name: "Bronze", minPoints: 0, color: "#B56B5B", tint: "terracotta" },
  { name: "Silver", minPoints: 500, color: "#8A8A82", tint: "slate" },
  { name: "Gold", minPoints: 1200, color: "#C9A765", tint: "amber" },
  { name: "Platinum", minPoints: 2500, color: "#5AA29A", tint: "teal" },
  { name: "Diamond", minPoints: 4000, color: "#6F8FB0", tint: "dusty" },
  { name: "Master", minPoints: 6000, color: "#8B6FAE", tint: "plum" },
  { name: "Grandmaster", minPoints: 9000, color: "#C77A91", tint: "rose" },
  { name: "Champion", minPoints: 13000, color: "#B56B5B", tint: "terracotta" },
  { name: "Legend", minPoints: 18000, color: "#C9A765", tint: "amber" },
  { name: "Mythic", minPoints: 25000, color: "#B56B5B", tint: "terracotta" },
];

export type RankStanding = EmployeeRank & {
  nextRank: EmployeeRank | null;
  // 0 to 100, whole.
  progressToNext: number;
  pointsToNext: number;
};

export function rankForPoints(totalPoints: number): RankStanding {
  const total = Number.isFinite(totalPoints) ? totalPoints : 0;
  let at = 0;
  for (let i = 0; i < EMPLOYEE_RANKS.length; i += 1) {
    if ((EMPLOYEE_RANKS[i] as EmployeeRank).minPoints > total) break;
    at = i;
  }
  const rank = EMPLOYEE_RANKS[at] as EmployeeRank;
  const nextRank = EMPLOYEE_RANKS[at + 1] ?? null;
  if (!nextRank) return { ...rank, nextRank: null, progressToNext: 100, pointsToNext: 0 };
  const share = ((total - rank.minPoints) / (nextRank.minPoints - rank.minPoints)) * 100;
  // A total below zero still stands on Bronze; its progress reads 0, not a
  // negative share.
  const progressToNext = Math.min(100, Math.max(0, Math.round(share)));
  return { ...rank, nextRank, progressToNext, pointsToNext: nextRank.minPoints - total };
}
