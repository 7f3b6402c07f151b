import { describe, expect, it } from "vitest";

import { plainTextBlocks } from "./plain-text";

describe("plainTextBlocks", () => {
  it.each([
    {
      name: "an intro with a colon and two dash bullets after punctuation",
      text: "Steps: - Open the file. - Save it.",
      blocks: [
        { type: "heading", text: "Steps:" },
        { type: "ul", items: ["Open the file.", "Save it."] },
      ],
    },
    {
      name: "only one bullet after punctuation",
      text: "Steps: - Open the file - Save it.",
      blocks: [{ type: "p", text: "Steps: - Open the file - Save it." }],
    },
    {
      name: "a dash before a capital splits once the line has two bullets",
      text: "Do this. - First one - Second one. - Third",
      blocks: [
        { type: "p", text: "Do this." },
        { type: "ul", items: ["First one", "Second one.", "Third"] },
      ],
    },
    {
      name: "a numbered list that starts at 3",
      text: "3) Check in\n4) Check out",
      blocks: [{ type: "ol", items: ["Check in", "Check out"], start: 3 }],
    },
    {
      name: "a numbered list from 1 carries no start",
      text: "1. One\n2. Two",
      blocks: [{ type: "ol", items: ["One", "Two"] }],
    },
    {
      name: "bullet marks of three kinds join one list, a blank line ends it",
      text: "- a\r\n* b\r•  c\n\n- d",
      blocks: [
        { type: "ul", items: ["a", "b", "c"] },
        { type: "ul", items: ["d"] },
      ],
    },
    {
      name: "a list of another kind starts a new list",
      text: "- a\n1. b",
      blocks: [
        { type: "ul", items: ["a"] },
        { type: "ol", items: ["b"] },
      ],
    },
    {
      name: "paragraphs and headings, lines trimmed",
      text: "  Summary:  \nAll good\n-not a bullet\n1234. not numbered",
      blocks: [
        { type: "heading", text: "Summary:" },
        { type: "p", text: "All good" },
        { type: "p", text: "-not a bullet" },
        { type: "p", text: "1234. not numbered" },
      ],
    },
    {
      name: "markup stays text",
      text: "<img src=x onerror=alert(1)>",
      blocks: [{ type: "p", text: "<img src=x onerror=alert(1)>" }],
    },
  ])("$name", ({ text, blocks }) => {
    expect(plainTextBlocks(text)).toEqual(blocks);
  });
});
