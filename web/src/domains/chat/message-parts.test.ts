import i18next from "i18next";
import { beforeAll, describe, expect, it } from "vitest";

import { loadTestTranslations } from "../../test/test-i18n";
import { anchoredMenuPosition, applyMention, conversationDisplayTitle, groupReactions, mentionOptions, mentionQuery, messageMenuHeight } from "./message-parts";

const anna = { name: "Anna", handle: "anna" };
const andrei = { name: "Andrei", handle: "andrei_b" };
const nadia = { name: "Annabel", handle: "nadia" };

describe("mentions", () => {
  it.each([
    ["Hello @an", [anna, andrei, nadia]],
    ["@anna", [anna, nadia]],
    ["@ANDREI_B", [andrei]],
    ["mail@an", []],
    ["Hello @an there", []],
    ["@", [anna, andrei, nadia]],
    ["no mention", []],
  ])("%j offers %j", (text, expected) => {
    expect(mentionOptions(text, [anna, andrei, nadia])).toEqual(expected);
  });

  it("puts the exact handle first, then handles that begin with the query, then names", () => {
    const candidates = [{ name: "Bo", handle: "bob" }, { name: "Bobby", handle: "x" }, { name: "Bob Two", handle: "bo" }];
    expect(mentionOptions("@bo", candidates).map((c) => c.handle)).toEqual(["bo", "bob", "x"]);
  });

  it("replaces the trailing query with the handle and a blank", () => {
    expect(applyMention("Hello @an", "andrei_b")).toBe("Hello @andrei_b ");
    expect(applyMention("@", "anna")).toBe("@anna ");
    expect(mentionQuery("line one\n@Zo")).toBe("zo");
  });
});

describe("reactions", () => {
  it("groups by emoji in the offered order, others last, and marks the user's own", () => {
    const groups = groupReactions(
      [
        { emoji: "🦄", reactor_id: "u3", reactor_name: "Mila" },
        { emoji: "✅", reactor_id: "u1", reactor_name: "Ana" },
        { emoji: "👍", reactor_id: "u2", reactor_name: "Ivo" },
        { emoji: "✅", reactor_id: "u2", reactor_name: "Ivo" },
      ],
      "u1",
    );
    expect(groups).toEqual([
      { emoji: "👍", count: 1, names: "Ivo", mine: false },
      { emoji: "✅", count: 2, names: "Ana, Ivo", mine: true },
      { emoji: "🦄", count: 1, names: "Mila", mine: false },
    ]);
    expect(groupReactions({ odd: 1 }, "u1")).toEqual([]);
  });
});

describe("the message menu", () => {
  const viewport = { width: 1000, height: 800 };
  it.each([
    ["below the anchor, right-aligned", { top: 100, bottom: 120, right: 600 }, { left: 364, top: 124 }],
    ["above when the room below is short", { top: 700, bottom: 720, right: 600 }, { left: 364, top: 700 - messageMenuHeight(2) - 4 }],
    ["kept inside the left edge", { top: 100, bottom: 120, right: 100 }, { left: 8, top: 124 }],
  ])("%s", (_name, anchor, expected) => {
    expect(anchoredMenuPosition(anchor, 236, messageMenuHeight(2), viewport)).toEqual(expected);
  });

  it("is as tall as its emoji row and entries", () => {
    expect([messageMenuHeight(0), messageMenuHeight(1), messageMenuHeight(2)]).toEqual([46, 91, 127]);
  });
});

describe("conversation titles", () => {
  beforeAll(async () => {
    await loadTestTranslations("en");
  });
  it.each([
    [{ kind: "group" as const, client_name: "Acme" }, "Acme — group"],
    [{ kind: "group" as const }, "Group chat"],
    [{ kind: "group" as const, title: "Launch" }, "Launch"],
    [{ kind: "war_room" as const }, "War room"],
    [{ kind: "ai_team" as const }, "Team thread"],
    [{ kind: "client" as const }, ""],
  ])("%j is titled %j", (conversation, title) => {
    expect(conversationDisplayTitle(conversation, "u1", i18next.t)).toBe(title);
  });
});
