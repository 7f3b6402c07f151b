import { afterEach, describe, expect, it, vi } from "vitest";

import { FIRST_SCREEN_FONTS_WAIT_MS, firstScreenFontsLoaded } from "./fonts";

type Load = { font: string; text: string | undefined; settle: (ok: boolean) => void };

// A face set whose loads settle when the test says.
function faceSet() {
  const loads: Load[] = [];
  const set = {
    load: (font: string, text?: string) =>
      new Promise<FontFace[]>((resolve, reject) => {
        loads.push({ font, text, settle: (ok) => (ok ? resolve([]) : reject(new Error("refused"))) });
      }),
  } as unknown as FontFaceSet;
  return { set, loads };
}

// Whether `promise` has settled once pending callbacks have run.
async function settled(promise: Promise<void>): Promise<boolean> {
  let done = false;
  void promise.then(() => (done = true));
  for (let i = 0; i < 10; i++) await Promise.resolve();
  return done;
}

afterEach(() => {
  vi.useRealTimers();
});

describe("the first screen's faces", () => {
  it.each([
    {
      language: "en" as const,
      asked: [
        ['400 1em "IBM Plex Sans"', "A"],
        ['500 1em "IBM Plex Sans"', "A"],
        ['600 1em "IBM Plex Sans"', "A"],
      ],
    },
    {
      language: "bg" as const,
      asked: [
        ['400 1em "IBM Plex Sans"', "\u0414"],
        ['500 1em "IBM Plex Sans"', "\u0414"],
        ['600 1em "IBM Plex Sans"', "\u0414"],
        ['400 1em "IBM Plex Sans"', "A"],
        ['500 1em "IBM Plex Sans"', "A"],
      ],
    },
  ])("are asked for in $language by weight and a letter of their script", ({ language, asked }) => {
    const { set, loads } = faceSet();
    void firstScreenFontsLoaded(language, set);
    expect(loads.map((l) => [l.font, l.text])).toEqual(asked);
  });

  it("are waited for until every load has settled, a refused one too", async () => {
    const { set, loads } = faceSet();
    const ready = firstScreenFontsLoaded("en", set);
    loads[0]?.settle(true);
    loads[1]?.settle(false);
    expect(await settled(ready)).toBe(false);
    loads[2]?.settle(true);
    expect(await settled(ready)).toBe(true);
  });

  it("are waited for no longer than the bound when a load never ends", async () => {
    vi.useFakeTimers();
    const { set, loads } = faceSet();
    const ready = firstScreenFontsLoaded("en", set);
    loads[0]?.settle(true);
    loads[1]?.settle(true);
    vi.advanceTimersByTime(FIRST_SCREEN_FONTS_WAIT_MS - 1);
    expect(await settled(ready)).toBe(false);
    vi.advanceTimersByTime(1);
    expect(await settled(ready)).toBe(true);
  });

  it("are not waited for where the page has no face set", async () => {
    expect(await settled(firstScreenFontsLoaded("bg", undefined))).toBe(true);
  });
});
