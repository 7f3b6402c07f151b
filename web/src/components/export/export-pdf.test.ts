import { readFile } from "node:fs/promises";
import { basename, join } from "node:path";
import { afterEach, describe, expect, it } from "vitest";

import type { ExportColumn } from "./export-columns";
import { renderPdf } from "./export-pdf";
import { setPdfFontReader, type FontFileReader } from "./pdf-fonts";

// The files the build copies, read where the system package installed them.
const requested: string[] = [];
const fromDisk: FontFileReader = async (url) => {
  requested.push(url);
  const bytes = await readFile(join("/usr/share/fonts/truetype/liberation", basename(url)));
  return bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength) as ArrayBuffer;
};

afterEach(() => {
  requested.length = 0;
  setPdfFontReader(null);
});

// What a PDF reader would extract: every shown string, decoded through the
// ToUnicode map of the font it is drawn with. A string drawn in a font that
// has no such map comes back as U+FFFD.
function readBack(pdf: string): string[] {
  const objects = new Map<string, string>();
  for (const m of pdf.matchAll(/(\d+) 0 obj([\s\S]*?)endobj/g)) objects.set(m[1]!, m[2]!);
  const maps = new Map<string, Map<string, string>>();
  for (const [, name, ref] of pdf.matchAll(/\/(F\d+) (\d+) 0 R/g)) {
    const cmapRef = /\/ToUnicode (\d+) 0 R/.exec(objects.get(ref!) ?? "")?.[1];
    const map = new Map<string, string>();
    for (const [, cid, unicode] of (objects.get(cmapRef ?? "") ?? "").matchAll(/<([0-9a-f]{4})><([0-9a-f]{4})>/g)) {
      map.set(cid!, String.fromCharCode(parseInt(unicode!, 16)));
    }
    maps.set(name!, map);
  }
  const shown: string[] = [];
  let font = new Map<string, string>();
  for (const [, name, hex, literal] of pdf.matchAll(/\/(F\d+) [\d.]+ Tf|<([0-9a-f]*)> Tj|\(((?:\\.|[^\\)])*)\) Tj/g)) {
    if (name) font = maps.get(name) ?? new Map();
    else if (hex !== undefined) shown.push(hex.match(/.{4}/g)!.map((cid) => font.get(cid) ?? "\uFFFD").join(""));
    else if (literal !== undefined) shown.push("\uFFFD".repeat(literal.length));
  }
  return shown;
}

const columns: ExportColumn[] = [
  { key: "name", header: "Служител" },
  { key: "hours", header: "Часове" },
];
const rows = [{ name: "Мария Петрова", hours: "7,5" }];

const render = async () =>
  new TextDecoder("latin1").decode(await renderPdf(rows, columns, "otchet", { title: "Отчет за часовете", subtitle: "Май" }));

describe("PDF fonts", () => {
  it("embeds Liberation Sans and writes Bulgarian text a reader can extract", async () => {
    setPdfFontReader(fromDisk);
    const pdf = await render();
    // Regular and bold, each as an embedded TrueType file.
    expect(pdf.match(/\/FontFile2 \d+ 0 R/g)).toHaveLength(2);
    expect(pdf).toContain("/BaseFont /LiberationSans");
    const shown = readBack(pdf);
    expect(shown).toEqual(expect.arrayContaining(["Отчет за часовете", "Май", "Служител", "Часове", "Мария Петрова", "7,5"]));
    expect(shown.join("")).not.toContain("\uFFFD");
  });

  it("fetches the files from the app's origin once per page", async () => {
    setPdfFontReader(fromDisk);
    await render();
    await render();
    expect(requested).toEqual(["/fonts/LiberationSans-Regular.ttf", "/fonts/LiberationSans-Bold.ttf"]);
  });

  it.each([
    ["an unreachable file", () => Promise.reject(new Error("404 Not Found")), "(404 Not Found)"],
    ["a page instead of a font", async () => new TextEncoder().encode("<!doctype html>").buffer as ArrayBuffer, "(not a TrueType font)"],
  ])("refuses to write a PDF without its font: %s", async (_, failing, reason) => {
    setPdfFontReader(failing as FontFileReader);
    await expect(render()).rejects.toThrow(`the PDF font /fonts/LiberationSans-Regular.ttf could not be loaded ${reason}`);

    // A failure is not kept: the next export loads again.
    setPdfFontReader(fromDisk);
    await expect(render()).resolves.toContain("%PDF-");
  });
});
