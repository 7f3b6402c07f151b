import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { useState } from "react";
import { MemoryRouter } from "react-router";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";

import "../../test/cleanup";
import { loadTestTranslations } from "../../test/test-i18n";
import { AppBarContent, AppBarTargetContext } from "./app-bar";
import { ToggleSwitch } from "./toggle-switch";
import {
  applyToggleOrder,
  hasSeenToggleReorderHint,
  markToggleReorderHintSeen,
  moveItem,
  resetToggleReorderHint,
  TOGGLE_ORDER_KEY,
} from "./toggle-order";
import { hasEarlierEntry } from "./use-back-navigation";
import { useToggleOrder } from "./use-toggle-order";
import { ViewToggle, type ViewToggleOption } from "./view-toggle";

// Whole interactions through user-event; slow on a loaded machine.
vi.setConfig({ testTimeout: 20_000 });

beforeAll(() => loadTestTranslations("en"));
afterEach(() => localStorage.clear());

describe("remembered toggle orders", () => {
  it.each([
    { stored: { g: ["board", "list"] }, out: ["board", "list", "timeline"] },
    { stored: { g: ["gone", "timeline", 7, "list", "timeline"] }, out: ["timeline", "list", "board"] },
    { stored: { other: ["board"] }, out: ["list", "board", "timeline"] },
    { stored: { g: "board" }, out: ["list", "board", "timeline"] },
    { stored: ["board"], out: ["list", "board", "timeline"] },
    { stored: "{not json", out: ["list", "board", "timeline"] },
  ])("stored $stored gives $out", ({ stored, out }) => {
    localStorage.setItem(TOGGLE_ORDER_KEY, typeof stored === "string" ? stored : JSON.stringify(stored));
    expect(applyToggleOrder("g", ["list", "board", "timeline"])).toEqual(out);
  });

  it.each([
    [["a", "b", "c"], "a", 2, ["b", "c", "a"]],
    [["a", "b", "c"], "c", -4, ["c", "a", "b"]],
    [["a", "b", "c"], "b", 9, ["a", "c", "b"]],
    [["a", "b", "c"], "b", 1, ["a", "b", "c"]],
    [["a", "b", "c"], "z", 0, ["a", "b", "c"]],
  ])("moveItem(%j, %s, %s) is %j", (list, item, index, out) => {
    expect(moveItem(list, item, index)).toEqual(out);
  });

  it("keeps the reorder hint flag", () => {
    expect(hasSeenToggleReorderHint()).toBe(false);
    markToggleReorderHintSeen();
    expect(hasSeenToggleReorderHint()).toBe(true);
    resetToggleReorderHint();
    expect(hasSeenToggleReorderHint()).toBe(false);
  });

  it.each([
    [{ idx: 2 }, true],
    [{ idx: 0 }, false],
    [null, false],
    [{ usr: null }, false],
  ])("history state %j has an earlier entry: %s", (state, expected) => {
    expect(hasEarlierEntry(state)).toBe(expected);
  });
});

const OPTIONS: ViewToggleOption[] = [
  { id: "list", label: "List" },
  { id: "board", label: "Board", badge: 3 },
  { id: "timeline", label: "Timeline" },
];

function Toggle({ onChange = () => {} }: { onChange?: (id: string) => void }) {
  const { order, setOrder } = useToggleOrder("tasks", ["list", "board", "timeline"]);
  const [value, setValue] = useState("list");
  return (
    <ViewToggle
      groupId="tasks"
      ariaLabel="View"
      value={value}
      onChange={(id) => {
        setValue(id);
        onChange(id);
      }}
      options={OPTIONS}
      order={order}
      onOrderChange={setOrder}
    />
  );
}

// Each option 100 px wide, side by side from x = 0 in their current order.
function layOut() {
  screen.getAllByRole("radio").forEach((el) => {
    el.getBoundingClientRect = () => {
      const i = Array.from(el.parentElement!.children).indexOf(el);
      return { left: i * 100, right: i * 100 + 100, top: 0, bottom: 30, width: 100, height: 30, x: i * 100, y: 0, toJSON: () => ({}) };
    };
  });
}

const names = () => screen.getAllByRole("radio").map((r) => r.textContent);

