import { readFile } from "node:fs/promises";
import { basename, join } from "node:path";
import { afterEach, describe, expect, it } from "vitest";

import type { ExportColumn } from "./export-columns";
import { renderPdf } from "./export-pdf";
import { setPdfFontReader, type FontFileReader } from "./pdf-fonts";
import { readBack } from "./pdf-read-back";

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
