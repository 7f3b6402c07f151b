import { describe, expect, it } from "vitest";

import { buildGoalLookups, toGoalView, type GoalView } from "../goal-view";
import { completionPoints, nextHistory, planProgressSave } from "./progress-plan";

const t = (key: string, options?: Record<string, unknown>) => (key.endsWith("goalCompletedCelebrationTitle") ? `${String(options?.title)} — Completed` : key);
const me = { id: "emp-1", name: "Ana Petrova" };
// 23:50 local time: the completion day is the local one, not UTC's.
const now = new Date(2026, 2, 10, 23, 50);
const goal = (fields: Partial<GoalView>): GoalView => ({
  ...toGoalView({ _id: "g1", user_id: "emp-1", title: "Tidy the archive", target_value: 10, current_value: 4 }, buildGoalLookups([], [], [])),
  ...fields,
});
const plan = (fields: Partial<GoalView>, value: number, note?: string) => planProgressSave({ goal: goal(fields), value, note, me, now, t });

describe("completing a goal", () => {
  it.each([
    { name: "below the target", fields: {}, value: 9, completes: false },
    { name: "at the target", fields: {}, value: 10, completes: true },
    { name: "above the target", fields: {}, value: 25, completes: true },
    { name: "a target of 0", fields: { target_value: 0 }, value: 1000, completes: false },
    { name: "an already completed goal", fields: { status: "completed" as const }, value: 12, completes: false },
  ])("$name: completes is $completes", ({ fields, value, completes }) => {
    const p = plan(fields, value);
    expect([p.completes, p.award !== null, p.celebration !== null, "status" in p.body]).toEqual([completes, completes, completes, completes]);
  });

  it("marks the completion on the local day", () => {
    expect(plan({}, 10).body).toMatchObject({ status: "completed", completion_status: "successful", completed_date: "2026-03-10", current_value: 10 });
  });

  it("gives a manual goal a self-reported award without points", () => {
    const p = plan({ tracking_type: "manual", difficulty: "hard" }, 10);
    expect(p.award).toEqual({
      title: "Tidy the archive — Completed",
      description: 'Self-reported completion of "Tidy the archive".',
      type: "achievement",
      icon: "check",
      category: "Self-Reported",
      user_id: "emp-1",
      related_goal_id: "g1",
      reward_points: 0,
      is_public: true,
      date_earned: now.toISOString(),
    });
    expect([p.celebration, p.toastKey]).toEqual([{ title: "Tidy the archive — Completed", points: 0, difficulty: "hard" }, "goalsPage.goalCompletedSelfReportedToast"]);
  });

  it("awards the owner, or the saver when the goal has none", () => {
    expect([plan({ owner_id: "emp-9" }, 10).award?.user_id, plan({ owner_id: "" }, 10).award?.user_id]).toEqual(["emp-9", "emp-1"]);
  });

  it.each([
    { name: "easy, no template", fields: { difficulty: "easy" }, title: "Goal Achiever", points: 50, difficulty: "easy" },
    { name: "hard, no template", fields: { difficulty: "hard" }, title: "Goal Conqueror", points: 200, difficulty: "hard" },
    { name: "no difficulty", fields: { difficulty: "" }, title: "Goal Champion", points: 100, difficulty: "medium" },
    { name: "own reward amount", fields: { reward_amount: 30 }, title: "Goal Champion", points: 30, difficulty: "medium" },
    { name: "a template's title", fields: { title: "Daily Focus Time for March", reward_amount: 500 }, title: "Deep Focus", points: 3, difficulty: "medium" },
    {
      name: "an award snapshot",
      fields: { title: "Daily Focus Time", reward_amount: 80, award_snapshot: { title: "Studio Star", description: "Shone." } },
      title: "Studio Star",
      points: 80,
      difficulty: "medium",
    },
  ])("an automatic goal with $name celebrates $title with $points", ({ fields, title, points, difficulty }) => {
    const p = plan({ tracking_type: "auto", ...fields }, 10);
    expect([p.celebration, p.award?.reward_points, p.toastKey]).toEqual([{ title, points, difficulty }, points, "goalsPage.goalCompleted"]);
  });

  it("fills a snapshot's missing texts", () => {
    const award = plan({ tracking_type: "auto", award_snapshot: { title: "Studio Star" } }, 10).award;
    expect([award?.description, award?.icon, award?.category]).toEqual(["", "trophy", "Achievement"]);
  });

  it.each([
    [{ reward_amount: 0, difficulty: "hard" }, 200],
    [{ reward_amount: 0, difficulty: "easy" }, 50],
    [{ reward_amount: 0, difficulty: "medium" }, 100],
    [{ reward_amount: 0, difficulty: "weird" }, 100],
    [{ reward_amount: 75, difficulty: "hard" }, 75],
  ])("points of %o are %s", (fields, points) => {
    expect(completionPoints(fields)).toBe(points);
  });
});

describe("progress history", () => {
  it("keeps the entries of the goal as read, drops malformed ones and adds the new one last", () => {
    const theirs = { date: "2026-03-09T10:00:00.000Z", value: 5, note: "Theirs", updated_by: "Georgi Ivanov" };
    const p = plan({ progress_history: [theirs, "junk", null, { value: 3 }, ["date"]] }, 6, "Mine");
    expect(p.body.progress_history).toEqual([theirs, { date: now.toISOString(), value: 6, note: "Mine", updated_by: "Ana Petrova" }]);
  });

  it.each([
    { unit: "hours", note: undefined, text: "Updated progress to 6 hours" },
    { unit: "", note: "", text: "Updated progress to 6 units" },
    { unit: "", note: "   ", text: "Updated progress to 6 units" },
    { unit: "tasks", note: "Shipped two", text: "Shipped two" },
  ])("writes '$text'", ({ unit, note, text }) => {
    const history = plan({ unit }, 6, note).body.progress_history as { note: string }[];
    expect(history.at(-1)?.note).toBe(text);
  });

  it("names the saver, or System without a name", () => {
    const entry = nextHistory([], { date: "d", value: 1, note: "n", updated_by: "" });
    expect(entry).toHaveLength(1);
    const anonymous = planProgressSave({ goal: goal({}), value: 1, me: { id: "x", name: "" }, now, t }).body.progress_history as { updated_by: string }[];
    expect(anonymous[0]?.updated_by).toBe("System");
  });
});