describe("ViewToggle", () => {
  it("shows the remembered order and chooses by click and keyboard", async () => {
    localStorage.setItem(TOGGLE_ORDER_KEY, JSON.stringify({ tasks: ["board", "list"] }));
    const user = userEvent.setup();
    render(<Toggle />);
    expect(names()).toEqual(["Board3", "List", "Timeline"]);
    await user.click(screen.getByRole("radio", { name: "Timeline" }));
    expect(screen.getByRole("radio", { name: "Timeline" })).toHaveAttribute("aria-checked", "true");
    screen.getByRole("radio", { name: /Board/ }).focus();
    await user.keyboard(" ");
    expect(screen.getByRole("radio", { name: /Board/ })).toHaveAttribute("aria-checked", "true");
  });

  it.each([
    { moved: 4, chosen: true },
    { moved: 5, chosen: false },
  ])("a press that moves $moved px chooses: $chosen", async ({ moved, chosen }) => {
    const onChange = vi.fn();
    const user = userEvent.setup();
    render(<Toggle onChange={onChange} />);
    layOut();
    const board = screen.getByRole("radio", { name: /Board/ });
    await user.pointer([
      { keys: "[MouseLeft>]", target: board, coords: { clientX: 150 } },
      { target: board, coords: { clientX: 150 + moved } },
      { keys: "[/MouseLeft]", target: board, coords: { clientX: 150 + moved } },
    ]);
    expect(onChange).toHaveBeenCalledTimes(chosen ? 1 : 0);
    if (!chosen) {
      await user.click(screen.getByRole("radio", { name: "List" }));
      expect(onChange).toHaveBeenCalledWith("list");
    }
  });

  it("drags the first option over the third and saves once per change", async () => {
    const setItem = vi.spyOn(Storage.prototype, "setItem");
    const user = userEvent.setup();
    render(<Toggle />);
    layOut();
    const list = screen.getByRole("radio", { name: "List" });
    await user.pointer([
      { keys: "[MouseLeft>]", target: list, coords: { clientX: 50 } },
      { target: list, coords: { clientX: 60 } },
      { target: list, coords: { clientX: 150 } },
      { target: list, coords: { clientX: 160 } },
    ]);
    expect(names()).toEqual(["Board3", "List", "Timeline"]);
    await user.pointer([{ target: list, coords: { clientX: 250 } }, { keys: "[/MouseLeft]", target: list, coords: { clientX: 250 } }]);
    expect(names()).toEqual(["Board3", "Timeline", "List"]);
    const writes = setItem.mock.calls.filter(([key]) => key === TOGGLE_ORDER_KEY).map(([, v]) => JSON.parse(v).tasks);
    expect(writes).toEqual([
      ["board", "list", "timeline"],
      ["board", "timeline", "list"],
    ]);
    expect(list).toHaveAttribute("aria-checked", "true");
    setItem.mockRestore();
  });

  it("writes a fresh entry over an unreadable one on the next reorder", async () => {
    localStorage.setItem(TOGGLE_ORDER_KEY, "{not json");
    const user = userEvent.setup();
    render(<Toggle />);
    screen.getByRole("radio", { name: "List" }).focus();
    await user.keyboard("{Alt>}{ArrowRight}{/Alt}");
    expect(names()).toEqual(["Board3", "List", "Timeline"]);
    expect(JSON.parse(localStorage.getItem(TOGGLE_ORDER_KEY)!)).toEqual({ tasks: ["board", "list", "timeline"] });
  });
});

describe("ToggleSwitch and AppBarContent", () => {
  it("is a named switch that reports presses unless disabled", async () => {
    const onToggle = vi.fn();
    const { rerender } = render(<ToggleSwitch checked={false} onToggle={onToggle} label="Track all day" />);
    const sw = screen.getByRole("switch", { name: "Track all day" });
    expect(sw).toHaveAttribute("aria-checked", "false");
    await userEvent.click(sw);
    expect(onToggle).toHaveBeenCalledTimes(1);
    rerender(<ToggleSwitch checked onToggle={onToggle} label="Track all day" disabled />);
    await userEvent.click(sw);
    expect(onToggle).toHaveBeenCalledTimes(1);
  });

  it("draws nothing without a target and fills a target when a layout gives one", async () => {
    const { rerender } = render(
      <MemoryRouter>
        <AppBarContent title="Notebook" onBack={() => {}} />
      </MemoryRouter>,
    );
    expect(screen.queryByText("Notebook")).toBeNull();

    const target = document.createElement("div");
    document.body.appendChild(target);
    const onBack = vi.fn();
    rerender(
      <MemoryRouter>
        <AppBarTargetContext.Provider value={target}>
          <AppBarContent title="Notebook" onBack={onBack} actions={<button type="button">Share</button>} />
        </AppBarTargetContext.Provider>
      </MemoryRouter>,
    );
    expect(target).toHaveTextContent("Notebook");
    await userEvent.click(screen.getByRole("button", { name: "Back" }));
    expect(onBack).toHaveBeenCalledTimes(1);
    target.remove();
  });
});
