import { describe, expect, it } from "vitest";

import { audienceCounts, isOwnNote, noteExportRows, notesOf, notesOfAudience, type Note } from "./project-notes";

const notes: Note[] = [
  { _id: "3", content: "c", created_at: "2026-03-03T10:00:00Z", is_customer_visible: true, author_name: "Ann" },
  { _id: "1", content: "a", created_at: "2026-03-01T10:00:00Z", is_customer_visible: false, author_name: "Bo" },
  { _id: "2", content: "b", created_at: "2026-03-02T10:00:00Z", author_name: "Cy" },
  { _id: "4", content: "d", created_at: "2026-02-01T10:00:00Z", is_customer_visible: true, author_name: "Dee" },
];

describe("audiences", () => {
  it("shows each audience oldest first and counts both", () => {
    expect(notesOfAudience(notes, "internal").map((n) => n._id)).toEqual(["1", "2"]);
    expect(notesOfAudience(notes, "client").map((n) => n._id)).toEqual(["4", "3"]);
    expect(audienceCounts(notes)).toEqual({ internal: 2, client: 2 });
  });

  it("reads a reply that is no list as no notes", () => {
    expect(notesOf({ data: [] })).toEqual([]);
    expect(notesOf([null, notes[0]])).toEqual([notes[0]]);
  });

  it("exports every note of both audiences, oldest first", () => {
    const rows = noteExportRows(notes, (a) => (a === "client" ? "Client-visible" : "Internal"));
    expect(rows.map((r) => [r.audience, r.author_name, r.content])).toEqual([
      ["Client-visible", "Dee", "d"],
      ["Internal", "Bo", "a"],
      ["Internal", "Cy", "b"],
      ["Client-visible", "Ann", "c"],
    ]);
  });
});

describe("isOwnNote", () => {
  it.each<[string, Partial<Note>, string | null, boolean]>([
    ["the same name", { author_name: "Ann Lee", author_type: "internal" }, "Ann Lee", true],
    ["another case", { author_name: "ann lee", author_type: "internal" }, "Ann Lee", true],
    ["a role in parentheses at the end", { author_name: "Ann Lee (Manager) ", author_type: "internal" }, "ann lee", true],
    ["the user's name with a role", { author_name: "Ann Lee", author_type: "internal" }, "Ann Lee (Lead)", true],
    ["parentheses in the middle", { author_name: "Ann (QA) Lee", author_type: "internal" }, "Ann Lee", false],
    ["a client with the same name", { author_name: "Ann Lee", author_type: "client" }, "Ann Lee", false],
    ["no author type", { author_name: "Ann Lee" }, "Ann Lee", false],
    ["a user without a name", { author_name: "", author_type: "internal" }, null, false],
    ["another person", { author_name: "Bo Kim", author_type: "internal" }, "Ann Lee", false],
  ])("%s", (_name, note, user, own) => {
    expect(isOwnNote(note as Note, user)).toBe(own);
  });
});
