import { act, render, screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import i18next from "i18next";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";

import "../../../test/cleanup";
import type { WorkStatus } from "../../../api/records/work";
import { DEFAULT_PROPOSAL_STATUSES } from "../../../domains/projects/proposal-pipeline";
import { loadTestTranslations } from "../../../test/test-i18n";
import { ColorPicker } from "../../../ui/pickers/color-picker";
import { StatusListEditor } from "./status-list-editor";
import { StatusManagerDialog } from "./status-manager-dialog";

vi.setConfig({ testTimeout: 20_000 });
beforeAll(() => loadTestTranslations("en"));
afterEach(() => {
  vi.useRealTimers();
  localStorage.clear();
  return i18next.changeLanguage("en");
});

const NOT_STARTED: WorkStatus = { _id: "s-open", name: "Not Started", color: "#8A8A82", order: 0, is_system: true, category: "not_started" };
const IN_PROGRESS: WorkStatus = { _id: "s-doing", name: "In Progress", color: "#6F8FB0", order: 1, is_system: true, category: "in_progress" };
const REVIEW: WorkStatus = { _id: "c-review", name: "Review", color: "#C9A765", order: 2, category: "in_progress" };
const QA: WorkStatus = { _id: "c-qa", name: "QA", color: "#8B6FAE", order: 3, category: "in_progress" };
const COMPLETED: WorkStatus = { _id: "s-done", name: "Completed", color: "#6B9A6E", order: 4, is_system: true, category: "completed" };
const TASK_STATUSES = [NOT_STARTED, IN_PROGRESS, REVIEW, QA, COMPLETED];
const CATEGORIES = ["not_started", "in_progress", "on_hold", "completed", "cancelled"];

const row = (name: string) => screen.getByRole("row", { name: new RegExp(name) });
const idsAndOrders = (list: WorkStatus[]) => list.map((s) => [s._id ?? s.id, s.order]);

function renderEditor(props: Partial<Parameters<typeof StatusListEditor>[0]> = {}) {
  const onUpdate = vi.fn<(list: WorkStatus[]) => void>();
  render(<StatusListEditor statuses={TASK_STATUSES} categories={CATEGORIES} showCategory={false} entityKind="task" onUpdate={onUpdate} {...props} />);
  return onUpdate;
}

describe("ColorPicker", () => {
  it.each<[string, string | undefined, string]>([
    ["a palette colour in lower case", "#6b9a6e", "Sage"],
    ["a colour nearer to sage than to any other", "#70a070", "Sage"],
    ["a colour near terracotta", "#b06050", "Terracotta"],
    ["an empty value", "", "Sage"],
    ["an unreadable value", "not a colour", "Sage"],
    ["no value", undefined, "Sage"],
  ])("%s selects one swatch: %s", (_name, value, selected) => {
    render(<ColorPicker value={value} onChange={() => undefined} />);
    const group = screen.getByRole("radiogroup", { name: "Color" });
    const checked = within(group).getAllByRole("radio").filter((r) => r.getAttribute("aria-checked") === "true");
    expect(checked.map((r) => r.getAttribute("aria-label"))).toEqual([selected]);
  });

  it("offers the eight palette colours in order and hands out the palette's hex", async () => {
    const onChange = vi.fn();
    render(<ColorPicker value="#6B9A6E" onChange={onChange} />);
    expect(screen.getAllByRole("radio").map((r) => r.getAttribute("aria-label"))).toEqual([
      "Sage", "Teal", "Dusty", "Plum", "Rose", "Amber", "Terracotta", "Slate",
    ]);
    await userEvent.click(screen.getByRole("radio", { name: "Plum" }));
    expect(onChange).toHaveBeenCalledWith("#8B6FAE");
  });

  it("chooses nothing while disabled", async () => {
    const onChange = vi.fn();
    render(<ColorPicker value="#6B9A6E" onChange={onChange} disabled />);
    for (const radio of screen.getAllByRole("radio")) expect(radio).toBeDisabled();
    await userEvent.click(screen.getByRole("radio", { name: "Teal" }));
    expect(onChange).not.toHaveBeenCalled();
  });
});

describe("StatusListEditor reports", () => {
  it("adds a status at the end with the next order, a new id and the first category", async () => {
    vi.useFakeTimers({ toFake: ["Date"], now: new Date("2026-03-10T09:30:00Z") });
    const onUpdate = renderEditor();
    await userEvent.click(screen.getByRole("button", { name: "Add Status" }));
    expect(screen.queryByRole("button", { name: "Add Status" })).toBeNull();
    const input = screen.getByPlaceholderText("Status name...");
    expect(input).toHaveFocus();
    // Pasted into the focused field: typed key by key, each key drew the
    // table again, for a trim that one change shows as well.
    await userEvent.paste("  Blocked  ");
    await userEvent.click(screen.getByRole("radio", { name: "Terracotta" }));
    await userEvent.click(screen.getByRole("button", { name: "Save" }));
    expect(onUpdate).toHaveBeenCalledTimes(1);
    const list = onUpdate.mock.calls[0]![0];
    expect(list.slice(0, 5)).toEqual(TASK_STATUSES);
    expect(list[5]).toEqual({
      id: `custom-${Date.parse("2026-03-10T09:30:00Z")}`,
      name: "Blocked",
      color: "#B56B5B",
      category: "not_started",
      order: 5,
      is_closed: false,
      is_system: false,
      is_default: false,
      icon: "circle",
      description: "",
      created_at: "2026-03-10T09:30:00.000Z",
      updated_at: "2026-03-10T09:30:00.000Z",
      tenant_id: "t1",
    });
    // The table draws only what it is given: the new row waits for the page's list.
    expect(screen.queryByText("Blocked")).toBeNull();
    expect(screen.getByRole("button", { name: "Add Status" })).toBeInTheDocument();
  });

  it("renames with Enter, trimmed, and stamps the change", async () => {
    const onUpdate = renderEditor();
    await userEvent.click(within(row("Review")).getByRole("button", { name: "Edit" }));
    const input = screen.getByPlaceholderText("Status name...");
    await userEvent.clear(input);
    await userEvent.type(input, " In review {Enter}");
    const list = onUpdate.mock.calls[0]![0];
    expect(list[2]).toMatchObject({ _id: "c-review", name: "In review", color: "#C9A765", order: 2 });
    expect(typeof list[2]?.updated_at).toBe("string");
    expect(list.filter((_, i) => i !== 2)).toEqual(TASK_STATUSES.filter((_, i) => i !== 2));
  });

  it("recolours a status", async () => {
    const onUpdate = renderEditor();
    await userEvent.click(within(row("QA")).getByRole("button", { name: "Edit" }));
    expect(screen.getByRole("radio", { name: "Plum" })).toHaveAttribute("aria-checked", "true");
    await userEvent.click(screen.getByRole("radio", { name: "Teal" }));
    await userEvent.click(screen.getByRole("button", { name: "Save" }));
    expect(onUpdate.mock.calls[0]![0][3]).toMatchObject({ _id: "c-qa", name: "QA", color: "#5AA29A" });
  });

  it.each<[string, string, "Move up" | "Move down", [string, number][]]>([
    ["down within its gap", "Review", "Move down", [["s-open", 0], ["s-doing", 1], ["c-qa", 2], ["c-review", 3], ["s-done", 4]]],
    ["up past a system status", "Review", "Move up", [["s-open", 0], ["c-review", 1], ["s-doing", 2], ["c-qa", 3], ["s-done", 4]]],
    ["down past a system status", "QA", "Move down", [["s-open", 0], ["s-doing", 1], ["c-review", 2], ["s-done", 3], ["c-qa", 4]]],
  ])("moves a custom status %s and numbers the list by position", async (_name, status, arrow, expected) => {
    const onUpdate = renderEditor();
    await userEvent.click(within(row(status)).getByRole("button", { name: arrow }));
    expect(idsAndOrders(onUpdate.mock.calls[0]![0])).toEqual(expected);
  });

  it("deletes a custom status at once", async () => {
    const onUpdate = renderEditor();
    await userEvent.click(within(row("Review")).getByRole("button", { name: "Delete" }));
    expect(onUpdate.mock.calls[0]![0].map((s) => s._id)).toEqual(["s-open", "s-doing", "c-qa", "s-done"]);
  });

  it("keeps system statuses fixed and arrows off where no move is possible", () => {
    renderEditor({ statuses: [REVIEW, NOT_STARTED, QA] });
    const system = within(row("Not Started"));
    expect(system.getByRole("button", { name: "System statuses cannot be edited" })).toBeDisabled();
    expect(system.getByRole("button", { name: "System statuses cannot be deleted" })).toBeDisabled();
    expect(within(row("Review")).getByRole("button", { name: "Move up" })).toBeDisabled();
    expect(within(row("Review")).getByRole("button", { name: "Move down" })).toBeEnabled();
    expect(within(row("QA")).getByRole("button", { name: "Move down" })).toBeDisabled();
  });

  it("never saves a blank name", async () => {
    const onUpdate = renderEditor();
    await userEvent.click(screen.getByRole("button", { name: "Add Status" }));
    await userEvent.type(screen.getByPlaceholderText("Status name..."), "   {Enter}");
    expect(screen.getByRole("button", { name: "Save" })).toBeDisabled();
    expect(onUpdate).not.toHaveBeenCalled();
  });

  it("Escape cancels the form without a report", async () => {
    const onUpdate = renderEditor();
    await userEvent.click(within(row("QA")).getByRole("button", { name: "Edit" }));
    await userEvent.type(screen.getByPlaceholderText("Status name..."), "x{Escape}");
    expect(screen.queryByPlaceholderText("Status name...")).toBeNull();
    expect(onUpdate).not.toHaveBeenCalled();
  });

  it("a proposal status carries its client-action flag", async () => {
    const onUpdate = vi.fn<(list: WorkStatus[]) => void>();
    const review = { ...REVIEW, category: "proposal" };
    render(<StatusListEditor statuses={[review]} categories={["production", "proposal"]} fixedCategory="proposal" entityKind="project" onUpdate={onUpdate} />);
    expect(within(row("Review")).getByText("Your Team")).toBeInTheDocument();
    await userEvent.click(within(row("Review")).getByRole("button", { name: "Edit" }));
    await userEvent.click(screen.getByRole("checkbox", { name: "Requires Client Action" }));
    await userEvent.click(screen.getByRole("button", { name: "Save" }));
    expect(onUpdate.mock.calls[0]![0][0]).toMatchObject({ name: "Review", category: "proposal", requires_client_action: true });
  });

  it("an empty table says so", () => {
    renderEditor({ statuses: [] });
    expect(screen.getByText("No statuses yet.")).toBeInTheDocument();
  });

  it("offers no change at all while disabled", () => {
    renderEditor({ disabled: true });
    expect(screen.getByRole("button", { name: "Add Status" })).toBeDisabled();
    for (const name of ["Edit", "Delete", "Move up", "Move down"]) {
      for (const button of within(row("Review")).getAllByRole("button", { name })) expect(button).toBeDisabled();
    }
  });
});

function dialogProps(onUpdate: (kind: string, list: WorkStatus[]) => void | Promise<unknown>) {
  return {
    open: true,
    onClose: () => undefined,
    productionStatuses: [{ ...NOT_STARTED, category: "production" }, { ...COMPLETED, category: "production" }],
    proposalStatuses: DEFAULT_PROPOSAL_STATUSES,
    taskStatuses: TASK_STATUSES,
    milestoneStatuses: [NOT_STARTED, COMPLETED],
    subtaskStatuses: [],
    onUpdate,
  };
}

describe("StatusManagerDialog", () => {
  it("counts each kind on its tab and starts on the production statuses", () => {
    render(<StatusManagerDialog {...dialogProps(() => undefined)} />);
    const dialog = screen.getByRole("dialog", { name: "Manage Statuses" });
    expect(within(dialog).getAllByRole("tab").map((tab) => tab.textContent)).toEqual(["Project10", "Milestone2", "Task5", "Subtask0"]);
    expect(within(dialog).getByRole("radio", { name: "Production (2)" })).toHaveAttribute("aria-checked", "true");
    expect(within(dialog).getByRole("button", { name: "Add Status" })).toBeInTheDocument();
  });

  it("shows the proposal statuses locked, with who acts on each", async () => {
    const onUpdate = vi.fn();
    render(<StatusManagerDialog {...dialogProps(onUpdate)} />);
    await userEvent.click(screen.getByRole("radio", { name: "Proposal (8)" }));
    expect(screen.getByText("Proposal flow is locked")).toBeInTheDocument();
    expect(screen.getAllByRole("row")).toHaveLength(9);
    expect(screen.queryByRole("button", { name: /Add Status|Edit|Delete|Move/ })).toBeNull();
    expect(screen.getAllByText("Your Team")).toHaveLength(8);
  });

  it("reports each tab's changes under its kind", async () => {
    const onUpdate = vi.fn();
    render(<StatusManagerDialog {...dialogProps(onUpdate)} />);
    await userEvent.click(screen.getByRole("tab", { name: /Task/ }));
    await userEvent.click(within(row("QA")).getByRole("button", { name: "Delete" }));
    expect(onUpdate.mock.calls.map(([kind, list]) => [kind, (list as WorkStatus[]).length])).toEqual([["task", 4]]);
  });

  it("holds a kind's table while its report's requests are out, and frees it once they settle", async () => {
    let settle: () => void = () => undefined;
    const onUpdate = vi.fn(() => new Promise<void>((resolve) => (settle = resolve)));
    render(<StatusManagerDialog {...dialogProps(onUpdate)} />);
    await userEvent.click(screen.getByRole("tab", { name: /Task/ }));
    await userEvent.click(within(row("QA")).getByRole("button", { name: "Delete" }));
    expect(screen.getByRole("button", { name: "Add Status" })).toBeDisabled();
    expect(within(row("Review")).getByRole("button", { name: "Delete" })).toBeDisabled();
    // Another kind is not held.
    await userEvent.click(screen.getByRole("tab", { name: /Milestone/ }));
    expect(screen.getByRole("button", { name: "Add Status" })).toBeEnabled();
    await userEvent.click(screen.getByRole("tab", { name: /Task/ }));
    await act(async () => settle());
    expect(screen.getByRole("button", { name: "Add Status" })).toBeEnabled();
    expect(onUpdate).toHaveBeenCalledTimes(1);
  });

  it("opens on the category first in the saved toggle order", () => {
    localStorage.setItem("corvane_toggle_order", JSON.stringify({ "statusManager.projectView": ["proposal", "production"] }));
    render(<StatusManagerDialog {...dialogProps(() => undefined)} />);
    expect(screen.getByRole("radio", { name: "Proposal (8)" })).toHaveAttribute("aria-checked", "true");
    expect(screen.getByText("Proposal flow is locked")).toBeInTheDocument();
  });
});
