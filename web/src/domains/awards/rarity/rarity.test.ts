import { describe, expect, it } from "vitest";

import { awardRarity } from "./award-rarity";
import { EMPLOYEE_RANKS, rankForPoints } from "./employee-ranks";

describe("awardRarity", () => {
  it.each([
    ["featured with 0 points", { is_featured: true, reward_points: 0, monetary_value: 0 }, "legendary"],
    ["700 points", { is_featured: false, reward_points: 700, monetary_value: 0 }, "legendary"],
    ["699 points", { is_featured: false, reward_points: 699, monetary_value: 0 }, "epic"],
    ["200 points", { is_featured: false, reward_points: 200, monetary_value: 0 }, "epic"],
    ["199 points", { is_featured: false, reward_points: 199, monetary_value: 0 }, "rare"],
    ["10 points and a money value of 1", { is_featured: false, reward_points: 10, monetary_value: 1 }, "epic"],
    ["50 points", { is_featured: false, reward_points: 50, monetary_value: 0 }, "rare"],
    ["49 points", { is_featured: false, reward_points: 49, monetary_value: 0 }, "common"],
    ["no points", { is_featured: false, reward_points: 0, monetary_value: 0 }, "common"],
  ])("%s is %s", (_, award, tier) => expect(awardRarity(award)).toBe(tier));
});

describe("rankForPoints", () => {
  it.each([
    [-250, "Bronze", "Silver", 0, 750],
    [0, "Bronze", "Silver", 0, 500],
    [250, "Bronze", "Silver", 50, 250],
    [499, "Bronze", "Silver", 100, 1],
    [500, "Silver", "Gold", 0, 700],
    [1199, "Silver", "Gold", 100, 1],
    [24999, "Legend", "Mythic", 100, 1],
    [25000, "Mythic", null, 100, 0],
    [90000, "Mythic", null, 100, 0],
  ])("%d points stand on %s", (points, name, next, progress, toGo) => {
    const standing = rankForPoints(points);
    expect([standing.name, standing.nextRank?.name ?? null, standing.progressToNext, standing.pointsToNext]).toEqual([name, next, progress, toGo]);
  });

  it("reaches each rank exactly at its minimum, with the previous one a point below", () => {
    EMPLOYEE_RANKS.forEach((rank, at) => {
      expect(rankForPoints(rank.minPoints).name).toBe(rank.name);
      if (at > 0) expect(rankForPoints(rank.minPoints - 1).name).toBe((EMPLOYEE_RANKS[at - 1] as { name: string }).name);
    });
  });

  it("keeps progress between 0 and 100 whatever the total", () => {
    for (const points of [-1e9, -1, 0, 1, 7777, 1e9, Number.NaN]) {
      const { progressToNext } = rankForPoints(points);
      expect(progressToNext).toBeGreaterThanOrEqual(0);
      expect(progressToNext).toBeLessThanOrEqual(100);
    }
  });
});
