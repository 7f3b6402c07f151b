import { act, fireEvent, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { Trash2 } from "lucide-react";
import { useState } from "react";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";

import "../../test/cleanup";
import { loadTestTranslations } from "../../test/test-i18n";
import { ActionsMenu } from "./actions-menu";
import { CollapsibleGroup } from "./collapsible-group";
import { EmptyState } from "./empty-state";
import { LoadingState } from "./loading-state";
import { PlainTextBlocks } from "./plain-text-blocks";
import { StatCard } from "./stat-grid";
import { Tooltip } from "./tooltip";

// Whole interactions through user-event; slow on a loaded machine.
vi.setConfig({ testTimeout: 20_000 });

beforeAll(() => loadTestTranslations("en"));
afterEach(() => vi.useRealTimers());

describe("CollapsibleGroup", () => {
  it("keeps its own state from defaultOpen and reports each toggle", async () => {
    const onOpenChange = vi.fn();
    render(
      <CollapsibleGroup title="Done" count={0} defaultOpen={false} onOpenChange={onOpenChange}>
        <p>Rows</p>
      </CollapsibleGroup>,
    );
    const header = screen.getByRole("button", { name: /Done/ });
    expect(header).toHaveAttribute("aria-expanded", "false");
    expect(screen.getByText("0")).toBeInTheDocument();
    await userEvent.click(header);
    expect(screen.getByText("Rows")).toBeInTheDocument();
    expect(onOpenChange).toHaveBeenLastCalledWith(true);
  });

  it("follows `open` when the page controls it", async () => {
    function Controlled() {
      const [open, setOpen] = useState(true);
      return (
        <>
          <CollapsibleGroup title="Open" open={open} onOpenChange={setOpen}>
            <p>Rows</p>
          </CollapsibleGroup>
          <button type="button" onClick={() => setOpen(true)}>
            Expand all
          </button>
        </>
      );
    }
    render(<Controlled />);
    await userEvent.click(screen.getByRole("button", { name: /^Open/ }));
    expect(screen.queryByText("Rows")).toBeNull();
    await userEvent.click(screen.getByRole("button", { name: "Expand all" }));
    expect(screen.getByText("Rows")).toBeInTheDocument();
  });
});

describe("states and cards", () => {
  it.each([
    [undefined, "Loading…"],
    ["Fetching shifts", "Fetching shifts"],
  ])("LoadingState(%s) says %s", (message, text) => {
    render(<LoadingState message={message} />);
    expect(screen.getByRole("status")).toHaveTextContent(text);
  });

  it("shows no text for an explicitly empty message", () => {
    render(<LoadingState message="" />);
    expect(screen.getByRole("status")).toHaveTextContent("");
  });

  it("runs the empty state's action", async () => {
    const onClick = vi.fn();
    render(<EmptyState title="No tasks" description="Create one" action={{ label: "New task", onClick }} />);
    await userEvent.click(screen.getByRole("button", { name: "New task" }));
    expect(onClick).toHaveBeenCalledTimes(1);
  });

  it.each([
    [{ isPositive: true, value: 12 }, "+12%", "text-productive"],
    [{ isPositive: false, value: -4 }, "-4%", "text-destructive"],
  ])("a trend %o reads %s", (trend, text, colour) => {
    render(<StatCard title="Hours" value="32h" trend={trend} />);
    expect(screen.getByText(text)).toHaveClass(colour);
  });

  it("renders plain text as lists, never as markup", () => {
    const { container } = render(<PlainTextBlocks text={"Plan:\n3. <b>bold</b>\n4. next"} />);
    expect(container.querySelector("ol")).toHaveAttribute("start", "3");
    expect(container.querySelector("b")).toBeNull();
    expect(screen.getByText("<b>bold</b>")).toBeInTheDocument();
  });
});

describe("Tooltip", () => {
  it("shows after its delay while hovered and hides when the pointer leaves", () => {
    vi.useFakeTimers();
    render(
      <Tooltip content="Full name" delay={200}>
        <span>Ana</span>
      </Tooltip>,
    );
    const trigger = screen.getByText("Ana").parentElement!;
    fireEvent.pointerEnter(trigger);
    act(() => vi.advanceTimersByTime(199));
    expect(screen.queryByRole("tooltip")).toBeNull();
    act(() => vi.advanceTimersByTime(1));
    expect(screen.getByRole("tooltip")).toHaveTextContent("Full name");
    expect(trigger).toHaveAccessibleDescription("Full name");
    fireEvent.pointerLeave(trigger);
    expect(screen.queryByRole("tooltip")).toBeNull();
  });

  it("shows on keyboard focus but not on focus by pointer, and hides on scroll", async () => {
    const user = userEvent.setup();
    render(
      <Tooltip content="Delete the row">
        <button type="button">Delete</button>
      </Tooltip>,
    );
    const button = screen.getByRole("button", { name: "Delete" });
    // A pointer press focuses without :focus-visible.
    const matches = vi.spyOn(Element.prototype, "matches").mockReturnValue(false);
    fireEvent.focus(button);
    expect(screen.queryByRole("tooltip")).toBeNull();
    matches.mockRestore();
    await user.tab();
    expect(screen.getByRole("tooltip")).toHaveTextContent("Delete the row");
    fireEvent.scroll(document);
    expect(screen.queryByRole("tooltip")).toBeNull();
  });
});

describe("ActionsMenu", () => {
  it("draws nothing without actions", () => {
    const { container } = render(<ActionsMenu actions={[]} />);
    expect(container).toBeEmptyDOMElement();
  });

  it("keeps its presses from the row and runs an entry", async () => {
    const onRow = vi.fn();
    const onDelete = vi.fn();
    const user = userEvent.setup();
    render(
      <div role="row" onClick={onRow} onPointerDown={onRow}>
        <ActionsMenu actions={[{ label: "Edit", onClick: () => {} }, { label: "Delete", icon: Trash2, onClick: onDelete, variant: "danger" }]} />
      </div>,
    );
    await user.click(screen.getByRole("button", { name: "Actions" }));
    expect(screen.getByRole("menuitem", { name: "Delete" })).toHaveClass("text-destructive");
    await user.click(screen.getByRole("menuitem", { name: "Delete" }));
    expect(onDelete).toHaveBeenCalledTimes(1);
    expect(screen.queryByRole("menu")).toBeNull();
    expect(onRow).not.toHaveBeenCalled();
  });

  it("builds entries given as a function only when it opens, and opens above the button near the window's bottom", async () => {
    const onDelete = vi.fn();
    const build = vi.fn(() => [
      { label: "Edit", onClick: () => {} },
      { label: "Delete", onClick: onDelete },
    ]);
    const user = userEvent.setup();
    render(<ActionsMenu actions={build} />);
    const button = screen.getByRole("button", { name: "Actions" });
    vi.spyOn(button, "getBoundingClientRect").mockImplementation(() => new DOMRect(40, window.innerHeight - 40, 24, 24));
    expect(build).not.toHaveBeenCalled();
    await user.click(button);
    expect(build).toHaveBeenCalled();
    const menu = screen.getByRole("menu");
    expect(parseFloat(menu.style.top)).toBeLessThan(window.innerHeight - 40);
    await user.click(screen.getByRole("menuitem", { name: "Delete" }));
    expect(onDelete).toHaveBeenCalledTimes(1);
  });

  it("stays open on a scroll that leaves its button in place and closes on one that moves it", async () => {
    const user = userEvent.setup();
    render(<ActionsMenu actions={[{ label: "Edit", onClick: () => {} }]} />);
    const button = screen.getByRole("button", { name: "Actions" });
    let top = 100;
    vi.spyOn(button, "getBoundingClientRect").mockImplementation(() => new DOMRect(40, top, 24, 24));
    await user.click(button);
    // The scroll that brought the button into view arrives after the press.
    fireEvent.scroll(document);
    expect(screen.getByRole("menu")).toBeInTheDocument();
    top = 60;
    fireEvent.scroll(document);
    expect(screen.queryByRole("menu")).toBeNull();
  });
});
