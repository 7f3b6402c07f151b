import { describe, expect, it } from "vitest";

import type { GoalTemplate } from "../../../api/records/people";
import type { TemplateCategoryId } from "../../../domains/goals/catalogue/catalogue-data";
import { assignablePeople, chooseTemplate, goalOwner, goalTargetText, newGoalBody, wizardUnit } from "./wizard-plan";

const template = (fields: Partial<GoalTemplate>): GoalTemplate => ({
  id: "tpl-1",
  title: "Weekly Productive Hours",
  description: "Log 32 hours",
  category: "productivity",
  icon: "Zap",
  defaultTarget: 32,
  unit: "hours",
  timeFrame: "weekly",
  difficulty: "medium",
  measurementType: "number",
  rewardPoints: 25,
  award: { title: "Productivity Pro", description: "High output", icon: "flame", category: "Productivity" },
  ...fields,
});

// A Wednesday.
const TODAY = new Date(2026, 2, 11, 9);

describe("the goal the wizard posts", () => {
  it.each([
    {
      name: "an hours template, for oneself",
      category: "productivity",
      tpl: template({}),
      owner: "me",
      expected: { title: "Weekly Productive Hours", description: "Log 32 hours", target_value: 32, unit: "hours", start_date: "2026-03-16", due_date: "2026-03-22", time_frame: "weekly", difficulty: "medium", reward_amount: 25 },
    },
    {
      name: "money in euros, without a description",
      category: "financial",
      tpl: template({ id: "tpl-rev", title: "Revenue Target", description: "", unit: "", defaultTarget: 5000, timeFrame: "quarterly", difficulty: "hard", measurementType: "currency", rewardPoints: 120 }),
      owner: "emp-ana",
      expected: { title: "Revenue Target", target_value: 5000, unit: "€", start_date: "2026-04-01", due_date: "2026-06-30", time_frame: "quarterly", difficulty: "hard", reward_amount: 120, user_id: "emp-ana", template_id: "tpl-rev" },
    },
    {
      name: "a unit its category does not offer: the category's first",
      category: "attendance",
      tpl: template({ unit: "hours", timeFrame: "", difficulty: "", defaultTarget: undefined, rewardPoints: undefined }),
      owner: "me",
      expected: { unit: "%", target_value: 0, time_frame: "weekly", difficulty: "medium", reward_amount: 0 },
    },
  ])("$name", ({ category, tpl, owner, expected }) => {
    const body = newGoalBody(category as TemplateCategoryId, chooseTemplate(category as TemplateCategoryId, tpl, TODAY), owner, "€");
    expect(body).toMatchObject({ status: "notStarted", user_id: owner, category, reward_type: "points", template_id: tpl.id, template_source: "template", ...expected });
    expect(body.award_snapshot).toEqual({ ...tpl.award, reward_points: tpl.rewardPoints ?? 0 });
    if (!tpl.description) expect("description" in body).toBe(false);
  });

  it("leaves out the dates of a period that has none", () => {
    const chosen = { ...chooseTemplate("tasks", template({}), TODAY), period: { start: "", end: "" } };
    const body = newGoalBody("tasks", chosen, "me", "$");
    expect(["start_date" in body, "due_date" in body]).toEqual([false, false]);
  });
});

describe("who owns the goal", () => {
  it.each([
    { canEdit: true, assignee: "emp-ana", owner: "emp-ana" },
    { canEdit: true, assignee: "", owner: "me" },
    { canEdit: false, assignee: "emp-ana", owner: "me" },
  ])("with the right $canEdit and the choice '$assignee' it is $owner's", ({ canEdit, assignee, owner }) => {
    expect(goalOwner(canEdit, assignee, "me")).toBe(owner);
  });

  it("offers the active people the access level reaches", () => {
    const people = [
      { _id: "lead", team_id: "t1", department_id: "d1" },
      { _id: "ana", team_id: "t1", department_id: "d1", status: { is_active: true } },
      { _id: "gone", team_id: "t1", department_id: "d1", status: { is_active: false } },
      { _id: "other", team_id: "t2", department_id: "d1" },
    ];
    const ids = (me: Record<string, unknown>) => assignablePeople(people, me).map((p) => p._id);
    expect(ids({ _id: "lead", team_id: "t1", department_id: "d1", access_level: "teamLeader" })).toEqual(["lead", "ana"]);
    expect(ids({ _id: "lead", team_id: "t1", department_id: "d1", access_level: 3 })).toEqual(["lead", "ana", "other"]);
    expect(ids({ _id: "ana", team_id: "t1", access_level: 5 })).toEqual(["ana"]);
  });
});

describe("the target as the summary shows it", () => {
  it.each([
    { category: "financial", index: 0, target: 5000, text: "€5000" },
    { category: "tasks", index: 0, target: 80, text: "80%" },
    { category: "productivity", index: 0, target: 32, text: "32" },
  ])("$category unit $index: $text", ({ category, index, target, text }) => {
    expect(goalTargetText(wizardUnit(category as TemplateCategoryId, index), target, "€")).toBe(text);
  });
});
