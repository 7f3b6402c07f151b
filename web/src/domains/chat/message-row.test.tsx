import { fireEvent, render, screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { useRef, useState } from "react";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";

import type { ChatMessage } from "../../api/records/communication";
import "../../test/cleanup";
import { loadTestTranslations } from "../../test/test-i18n";
import { AnchoredMenu } from "./anchored-menu";
import { MentionList, useMentionOptions } from "./mentions";
import { MessageRow, type MessageRowProps } from "./message-row";

vi.setConfig({ testTimeout: 20_000 });

beforeAll(() => loadTestTranslations("en"));

const base: ChatMessage = {
  _id: "m1",
  conversation_id: "c1",
  author_id: "u2",
  author_kind: "employee",
  author_employee_id: "e2",
  author_name: "Ivo Petrov",
  body: "First line\nsecond line",
  created_at: new Date(2026, 2, 4, 9, 5).toISOString(),
};

function row(overrides: Partial<ChatMessage> = {}, props: Partial<MessageRowProps> = {}) {
  const handlers = {
    onStartEdit: vi.fn(),
    onCancelEdit: vi.fn(),
    onSaveEdit: vi.fn(),
    onDelete: vi.fn(),
    onReact: vi.fn(),
  };
  render(
    <MessageRow m={{ ...base, ...overrides }} isOwn={false} showAuthor canModerate={false} myUserId="u1" isEditing={false} editPending={false} {...handlers} {...props} />,
  );
  return handlers;
}

function setPointer(coarse: boolean) {
  vi.stubGlobal("matchMedia", (query: string) => ({ matches: coarse && query === "(pointer: coarse)", media: query, addEventListener() {}, removeEventListener() {} }));
}

afterEach(() => vi.unstubAllGlobals());

describe("MessageRow", () => {
  it("shows the author, the body with its line breaks, the time and the actions button", () => {
    row();
    expect(screen.getByText("Ivo Petrov")).toBeInTheDocument();
    expect(screen.getByText(/First line/).textContent).toBe("First line\nsecond line");
    expect(screen.getByText("09:05")).toBeInTheDocument();
    expect(screen.getByRole("button", { name: "Message actions" })).toBeInTheDocument();
  });

  it("shows a deleted message without reactions, the edited mark or actions", () => {
    row({ deleted_at: "2026-03-04T10:00:00Z", edited_at: "2026-03-04T09:30:00Z", reactions: [{ emoji: "👍", reactor_id: "u1", reactor_name: "Ana" }] });
    expect(screen.getByText("Message deleted")).toBeInTheDocument();
    expect(screen.queryByText("First line", { exact: false })).toBeNull();
    expect(screen.queryByText("(edited)")).toBeNull();
    expect(screen.queryByRole("button", { name: /👍/ })).toBeNull();
    expect(screen.queryByRole("button", { name: "Message actions" })).toBeNull();
  });

  it.each([
    ["a client's message carries the portal tag", { author_kind: "client" }, {}, "Portal", true],
    ["without the author line there is no tag", { author_kind: "client" }, { showAuthor: false }, "Portal", false],
    ["an internal note is headed as such", { type: "internal" }, {}, "Internal", true],
    ["an edited message says so", { edited_at: "2026-03-04T09:30:00Z" }, {}, "(edited)", true],
    ["an unreadable time is left empty", { created_at: "not a time" }, {}, "09:05", false],
  ])("%s", (_name, overrides: Partial<ChatMessage>, props: Partial<MessageRowProps>, text, shown) => {
    row(overrides, props);
    expect(screen.queryByText(text) !== null).toBe(shown);
  });

  it("renders an AI author's markdown and keeps written HTML as text", () => {
    const { container } = render(
      <MessageRow
        m={{ ...base, author_kind: "ai", body: "**Done** <img src=x onerror=alert(1)> [x](javascript:alert(1))" }}
        isOwn={false}
        showAuthor
        canModerate={false}
        myUserId="u1"
        isEditing={false}
        editPending={false}
        onStartEdit={() => {}}
        onCancelEdit={() => {}}
        onSaveEdit={() => {}}
        onDelete={() => {}}
        onReact={() => {}}
      />,
    );
    expect(container.querySelector("strong")?.textContent).toBe("Done");
    expect(container.querySelector("img")).toBeNull();
    expect(container.querySelector("a[href^='javascript']")).toBeNull();
    expect(screen.getByText("AI")).toBeInTheDocument();
  });

  it("lists reactions in the offered order with others last, the user's own pressed", async () => {
    const { onReact } = row({
      reactions: [
        { emoji: "🦄", reactor_id: "u3", reactor_name: "Mila" },
        { emoji: "✅", reactor_id: "u1", reactor_name: "Ana" },
        { emoji: "👍", reactor_id: "u2", reactor_name: "Ivo" },
        { emoji: "✅", reactor_id: "u2", reactor_name: "Ivo" },
      ],
    });
    const chips = screen.getAllByRole("button").filter((b) => b.hasAttribute("aria-pressed"));
    expect(chips.map((c) => c.textContent)).toEqual(["👍1", "✅2", "🦄1"]);
    expect(chips.map((c) => c.getAttribute("aria-pressed"))).toEqual(["false", "true", "false"]);
    expect(chips[1]).toHaveAttribute("title", "Ana, Ivo");
    await userEvent.click(chips[2]!);
    expect(onReact).toHaveBeenCalledWith("🦄");
  });

  it.each([
    ["own message: edit and delete", { isOwn: true }, ["Edit", "Delete"]],
    ["a moderator on another's message: delete", { canModerate: true }, ["Delete"]],
    ["another's message: the emojis alone", {}, []],
  ])("the menu of %s", async (_name, props: Partial<MessageRowProps>, entries) => {
    row({}, props);
    await userEvent.click(screen.getByRole("button", { name: "Message actions" }));
    const menu = screen.getByRole("menu");
    const items = within(menu).getAllByRole("menuitem").map((i) => i.textContent);
    expect(items).toEqual(["👍", "❤️", "😄", "🎉", "👀", "✅", ...entries]);
    expect(within(menu).queryAllByRole("separator")).toHaveLength(entries.length > 0 ? 1 : 0);
  });

  it("calls back and closes the menu on a choice", async () => {
    const handlers = row({}, { isOwn: true });
    await userEvent.click(screen.getByRole("button", { name: "Message actions" }));
    await userEvent.click(screen.getByRole("menuitem", { name: "🎉" }));
    expect(handlers.onReact).toHaveBeenCalledWith("🎉");
    expect(screen.queryByRole("menu")).toBeNull();
    await userEvent.click(screen.getByRole("button", { name: "Message actions" }));
    await userEvent.click(screen.getByRole("menuitem", { name: "Delete" }));
    expect(handlers.onDelete).toHaveBeenCalledTimes(1);
    expect(screen.queryByRole("menu")).toBeNull();
  });

  it("offers no actions when read-only", () => {
    row({}, { isOwn: true, readOnly: true });
    expect(screen.queryByRole("button", { name: "Message actions" })).toBeNull();
  });
});

describe("MessageEditBox in a row", () => {
  const editing = (props: Partial<MessageRowProps> = {}) => row({ body: "Old text" }, { isOwn: true, isEditing: true, ...props });

  it("opens focused with the caret at the end; Enter saves the text as typed", async () => {
    setPointer(false);
    const { onSaveEdit } = editing();
    const box = screen.getByRole("textbox");
    expect(box).toHaveFocus();
    expect((box as HTMLTextAreaElement).selectionStart).toBe("Old text".length);
    expect(screen.queryByRole("button", { name: "Message actions" })).toBeNull();
    await userEvent.type(box, " and more {Enter}");
    expect(onSaveEdit).toHaveBeenCalledWith("Old text and more ");
  });

  it("keeps Shift+Enter, and Enter on a touch screen, as a new line", async () => {
    setPointer(true);
    const { onSaveEdit } = editing();
    const box = screen.getByRole("textbox");
    await userEvent.type(box, "{Enter}x");
    await userEvent.type(box, "{Shift>}{Enter}{/Shift}y");
    expect(onSaveEdit).not.toHaveBeenCalled();
    expect((box as HTMLTextAreaElement).value).toBe("Old text\nx\ny");
  });

  it("cancels on Escape and cannot save a blank text or while a save is pending", async () => {
    setPointer(false);
    const { onCancelEdit, onSaveEdit } = editing();
    const box = screen.getByRole("textbox");
    await userEvent.clear(box);
    await userEvent.type(box, "   {Enter}");
    expect(onSaveEdit).not.toHaveBeenCalled();
    expect(screen.getByRole("button", { name: "Save changes" })).toBeDisabled();
    fireEvent.keyDown(box, { key: "Escape" });
    expect(onCancelEdit).toHaveBeenCalledTimes(1);
  });

  it("disables saving while pending", () => {
    editing({ editPending: true });
    expect(screen.getByRole("button", { name: "Save changes" })).toBeDisabled();
    expect(screen.getByRole("button", { name: "Cancel editing" })).toBeEnabled();
  });
});

describe("AnchoredMenu", () => {
  const rect = (top: number, right: number) => () =>
    ({ top, bottom: top + 30, left: right - 100, right, width: 100, height: 30, x: right - 100, y: top, toJSON: () => ({}) }) as DOMRect;

  function Host({ onClose, top, right }: { onClose: () => void; top: number; right: number }) {
    const [anchor, setAnchor] = useState<HTMLElement | null>(null);
    const place = (el: HTMLButtonElement | null) => {
      if (el) el.getBoundingClientRect = rect(top, right);
      setAnchor(el);
    };
    return (
      <>
        <button type="button" ref={place}>
          anchor
        </button>
        <p>elsewhere</p>
        {anchor ? (
          <AnchoredMenu anchor={anchor} onClose={onClose} width={200} estimatedHeight={100}>
            <button type="button">inside</button>
          </AnchoredMenu>
        ) : null}
      </>
    );
  }

  // The window of the test is 1024 by 768 pixels.
  it.each([
    ["below, right-aligned with the anchor", 100, 500, { top: "134px", left: "300px" }],
    ["above when the room below is short", 700, 500, { top: "596px", left: "300px" }],
    ["kept 8 pixels inside the left edge", 100, 120, { top: "134px", left: "8px" }],
  ])("lies %s", async (_name, top, right, expected) => {
    render(<Host onClose={() => {}} top={top} right={right} />);
    const menu = await screen.findByRole("menu");
    expect({ top: menu.style.top, left: menu.style.left }).toEqual(expected);
    expect(menu).toHaveAttribute("data-scroll-ignore");
  });

  it("closes on a press outside or Escape, not on one inside or on the anchor", async () => {
    const onClose = vi.fn();
    render(<Host onClose={onClose} top={100} right={500} />);
    await screen.findByRole("menu");
    fireEvent.pointerDown(screen.getByRole("button", { name: "inside" }));
    fireEvent.pointerDown(screen.getByRole("button", { name: "anchor" }));
    expect(onClose).not.toHaveBeenCalled();
    fireEvent.pointerDown(screen.getByText("elsewhere"));
    expect(onClose).toHaveBeenCalledTimes(1);
    fireEvent.keyDown(document, { key: "Escape" });
    expect(onClose).toHaveBeenCalledTimes(2);
  });
});

describe("mentions in a composer", () => {
  const candidates = [
    { name: "Anna", handle: "anna" },
    { name: "Andrei", handle: "andrei_b" },
  ];
  function Composer() {
    const [text, setText] = useState("");
    const ref = useRef<HTMLTextAreaElement | null>(null);
    const { options, pick } = useMentionOptions(text, setText, candidates, ref);
    return (
      <div className="relative">
        <MentionList options={options} onPick={pick} />
        <textarea aria-label="composer" ref={ref} value={text} onChange={(e) => setText(e.target.value)} />
      </div>
    );
  }

  it("offers the matching AI employees, and a pick writes the handle and a blank", async () => {
    render(<Composer />);
    const box = screen.getByRole("textbox", { name: "composer" });
    await userEvent.type(box, "Hello @an");
    expect(screen.getAllByRole("option").map((o) => o.textContent)).toEqual(["AIAnna@anna", "AIAndrei@andrei_b"]);
    expect(screen.getAllByRole("option")[0]).toHaveAttribute("aria-selected", "true");
    await userEvent.click(screen.getByRole("button", { name: /Andrei/ }));
    expect(box).toHaveValue("Hello @andrei_b ");
    expect(box).toHaveFocus();
    expect(screen.queryByRole("listbox")).toBeNull();
    await userEvent.type(box, "mail@an");
    expect(screen.queryByRole("listbox")).toBeNull();
  });
});
