// @vitest-environment jsdom
import { describe, expect, it } from "vitest";

import type { ChatMessage, Conversation } from "../../api/records/communication";
import { chatInitials } from "./chat-names";
import {
  backStep,
  mayDeleteConversation,
  mayModerate,
  mayRename,
  messageItems,
  participantRules,
  railPreview,
  readMark,
  relativeTime,
  selectionStep,
  unreadBadge,
} from "./chat-rules";
import { aiDialogList, contactPickerItem, pickerMatches, staffPickerItems, toggleInSet } from "./picker-items";

const NOW = new Date(2026, 11, 17, 12, 0, 0).getTime();
const ago = (ms: number) => new Date(NOW - ms).toISOString();

describe("the rail", () => {
  it.each([
    ["30 s", ago(30_000), { unit: "now" }],
    ["90 s", ago(90_000), { unit: "m", count: 1 }],
    ["23 h 59 m", ago((23 * 60 + 59) * 60_000), { unit: "h", count: 23 }],
    ["3 days", ago(3 * 86_400_000), { unit: "d", count: 3 }],
    ["no date", null, { unit: "none" }],
    ["an unreadable date", "soon", { unit: "none" }],
  ])("shows a last message %s old as %j", (_, at, expected) => {
    expect(relativeTime(at, NOW)).toEqual(expected);
  });

  it.each([
    ["an AI reply's markdown as its words", { kind: "ai", last_message: { author_name: "Orion", body_preview: "Here is the summary. [Open the r" } }, { internal: false, text: "Orion: Here is the summary. Open the r" }],
    ["a team thread's AI reply as its words", { kind: "ai_team", last_message: { author_name: "Vega", body_preview: "**Done**: `checkout` passes" } }, { internal: false, text: "Vega: Done: checkout passes" }],
    ["a person's text as written", { kind: "internal", last_message: { type: "internal", author_name: "Ana", body_preview: "2 * 3 is **six**" } }, { internal: true, text: "Ana: 2 * 3 is **six**" }],
    ["an empty preview after the author", { kind: "client", last_message: { author_name: "Ana" } }, { internal: false, text: "Ana: " }],
    ["no line without a last message", { kind: "ai", last_message: null }, null],
  ])("shows %s", (_, conversation, expected) => {
    expect(railPreview({ _id: "c1", ...conversation } as Conversation)).toEqual(expected);
  });

  it("shows the date for a message 8 days old", () => {
    expect(relativeTime(ago(8 * 86_400_000), NOW).unit).toBe("date");
  });

  it.each([
    [0, null],
    [undefined, null],
    [7, "7"],
    [99, "99"],
    [150, "99+"],
  ])("an unread count of %s shows %s", (count, badge) => {
    expect(unreadBadge(count)).toBe(badge);
  });

  it.each([
    ["Ana Petrova", "AP"],
    ["Harbor Foods Ltd", "HL"],
    ["ana", "A"],
    ["  ", "?"],
    [null, "?"],
    ["Ёлка Иванова", "ЁИ"],
  ])("chatInitials(%j) is %s", (name, initials) => {
    expect(chatInitials(name)).toBe(initials);
  });
});

describe("the history", () => {
  it.each([
    ["", "c1", "push"],
    ["c1", "c2", "replace"],
    ["c1", "c1", "none"],
  ] as const)("selecting %j → %j steps %s", (current, next, step) => {
    expect(selectionStep(current, next)).toBe(step);
  });

  it("steps back after its own push and clears the address otherwise", () => {
    expect(backStep(true)).toBe("history-back");
    expect(backStep(false)).toBe("clear");
  });
});

const msg = (id: string, at: string, author: string, extra: Partial<ChatMessage> = {}): ChatMessage => ({
  _id: id,
  created_at: at,
  author_id: author,
  author_kind: "employee",
  author_employee_id: author === "u-me" ? "me" : `e-${author}`,
  ...extra,
});

describe("the message list", () => {
  it("marks the newest message read, or none without messages", () => {
    expect(readMark("c1", [])).toBe("c1:none");
    expect(readMark("c1", [msg("m1", ago(1), "a"), msg("m2", ago(0), "b")])).toBe("c1:m2");
  });

  it("puts day separators and author lines where the day or the author changes", () => {
    const yesterday = new Date(2026, 11, 16, 9, 0).toISOString();
    const today = new Date(2026, 11, 17, 9, 0).toISOString();
    const older = new Date(2026, 10, 3, 9, 0).toISOString();
    const items = messageItems(
      [
        msg("m0", older, "a"),
        msg("m1", yesterday, "a"),
        msg("m2", yesterday, "a"),
        msg("m3", today, "a"),
        msg("m4", today, "u-me"),
        msg("m5", today, "b"),
        msg("m6", "not a date", "b"),
      ],
      "me",
      new Date(NOW),
    );
    expect(
      items.map((i) =>
        i.type === "day" ? `[${i.label ? i.label.kind : "-"}]` : `${i.key}${i.isOwn ? " own" : ""}${i.showAuthor ? " author" : ""}`,
      ),
    ).toEqual(["[date]", "m0 author", "[yesterday]", "m1 author", "m2", "[today]", "m3 author", "m4 own", "m5 author", "[-]", "m6 author"]);
  });
});

