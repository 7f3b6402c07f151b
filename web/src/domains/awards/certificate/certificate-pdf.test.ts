import { readFile } from "node:fs/promises";
import { basename, join } from "node:path";
import { afterEach, describe, expect, it } from "vitest";

import { readBack } from "../../../ui/export/pdf-read-back";
import { setPdfFontReader, type FontFileReader } from "../../../ui/export/pdf-fonts";
import { certificateContent } from "./certificate-content";
import { awardOf, englishDefaults, LEADER } from "./certificate-fixture";
import { renderCertificatePdf } from "./certificate-pdf";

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

const BULGARIAN: Record<string, string> = {
  "awards:rarityEpic": "Епична",
  "awards:typeMilestone": "Важен етап",
  "awards:issuedBy": "Издадена от",
  "awards:rewardValueLabel": "Награда",
  "awards:earnedLabel": "Спечелена на {{date}}",
};
const bulgarian = (key: string, options?: Record<string, unknown>) =>
  englishDefaults(key, { ...options, defaultValue: BULGARIAN[key] ?? options?.defaultValue });

describe("renderCertificatePdf", () => {
  it("writes a Bulgarian certificate a PDF reader can extract, in the four embedded fonts", async () => {
    setPdfFontReader(fromDisk);
    const award = awardOf({ title: "Най-добър екип", description: "За отлична работа", type: "milestone", reward_points: 300, issued_by_name: "Иван Иванов" });
    const pdf = new TextDecoder("latin1").decode(await renderCertificatePdf(certificateContent(award, bulgarian, LEADER)));

    expect(pdf.startsWith("%PDF-")).toBe(true);
    expect(pdf.match(/\/FontFile2 \d+ 0 R/g)).toHaveLength(4);
    expect(pdf).toContain("/BaseFont /LiberationSerif");
    const shown = readBack(pdf);
    expect(shown.join("")).not.toContain("\uFFFD");
    expect(shown).toEqual(
      expect.arrayContaining(["Най-добър екип", "За отлична работа", "ЕПИЧНА", "Ана Петрова", "Иван Иванов", "ИЗДАДЕНА ОТ", "СПЕЧЕЛЕНА", "НАГРАДА", "300"]),
    );
    expect(requested.sort()).toEqual([
      "/fonts/LiberationSans-Bold.ttf",
      "/fonts/LiberationSans-Regular.ttf",
      "/fonts/LiberationSerif-Bold.ttf",
      "/fonts/LiberationSerif-Italic.ttf",
    ]);
  });

  it("fails with the font's own reason when a font cannot be had", async () => {
    setPdfFontReader(() => Promise.reject(new Error("404 Not Found")));
    await expect(renderCertificatePdf(certificateContent(awardOf({}), englishDefaults, LEADER))).rejects.toThrow(/could not be loaded \(404 Not Found\)/);
  });
});
