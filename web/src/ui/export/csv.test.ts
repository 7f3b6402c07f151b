import { describe, expect, it } from "vitest";

import { buildCsv, inertCell, quoteCell } from "./csv";
import type { ExportColumn } from "./export-columns";

describe("CSV cells", () => {
  it.each([
    ["plain", "plain"],
    ["a, b", '"a, b"'],
    ['say "hi"', '"say ""hi"""'],
    ["line one\nline two", '"line one\nline two"'],
    ["carriage\rreturn", '"carriage\rreturn"'],
    ["Café Ünïcode", "Café Ünïcode"],
  ])("quoting %j gives %j", (text, expected) => {
    expect(quoteCell(text)).toBe(expected);
  });

  it.each([
    ["=HYPERLINK(\"http://x\")", "'=HYPERLINK(\"http://x\")"],
    ["+1 555 0100", "'+1 555 0100"],
    ["-2+3", "'-2+3"],
    ["@SUM(A1:A2)", "'@SUM(A1:A2)"],
    ["-15m", "'-15m"],
    ["-12.5", "-12.5"],
    ["-3", "-3"],
    ["a=b", "a=b"],
    ["", ""],
  ])("a cell %j is written as %j", (text, expected) => {
    expect(inertCell(text)).toBe(expected);
  });
});

describe("buildCsv", () => {
  const columns: ExportColumn[] = [
    { key: "name", header: "Name" },
    { key: "hours", header: "Hours, total", format: (v) => `${Number(v).toFixed(1)}h` },
    { key: "note", header: "Note" },
  ];

  it("writes the mark, the header and one line per row, no line feed at the end", () => {
    const csv = buildCsv(
      [
        { name: "Ana", hours: 7.25, note: "=cmd|' /C calc'!A0" },
        { name: 'Bo "B"', hours: null, note: "two\nlines" },
        { name: "Cy" },
      ],
      columns,
    );
    expect(csv).toBe(
      "\uFEFF" +
        'Name,"Hours, total",Note\n' +
        "Ana,7.3h,'=cmd|' /C calc'!A0\n" +
        '"Bo ""B""",,"two\nlines"\n' +
        "Cy,,",
    );
  });

  it("writes only the header line for no rows", () => {
    expect(buildCsv([], columns)).toBe('\uFEFFName,"Hours, total",Note');
  });
});
