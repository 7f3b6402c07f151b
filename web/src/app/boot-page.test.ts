// @vitest-environment jsdom
// The boot page's inline script runs before any of our modules, so it is
// checked here as the page carries it.
import { readFileSync } from "node:fs";
import { resolve } from "node:path";

import { afterEach, describe, expect, it, vi } from "vitest";

import { allowsContextMenu, installContextMenuGuard } from "./context-menu";
import { dismissSplash, SPLASH_ID, SPLASH_REMOVE_MS } from "./splash";

const page = readFileSync(resolve(__dirname, "../../index.html"), "utf8");
const themeScript = /<script>([\s\S]*?)<\/script>/.exec(page)?.[1] ?? "";

function paint(kept: string | null, platformDark: boolean): string {
  document.documentElement.className = "light";
  if (kept === null) localStorage.removeItem("corvane_theme");
  else localStorage.setItem("corvane_theme", kept);
  vi.stubGlobal("matchMedia", (query: string) => ({ matches: platformDark && query.includes("dark") }));
  new Function(themeScript)();
  return document.documentElement.className;
}

afterEach(() => {
  vi.unstubAllGlobals();
  localStorage.clear();
});

describe("the boot page", () => {
  it.each([
    { kept: "dark", platformDark: false, painted: "dark" },
    { kept: "light", platformDark: true, painted: "light" },
    { kept: "system", platformDark: true, painted: "dark" },
    { kept: "system", platformDark: false, painted: "light" },
    { kept: "blue", platformDark: true, painted: "light" },
    { kept: null, platformDark: true, painted: "light" },
  ])("paints $painted for a kept theme of $kept", ({ kept, platformDark, painted }) => {
    expect(paint(kept, platformDark)).toBe(painted);
  });

  it("paints light when storage cannot be read", () => {
    const getItem = vi.spyOn(Storage.prototype, "getItem").mockImplementation(() => {
      throw new Error("denied");
    });
    expect(paint(null, true)).toBe("light");
    getItem.mockRestore();
  });

  it("carries the splash, the title and no font service", () => {
    expect(page).toContain('id="app-splash"');
    expect(page).toContain("<title>Corvane</title>");
    expect(page).not.toMatch(/fonts\.googleapis|<link[^>]+font/i);
  });
});

describe("the splash", () => {
  it("lets the page under it take clicks as soon as it starts to fade, and leaves once faded", () => {
    vi.useFakeTimers();
    try {
      document.body.innerHTML = `<div id="${SPLASH_ID}"></div><button>Sign in</button>`;
      const splash = document.getElementById(SPLASH_ID)!;
      dismissSplash();
      expect([splash.style.opacity, splash.style.pointerEvents]).toEqual(["0", "none"]);
      vi.advanceTimersByTime(SPLASH_REMOVE_MS);
      expect(document.getElementById(SPLASH_ID)).toBeNull();
    } finally {
      vi.useRealTimers();
    }
  });
});

describe("the context menu", () => {
  it("is kept only where text is edited", () => {
    document.body.innerHTML =
      '<input id="a"><textarea id="b"></textarea><div contenteditable="true"><span id="c">x</span></div><div contenteditable="false" id="d"></div><p id="e">x</p>';
    const ids = ["a", "b", "c", "d", "e"].map((id) => allowsContextMenu(document.getElementById(id)));
    expect(ids).toEqual([true, true, true, false, false]);

    const remove = installContextMenuGuard();
    const outside = new MouseEvent("contextmenu", { bubbles: true, cancelable: true });
    document.getElementById("e")?.dispatchEvent(outside);
    const inside = new MouseEvent("contextmenu", { bubbles: true, cancelable: true });
    document.getElementById("a")?.dispatchEvent(inside);
    expect([outside.defaultPrevented, inside.defaultPrevented]).toEqual([true, false]);
    remove();
  });
});
