import { describe, expect, it } from "vitest";

import type { Goal } from "../../../api/records/people";
import { buildGoalLookups, toGoalView } from "../goal-view";
import { automaticAward } from "./progress-plan";

const goal = (raw: Partial<Goal>) => toGoalView({ _id: "g", title: "Tidy the archive", tracking_type: "auto", ...raw }, buildGoalLookups([], [], []));
// No translations: the built-in English texts stand.
const none = (key: string) => key;

describe("the award an automatic goal's completion posts", () => {
  it.each<[string, Partial<Goal>, string, number]>([
    ["an automatic goal without a reward amount, easy", { difficulty: "easy" }, "Goal Achiever", 50],
    ["an automatic goal without a reward amount, hard", { difficulty: "hard" }, "Goal Conqueror", 200],
    ["an automatic goal without a difficulty", {}, "Goal Champion", 100],
    ["an unknown difficulty", { difficulty: "epic" }, "Goal Champion", 100],
    ["an automatic goal with its own reward amount", { reward_amount: 30, difficulty: "hard" }, "Goal Conqueror", 30],
    ["a snapshot with a title: its texts, the goal's points", { reward_amount: 40, award_snapshot: { title: "Revenue Champion", reward_points: 120 } }, "Revenue Champion", 40],
    ["a snapshot without a title falls back to the catalogue", { award_snapshot: { description: "x" }, difficulty: "easy" }, "Goal Achiever", 50],
    ["a title holding a built-in template's: that template's award and points", { title: "Daily Focus Time sprint", reward_amount: 80 }, "Deep Focus", 3],
  ])("%s", (_name, raw, title, points) => {
    expect(automaticAward(goal(raw), none)).toMatchObject({ title, rewardPoints: points });
  });

  it("gives a snapshot award its defaults", () => {
    expect(automaticAward(goal({ award_snapshot: { title: "Night Owl" } }), none)).toMatchObject({
      description: "",
      icon: "trophy",
      category: "Achievement",
    });
  });
});
