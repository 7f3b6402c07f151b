import { describe, expect, it } from "vitest";

import type { ChatMessage } from "../../../api/records/communication";
import { messageRowGuessPx } from "./message-row-size";

const message = (overrides: Partial<ChatMessage> = {}): ChatMessage => ({ _id: "m1", conversation_id: "c1", body: "Message 12", created_at: "2026-03-04T09:05:00Z", ...overrides });
const liked = [{ emoji: "👍", reactor_id: "u2", reactor_name: "Ivo" }];

describe("a message row's first guess", () => {
  // The heights as the list measured them in Chromium at the usual text size.
  it.each<[string, Partial<ChatMessage>, boolean, boolean, number]>([
    ["a short message", {}, false, false, 71],
    ["with its author's line", {}, true, false, 91],
    ["with reactions", { reactions: liked }, false, false, 97],
    ["with the author and reactions", { reactions: liked }, true, false, 117],
    ["opening a day", {}, false, true, 107],
    ["a text of three lines", { body: "x".repeat(251) }, false, false, 111],
    ["a text with its own line breaks", { body: "First line\nsecond line" }, false, false, 91],
    ["a deleted message shows one line and no reactions", { body: "x".repeat(251), deleted_at: "2026-03-04T10:00:00Z", reactions: liked }, false, false, 71],
  ])("%s", (_case, overrides, showAuthor, day, expected) => {
    expect(messageRowGuessPx(message(overrides), showAuthor, day)).toBe(expected);
  });
});
