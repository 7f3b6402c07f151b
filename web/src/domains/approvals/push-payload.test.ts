import { describe, expect, it } from "vitest";

import { diffLineTone, normalizePushPayload, splitDiffByFile } from "./push-payload";

describe("normalizePushPayload", () => {
  it("gives every field a safe type", () => {
    expect(
      normalizePushPayload({
        repo_full_name: 7,
        branch: "ai/fix",
        commits: [{ sha: "abc" }, { subject: "no sha" }, "junk", { sha: "def", subject: "Fix" }],
        diffstat: { files: 2, insertions: Number.NaN, deletions: "3" },
        files: ["a.ts", 5, "x".repeat(600)],
        diff_truncated: "true",
      }),
    ).toEqual({
      repo_full_name: "",
      branch: "ai/fix",
      base: "",
      title: "",
      body: "",
      head_sha: "",
      note: "",
      commits: [
        { sha: "abc", subject: "" },
        { sha: "def", subject: "Fix" },
      ],
      diffstat: { files: 2, insertions: 0, deletions: 0 },
      files: ["a.ts", "x".repeat(500)],
      diff: "",
      diff_truncated: false,
    });
  });

  it("reads a missing diffstat as zeros and a missing payload as empty", () => {
    expect(normalizePushPayload(null).diffstat).toEqual({ files: 0, insertions: 0, deletions: 0 });
    expect(normalizePushPayload({ diff_truncated: true }).diff_truncated).toBe(true);
  });
});

describe("splitDiffByFile", () => {
  it.each<[string, string, { path: string; first: string }[]]>([
    ["an empty diff", "  \n ", []],
    [
      "two files",
      "diff --git a/src/a.ts b/src/a.ts\n+x\ndiff --git a/old name.ts b/new name.ts\n-y\n",
      [
        { path: "src/a.ts", first: "diff --git a/src/a.ts b/src/a.ts" },
        { path: "new name.ts", first: "diff --git a/old name.ts b/new name.ts" },
      ],
    ],
    [
      "text before the first file",
      "From the AI\n\ndiff --git a/x b/x\n+1",
      [
        { path: "", first: "From the AI" },
        { path: "x", first: "diff --git a/x b/x" },
      ],
    ],
    ["a path that holds \" b/\"", "diff --git a/a b/c b/a b/c\n", [{ path: "c b/a b/c", first: "diff --git a/a b/c b/a b/c" }]],
    ["a header of another form", "diff --git x y\n+1", [{ path: "", first: "diff --git x y" }]],
  ])("%s", (_name, diff, sections) => {
    expect(splitDiffByFile(diff).map((s) => ({ path: s.path, first: s.text.split("\n")[0] }))).toEqual(sections);
  });
});

describe("diffLineTone", () => {
  it.each([
    ["+++ b/x", "muted"],
    ["--- a/x", "muted"],
    ["+added", "added"],
    ["-removed", "removed"],
    ["@@ -1 +1 @@", "hunk"],
    ["diff --git a/x b/x", "muted"],
    ["index 123..456", "muted"],
    [" context", "plain"],
    ["", "plain"],
  ])("%j is %s", (line, tone) => {
    expect(diffLineTone(line)).toBe(tone);
  });
});
