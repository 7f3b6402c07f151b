// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from "vitest";

afterEach(() => localStorage.clear());

async function freshStore() {
  vi.resetModules();
  return import("./theme-store");
}

describe("the theme store", () => {
  it.each([
    ["dark", "dark"],
    ["system", "system"],
    ["blue", "light"],
    [null, "light"],
  ])("a kept %s starts as %s", async (kept, expected) => {
    if (kept) localStorage.setItem("corvane_theme", kept);
    const { useThemeStore } = await freshStore();
    expect(useThemeStore.getState().theme).toBe(expected);
  });

  it("setTheme keeps and announces; applyTheme only keeps", async () => {
    const { useThemeStore } = await freshStore();
    const { listen } = await import("../native/bridge");
    const heard: unknown[] = [];
    const stop = await listen("theme-changed", (e) => heard.push(e.payload));
    useThemeStore.getState().setTheme("dark");
    useThemeStore.getState().applyTheme("system");
    expect(localStorage.getItem("corvane_theme")).toBe("system");
    await vi.waitFor(() => expect(heard).toEqual([{ theme: "dark" }]));
    stop();
  });

  it.each([
    ["light", true, "light"],
    ["dark", false, "dark"],
    ["system", true, "dark"],
    ["system", false, "light"],
  ] as const)("%s on a platform that prefers dark: %s gives the class %s", async (theme, prefersDark, expected) => {
    const { themeClass } = await freshStore();
    expect(themeClass(theme, () => prefersDark)).toBe(expected);
  });
});
