import { describe, expect, it } from "vitest";

import { formatFileSize } from "./file-size";
import { fileIconKind, parseCsv, previewKind, splitExtension } from "./file-kinds";

describe("formatFileSize", () => {
  it.each([
    [undefined, "0 B"],
    [0, "0 B"],
    [512, "512 B"],
    [1536, "1.5 KB"],
    [153_600, "150 KB"],
    [26_214_400, "25.0 MB"],
    [5 * 1024 ** 3, "5.0 GB"],
    [3 * 1024 ** 5, "3072 TB"],
  ])("writes %j as %s", (bytes, expected) => {
    expect(formatFileSize(bytes)).toBe(expected);
  });
});

describe("splitExtension", () => {
  it.each([
    ["report.final.pdf", "report.final", ".pdf"],
    [".env", ".env", ""],
    ["Dockerfile", "Dockerfile", ""],
    ["archive.tar.gz", "archive.tar", ".gz"],
  ])("splits %s into %s and %j", (name, base, extension) => {
    expect(splitExtension(name)).toEqual({ base, extension });
  });
});

describe("previewKind", () => {
  it.each([
    ["image/png", "scan", "image"],
    [null, "favicon.ICO", "image"],
    ["application/pdf", "x", "pdf"],
    [null, "data.csv", "csv"],
    ["text/csv", "data", "csv"],
    ["text/plain", "readme", "text"],
    [null, "notes.MD", "text"],
    [null, "build.dockerfile", "text"],
    [null, "Dockerfile", "unsupported"],
    ["application/zip", "bundle.zip", "unsupported"],
  ])("a %s named %s previews as %s", (mime, name, expected) => {
    expect(previewKind({ mime_type: mime, filename: name })).toBe(expected);
  });
});

describe("fileIconKind", () => {
  it.each([
    ["image/svg+xml", "a", "image"],
    [null, "a.pdf", "pdf"],
    ["application/vnd.openxmlformats-officedocument.wordprocessingml.document", "a", "doc"],
    [null, "notes.md", "doc"],
    ["application/json", "a", "code"],
    [null, "main.rs", "code"],
    [null, "archive.zip", "other"],
  ])("a %s named %s shows as %s", (mime, name, expected) => {
    expect(fileIconKind(mime, name)).toBe(expected);
  });
});

describe("parseCsv", () => {
  it.each<[string, string, string[][]]>([
    ["plain rows with CRLF", "a,b\r\nc,d", [["a", "b"], ["c", "d"]]],
    ["a quoted field with a comma, a break and doubled quotes", 'x,"1, ""2""\n3 ""4"""\ny,z', [["x", '1, "2"\n3 "4"'], ["y", "z"]]],
    ["a quote in the middle of a field", 'ab"c,d"e,f', [["abc,de", "f"]]],
    ["one trailing break", "a,b\n", [["a", "b"]]],
    ["two trailing breaks", "a,b\n\n", [["a", "b"]]],
    ["three trailing breaks", "a,b\n\n\n", [["a", "b"], [""]]],
    ["untrimmed fields and an empty last field", " a , b ,", [[" a ", " b ", ""]]],
    ["an empty text", "", []],
  ])("reads %s", (_what, text, expected) => {
    expect(parseCsv(text)).toEqual(expected);
  });
});
