// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from "vitest";

afterEach(() => localStorage.clear());

async function freshStore() {
  vi.resetModules();
  return import("./language-store");
}

describe("the language store", () => {
  it.each([
    ["bg", "bg"],
    ["de", "en"],
    [null, "en"],
  ])("a kept %s starts as %s", async (kept, expected) => {
    if (kept) localStorage.setItem("corvane_language", kept);
    const { useLanguageStore } = await freshStore();
    expect(useLanguageStore.getState().language).toBe(expected);
  });

  it("setLanguage switches the translations, keeps and announces; applyLanguage does not announce", async () => {
    const { useLanguageStore } = await freshStore();
    const { listen } = await import("../native/bridge");
    const { default: i18n } = await import("i18next");
    const switched = vi.spyOn(i18n, "changeLanguage").mockResolvedValue(i18n.t);
    const heard: unknown[] = [];
    const stop = await listen("language-changed", (e) => heard.push(e.payload));
    useLanguageStore.getState().setLanguage("bg");
    useLanguageStore.getState().applyLanguage("en");
    expect(switched.mock.calls.map((c) => c[0])).toEqual(["bg", "en"]);
    expect(localStorage.getItem("corvane_language")).toBe("en");
    await vi.waitFor(() => expect(heard).toEqual([{ language: "bg" }]));
    stop();
  });
});
