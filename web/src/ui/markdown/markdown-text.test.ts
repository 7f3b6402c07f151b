import { describe, expect, it } from "vitest";

import { markdownPlainText } from "./markdown-text";

describe("markdownPlainText", () => {
  it.each([
    // Links and images keep their words, whatever their address.
    ["Here is the summary. [Open the report](javascript:alert(1)) or [the plan](https://plans.example/spring).", "Here is the summary. Open the report or the plan."],
    ["See ![the chart](https://x.example/c.png) above", "See the chart above"],
    ["By [reference][plan] and <https://plans.example/spring>", "By reference and https://plans.example/spring"],
    // Emphasis, struck and code.
    ["Some **bold**, __strong__, *soft*, _quiet_ and ~~gone~~ words", "Some bold, strong, soft, quiet and gone words"],
    ["Run `npm ci` and ``a `tick` inside``", "Run npm ci and a `tick` inside"],
    ["`**not bold**` stays as written", "**not bold** stays as written"],
    ["An escaped \\*star\\* and \\[bracket\\]", "An escaped *star* and [bracket]"],
    // Blocks: headings, quotes, lists, rules, fences and tables, on one line.
    ["# Plan ##\n\n> quoted\n> > twice\n\n- one\n* two\n+ three\n1. four\n2) five\n- [x] done", "Plan quoted twice one two three four five done"],
    ["Before\n\n---\n\n```ts\nconst a = 1;\n```\nAfter", "Before const a = 1; After"],
    ["| Item | Cost |\n|:-----|-----:|\n| Print | 40 |", "Item Cost Print 40"],
    // What a cut in the preview left open.
    ["Read [Open the r…", "Read Open the r…"],
    ["Read [the report](https://reports.exa…", "Read the report"],
    ["Total: **42 eur and ~~more…", "Total: 42 eur and more…"],
    ["*Half an emphasis…", "Half an emphasis…"],
    // Text that only looks like marks stays.
    ["snake_case_names and 2 * 3 * 4", "snake_case_names and 2 * 3 * 4"],
    ["#hashtag and issue #12", "#hashtag and issue #12"],
    ["A list [1] of notes", "A list [1] of notes"],
    // HTML in the text is text.
    ["<b>hi</b> <script>alert(1)</script>", "<b>hi</b> <script>alert(1)</script>"],
    ["Private \ue001 use", "Private \ue001 use"],
    ["", ""],
  ])("%j reads %j", (markdown, text) => {
    expect(markdownPlainText(markdown)).toBe(text);
  });

  it("reads nothing from a missing body", () => {
    expect(markdownPlainText(undefined)).toBe("");
    expect(markdownPlainText(null)).toBe("");
  });
});
