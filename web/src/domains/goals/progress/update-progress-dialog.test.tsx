import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { describe, expect, it, vi } from "vitest";

import { withEnglishStrings } from "../../../test/service-env";
import { buildGoalLookups, toGoalView, type GoalView } from "../goal-view";
import { UpdateProgressDialog } from "./update-progress-dialog";

withEnglishStrings();

const goal = (fields: Partial<GoalView>): GoalView => ({ ...toGoalView({ _id: "g", title: "Read books" }, buildGoalLookups([], [], [])), ...fields });

const NOTICE = "Goal will be completed!";

describe("the progress dialog's preview", () => {
  it.each([
    { name: "996 of 1,000", fields: { target_value: 1000 }, typed: "996", pct: "100%", notice: false },
    { name: "1,000 of 1,000", fields: { target_value: 1000 }, typed: "1000", pct: "100%", notice: true },
    { name: "above the target", fields: { target_value: 10 }, typed: "12", pct: "100%", notice: true },
    { name: "an already completed goal", fields: { target_value: 10, status: "completed" as const }, typed: "12", pct: "100%", notice: false },
    { name: "a target of 0", fields: { target_value: 0 }, typed: "50", pct: "0%", notice: false },
    { name: "a cleared field", fields: { target_value: 10, current_value: 6 }, typed: "", pct: "0%", notice: false },
  ])("$name shows $pct", async ({ fields, typed, pct, notice }) => {
    render(<UpdateProgressDialog goal={goal(fields)} onClose={vi.fn()} onSave={vi.fn()} />);
    const field = screen.getByRole("spinbutton");
    await userEvent.clear(field);
    if (typed) await userEvent.type(field, typed);
    expect(screen.getByText(pct)).toBeInTheDocument();
    expect(screen.queryByText(NOTICE) !== null).toBe(notice);
  });

  it("opens an hours goal rounded to two decimals and hands over the value and note", async () => {
    const onSave = vi.fn();
    render(<UpdateProgressDialog goal={goal({ unit: "hours", current_value: 7.456, target_value: 40 })} onClose={vi.fn()} onSave={onSave} />);
    expect(screen.getByRole("spinbutton")).toHaveValue(7.46);
    await userEvent.type(screen.getByRole("textbox"), "Deep work");
    await userEvent.click(screen.getByRole("button", { name: "Save Progress" }));
    expect(onSave).toHaveBeenCalledWith(7.46, "Deep work");
  });

  it("holds its buttons while the page saves", () => {
    const onSave = vi.fn();
    render(<UpdateProgressDialog goal={goal({ target_value: 5 })} onClose={vi.fn()} onSave={onSave} saving />);
    expect(screen.getByRole("button", { name: "Save Progress" })).toBeDisabled();
  });
});
