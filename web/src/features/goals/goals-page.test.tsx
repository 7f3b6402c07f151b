import { screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { MemoryRouter } from "react-router";
import { beforeEach, describe, expect, it } from "vitest";

import { envelope } from "../../api/testing/fake-http";
import { list, serviceTestEnv, signInAs, toastMessages } from "../../test/service-env";
import { GoalsPage } from "./goals-page";

const env = serviceTestEnv();
const { routes, writes } = env;

const ana = { _id: "ana", name: "Ana Petrova", team_id: "t1", department_id: "d1", access_level: 5 };
const theirEntry = { date: "2026-03-09T10:00:00.000Z", value: 4, note: "Georgi's check-in", updated_by: "Georgi Ivanov" };
const guide = { _id: "g1", title: "Write the guide", user_id: "ana", target_value: 5, current_value: 3, unit: "chapters", tracking_type: "manual", status: "in_progress", progress_history: [] };

// The list as it loaded, and the goal as the service holds it now: someone
// else has added an entry since.
function serve(goal: Record<string, unknown>, fresh: Record<string, unknown> = goal) {
  Object.assign(routes, {
    "GET /goals": list([goal]),
    "GET /goals/g1": () => envelope(fresh),
    "PATCH /goals/g1": () => envelope({ ...fresh }),
    "POST /awards": () => envelope({ _id: "a1" }),
  });
}

const renderPage = () =>
  env.render(
    <MemoryRouter initialEntries={["/goals"]}>
      <GoalsPage />
    </MemoryRouter>,
  );

async function openProgress() {
  renderPage();
  await userEvent.click(await screen.findByRole("button", { name: /Write the guide/ }));
  await userEvent.click(await screen.findByRole("button", { name: "Update Progress" }));
  return screen.findByRole("dialog", { name: "Update Progress" });
}

async function saveValue(dialog: HTMLElement, value: string, note = "") {
  const field = within(dialog).getByRole("spinbutton");
  await userEvent.clear(field);
  await userEvent.type(field, value);
  if (note) await userEvent.type(within(dialog).getByRole("textbox"), note);
  await userEvent.click(within(dialog).getByRole("button", { name: "Save Progress" }));
}

beforeEach(() => {
  signInAs(ana);
  routes["GET /employees"] = list([ana]);
});

describe("recording progress on the goals page", () => {
  it("completes a manual goal once: one PATCH built on the goal as read, one award, one celebration", async () => {
    serve(guide, { ...guide, current_value: 4, progress_history: [theirEntry] });
    await saveValue(await openProgress(), "5", "Done");
    await screen.findByText("Click anywhere to dismiss");
    const sent = writes().filter(([route]) => route !== "POST /goals/refresh-progress");
    expect(sent.map(([route]) => route)).toEqual(["PATCH /goals/g1", "POST /awards"]);
    const [, patch] = sent[0] as [string, Record<string, unknown>];
    expect(patch).toMatchObject({ current_value: 5, status: "completed", completion_status: "successful" });
    expect(patch.progress_history).toEqual([theirEntry, expect.objectContaining({ value: 5, note: "Done", updated_by: "Ana Petrova" })]);
    expect(sent[1]?.[1]).toMatchObject({ title: "Write the guide — Completed", related_goal_id: "g1", user_id: "ana", reward_points: 0 });
    expect(toastMessages()).toContain("Goal completed (self-reported)");
    expect(screen.queryByRole("dialog", { name: "Update Progress" })).toBeNull();
  });

  it("sends no completion, award or celebration for a goal the service already holds completed", async () => {
    // The list still shows it open; the fresh read says it was completed meanwhile.
    serve(guide, { ...guide, current_value: 5, status: "completed" });
    await saveValue(await openProgress(), "6");
    await waitFor(() => expect(toastMessages()).toContain("Progress updated"));
    const sent = writes().filter(([route]) => route !== "POST /goals/refresh-progress");
    expect(sent.map(([route]) => route)).toEqual(["PATCH /goals/g1"]);
    expect(sent[0]?.[1]).not.toHaveProperty("status");
    expect(screen.queryByText("Click anywhere to dismiss")).toBeNull();
  });

  it("keeps the dialog with what was typed when the save fails", async () => {
    serve(guide);
    routes["PATCH /goals/g1"] = () => ({ status: 500, body: { message: "down" } });
    const dialog = await openProgress();
    await saveValue(dialog, "4", "Half way");
    await waitFor(() => expect(toastMessages()).toContain("Failed to update progress"));
    expect(within(dialog).getByRole("spinbutton")).toHaveValue(4);
    expect(within(dialog).getByRole("textbox")).toHaveValue("Half way");
    expect(writes().some(([route]) => route === "POST /awards")).toBe(false);
  });

  it("shows the error state of a failed list with a retry, and the empty state of none", async () => {
    routes["GET /goals"] = () => ({ status: 500, body: { message: "down" } });
    renderPage();
    await screen.findByText("The goals could not be loaded.");
    routes["GET /goals"] = list([]);
    await userEvent.click(screen.getByRole("button", { name: "Try Again" }));
    await screen.findByText("No goals yet");
  });
});
