import { fireEvent, render, screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import i18n from "i18next";
import { afterAll, beforeAll, describe, expect, it, vi } from "vitest";

import type { Goal } from "../../../api/records/people";
import "../../../test/cleanup";
import { loadTestTranslations } from "../../../test/test-i18n";
import { buildGoalLookups, toGoalView } from "../goal-view";
import { GoalDetailDialog } from "./goal-detail-dialog";

beforeAll(async () => {
  await loadTestTranslations("en");
  vi.useFakeTimers({ toFake: ["Date"] });
  vi.setSystemTime(new Date(2026, 11, 18, 12, 0));
});
afterAll(() => vi.useRealTimers());

const lookups = buildGoalLookups([{ _id: "emp-1", name: "Mira Koleva", team_id: "t1", department_id: "d1" }], [{ _id: "t1", name: "Web" }], [{ _id: "d1", name: "Product" }]);
const goalOf = (raw: Partial<Goal>) =>
  toGoalView(
    { _id: "g1", title: "Ship the checkout", user_id: "emp-1", status: "in_progress", start_date: "2026-12-08", due_date: "2026-12-28", target_value: 10, current_value: 4, ...raw },
    lookups,
  );

function show(raw: Partial<Goal>, canEdit?: boolean) {
  const onClose = vi.fn();
  const onUpdateProgress = vi.fn();
  render(<GoalDetailDialog goal={goalOf(raw)} onClose={onClose} onUpdateProgress={onUpdateProgress} canEdit={canEdit} />);
  return { dialog: screen.getByRole("dialog", { name: raw.title ?? "Ship the checkout" }), onClose, onUpdateProgress };
}

const updateButton = () => screen.queryByRole("button", { name: "Update Progress" });

describe("the goal detail", () => {
  it("starts a manual update for whoever may edit, and offers none otherwise", async () => {
    const user = userEvent.setup();
    const { onUpdateProgress } = show({ tracking_type: "manual" });
    await user.click(updateButton()!);
    expect(onUpdateProgress).toHaveBeenCalledTimes(1);
  });

  it.each<[string, Partial<Goal>, boolean | undefined, boolean, boolean]>([
    // name, goal, canEdit, update button, auto-tracked chip
    ["a manual goal one may not edit", { tracking_type: "manual" }, false, false, false],
    ["an automatic goal", { tracking_type: "auto" }, true, false, true],
    ["a completed manual goal", { tracking_type: "manual", status: "completed" }, true, false, false],
    ["a completed automatic goal", { tracking_type: "auto", status: "completed" }, true, false, false],
    ["a cancelled goal", { status: "cancelled" }, true, false, false],
  ])("%s", (_name, raw, canEdit, hasButton, hasChip) => {
    show(raw, canEdit);
    expect(updateButton() !== null).toBe(hasButton);
    expect(screen.queryByText("Auto-tracked") !== null).toBe(hasChip);
  });

  it("reads a partly failed goal as completed unsuccessfully, in amber, with its time still shown", () => {
    const { dialog } = show({ status: "failed", completion_status: "partial" });
    expect(within(dialog).getByText("Completed unsuccessfully")).toBeInTheDocument();
    expect(screen.getByTestId("goal-status-strip")).toHaveStyle({ backgroundColor: "#C9A765" });
    expect(updateButton()).toBeNull();
    expect(within(dialog).getByText("Time Elapsed")).toBeInTheDocument();
  });

  it.each<[string, Partial<Goal>, string]>([
    ["half its days gone", {}, "50%"],
    ["no start date", { start_date: "" }, "0%"],
    ["past its due date", { start_date: "2026-11-01", due_date: "2026-12-01", status: "overdue" }, "100%"],
  ])("shows the time elapsed with %s", (_name, raw, shown) => {
    const { dialog } = show(raw);
    const box = within(dialog).getByText("Time Elapsed").closest("section")!;
    expect(box).toHaveTextContent(shown);
  });

  it("leaves the time elapsed out of a completed goal and shows when it was completed", () => {
    const { dialog } = show({ status: "completed", completed_date: "2026-12-15" });
    expect(within(dialog).queryByText("Time Elapsed")).toBeNull();
    expect(within(dialog).getByText("Dec 15, 2026")).toBeInTheDocument();
  });

  it("lists the history newest first, an unreadable value as 0", () => {
    const { dialog } = show({
      unit: "tasks",
      progress_history: [
        { date: "2026-12-10T09:00:00", value: 2, note: "Started", updated_by: "Mira Koleva" },
        { date: "2026-12-16T17:30:00", value: "abc" },
        { date: "2026-12-12T23:50:00", value: 4, updatedBy: "Ivo" },
      ],
    });
    const rows = within(within(dialog).getByRole("list", { name: "Progress History" })).getAllByRole("listitem");
    expect(rows.map((row) => row.textContent)).toEqual([
      expect.stringMatching(/^0 tasks \(0%\)Dec 16, 2026 5:30 PM$/),
      expect.stringMatching(/^4 tasks \(40%\)Dec 12, 2026 11:50 PMby Ivo$/),
      expect.stringMatching(/^2 tasks \(20%\)Dec 10, 2026 9:00 AMStartedby Mira Koleva$/),
    ]);
  });

  it("marks the milestone after the last completed one as the current step", () => {
    const { dialog } = show({
      milestones: [
        { _id: "m1", title: "A", is_completed: true, completed_date: "2026-12-09", target_date: "2026-12-10" },
        { _id: "m2", title: "B", target_date: "2026-12-20" },
        { _id: "m3", title: "C" },
      ],
    });
    expect(within(dialog).getByText("Milestones (1/3)")).toBeInTheDocument();
    const cards = within(dialog).getAllByTestId("goal-milestone");
    expect(cards.map((card) => card.querySelector("[data-mark]")?.getAttribute("data-mark"))).toEqual(["done", "current", "upcoming"]);
    expect(cards[0]).toHaveTextContent("Due Dec 10, 2026 · Completed Dec 9, 2026");
    expect(cards[2]).toHaveTextContent("Due --");
  });

  it.each([
    ["high", "High", "#fb923c"],
    // a priority with a text but no colour of its own
    ["urgent", "Urgent", "#9ca3af"],
    ["someday", "someday", "#9ca3af"],
  ])("shows the priority %s as %s with its dot", (priority, label, color) => {
    const { dialog } = show({ priority });
    const chip = within(dialog).getByText(label);
    expect(chip.querySelector("span")).toHaveStyle({ backgroundColor: color });
  });

  it("shows the owner, department and team, and no description as such", () => {
    const { dialog } = show({ description: "" });
    expect(within(dialog).getByText("No description")).toBeInTheDocument();
    expect(within(dialog).getByText("Product / Web")).toBeInTheDocument();
    expect(within(dialog).getAllByText("Mira Koleva").length).toBeGreaterThan(0);
  });

  it("names the type, mode, status and priority in the interface language", async () => {
    await i18n.changeLanguage("bg");
    try {
      const { dialog } = show({ type: "team", tracking_type: "manual", status: "atRisk", priority: "low" });
      for (const chip of ["Екипна", "Ръчна", "В риск", "Нисък"]) expect(within(dialog).getByText(chip)).toBeInTheDocument();
    } finally {
      await i18n.changeLanguage("en");
    }
  });

  it("closes on a click on the backdrop", () => {
    const { onClose } = show({});
    const backdrop = document.querySelector("[data-dialog-backdrop]")!;
    fireEvent.pointerDown(backdrop);
    fireEvent.click(backdrop);
    expect(onClose).toHaveBeenCalledTimes(1);
  });
});

describe("the detail's reward panel", () => {
  // The points shown are those the completion will post: an automatic goal
  // without a reward amount still earns by its difficulty.
  it.each<[string, Partial<Goal>, string]>([
    ["an automatic goal with reward 0, easy", { tracking_type: "auto", reward_amount: 0, difficulty: "easy" }, "Goal Achiever50 ptsEarned upon 100% completion — auto-tracked"],
    ["an automatic goal with reward 0, hard", { tracking_type: "auto", reward_amount: 0, difficulty: "hard" }, "Goal Conqueror200 pts"],
    ["an automatic goal with its reward amount", { tracking_type: "auto", reward_amount: 75 }, "Goal Champion75 pts"],
    ["an automatic goal with a stored award", { tracking_type: "auto", award_snapshot: { title: "Revenue Champion" }, difficulty: "hard" }, "Revenue Champion200 pts"],
    ["a manual goal", { tracking_type: "manual", reward_amount: 75 }, "Completion acknowledgedSelf-reported goal — no reward points"],
  ])("%s", (_name, raw, shown) => {
    show(raw);
    expect(screen.getByTestId("goal-reward")).toHaveTextContent(shown);
  });
});
