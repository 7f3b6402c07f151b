import { describe, expect, it } from "vitest";

import { lastPathSegment } from "./project-files";

describe("lastPathSegment", () => {
  it.each([
    ["report.pdf", "report.pdf"],
    ["../../etc/passwd", "passwd"],
    ["C:\\Users\\me\\notes.txt", "notes.txt"],
    ["folder/", "download"],
    ["..", "download"],
    ["  ", "download"],
  ])("keeps %j as %j", (name, expected) => {
    expect(lastPathSegment(name, "download")).toBe(expected);
  });
});