describe("rights in a conversation", () => {
  it.each([
    ["client", 2, true],
    ["group", 1, true],
    ["internal", 2, false],
    ["client", 3, false],
    [null, 1, false],
  ] as const)("in a %s chat a user of level %i moderates: %s", (kind, level, expected) => {
    expect(mayModerate(kind, level)).toBe(expected);
  });

  it.each([
    ["client", false, true],
    ["group", true, true],
    ["internal", true, true],
    ["dm", true, false],
    ["war_room", false, false],
    ["ai_team", false, false],
    ["ai", true, true],
  ] as const)("a %s chat: delete %s, rename %s", (kind, del, rename) => {
    expect(mayDeleteConversation(kind)).toBe(del);
    expect(mayRename(kind, true)).toBe(rename);
    expect(mayRename(kind, false)).toBe(false);
  });

  it.each([
    ["group", { staffEditable: true, contactsShown: true, contactsEditable: true, leave: true, teamNote: false }],
    ["internal", { staffEditable: true, contactsShown: false, contactsEditable: false, leave: true, teamNote: false }],
    ["client", { staffEditable: false, contactsShown: true, contactsEditable: false, leave: false, teamNote: false }],
    ["dm", { staffEditable: false, contactsShown: false, contactsEditable: false, leave: false, teamNote: false }],
    ["war_room", { staffEditable: false, contactsShown: false, contactsEditable: false, leave: false, teamNote: false }],
    ["ai_team", { staffEditable: false, contactsShown: false, contactsEditable: false, leave: false, teamNote: true }],
  ])("the participants of a %s chat", (kind, rules) => {
    expect(participantRules(kind)).toEqual(rules);
  });
});

describe("picker items", () => {
  const staff = [
    { id: "me", name: "Me Myself", email: "me@x" },
    { id: "e1", name: "Ana Petrova", email: "ana@corvane.example" },
    { _id: "e2", name: "Old Hand", email: "old@x", status: { is_active: false } },
    { id: "e3", name: "Boris", status: { is_active: true } },
  ];

  it("never offers the signed-in employee nor inactive ones", () => {
    expect(staffPickerItems(staff, "me")).toEqual([
      { id: "e1", name: "Ana Petrova", sub: "ana@corvane.example", tone: "staff" },
      { id: "e3", name: "Boris", tone: "staff" },
    ]);
  });

  it("matches the e-mail under a name as well as the name", () => {
    const [ana] = staffPickerItems(staff, "me");
    expect(pickerMatches(ana!, " CORVANE ")).toBe(true);
    expect(pickerMatches(ana!, "petr")).toBe(true);
    expect(pickerMatches(ana!, "boris")).toBe(false);
  });

  it.each([
    [{ id: "c1", first_name: "Mia", last_name: "Stone", title: "Buyer", email: "m@x" }, "Mia Stone", "Buyer"],
    [{ id: "c2", name: "Front desk", email: "desk@x" }, "Front desk", "desk@x"],
    [{ id: "c3", email: "only@x" }, "only@x", "only@x"],
    [{ id: "c4" }, "Contact", undefined],
  ])("a contact reads %s", (contact, name, sub) => {
    const item = contactPickerItem(contact, "Contact");
    expect([item.name, item.sub, item.tone]).toEqual([name, sub, "contact"]);
  });

  it("toggles ids in a set", () => {
    expect([...toggleInSet(new Set(["a"]), "b")]).toEqual(["a", "b"]);
    expect([...toggleInSet(new Set(["a", "b"]), "a")]).toEqual(["b"]);
  });
});

describe("the AI dialog's list", () => {
  const people = [
    { id: "me", name: "Me", team_id: "t1", reports_to: "boss" },
    { id: "boss", name: "Boss" },
    { id: "a1", kind: "ai", name: "Zed", job_title: "Product Designer", team_id: "t1", ai: { handle: "zed" } },
    { id: "a2", kind: "ai", name: "Ana", team_id: "t9", reports_to: "me", ai: { handle: "ana-2" } },
    { id: "a3", kind: "ai", name: "Cleo", team_id: "t9", reports_to: "boss", ai: { handle: "cleo" } },
    { id: "a4", kind: "ai", name: "Gone", team_id: "t1", status: { is_active: false } },
  ];

  it.each([
    ["a holder of the AI rights sees every active one, by name", true, "", ["Ana", "Cleo", "Zed"]],
    ["a team member sees his team's and those who report to him", false, "", ["Ana", "Zed"]],
    ["the search matches the job title", true, "designer", ["Zed"]],
    ["the search matches the handle", true, "ANA-", ["Ana"]],
  ])("%s", (_, mayViewAll, search, names) => {
    expect(aiDialogList(people, { employeeId: "me", mayViewAll }, search, "en").map((e) => e.name)).toEqual(names);
  });
});
