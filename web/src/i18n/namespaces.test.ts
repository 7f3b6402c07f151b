// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from "vitest";

import { storedLanguage } from "./namespaces";

afterEach(() => {
  localStorage.clear();
  vi.unstubAllGlobals();
});

function withDesktopLanguage(language: string) {
  vi.stubGlobal("navigator", { ...navigator, language });
}

describe("the starting interface language", () => {
  it.each([
    // kept, desktop, starts in
    [null, "bg-BG", "bg"],
    [null, "bg", "bg"],
    [null, "en-GB", "en"],
    [null, "de-DE", "en"],
    [null, "", "en"],
    ["en", "bg-BG", "en"],
    ["bg", "en-US", "bg"],
    ["de", "bg-BG", "bg"],
  ])("kept %j on a %j desktop starts in %j", (kept, desktop, expected) => {
    if (kept !== null) localStorage.setItem("corvane_language", kept);
    withDesktopLanguage(desktop);
    expect(storedLanguage()).toBe(expected);
  });
});
