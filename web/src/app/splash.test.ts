// @vitest-environment jsdom
import { readFileSync } from "node:fs";
import { resolve } from "node:path";

import { afterEach, describe, expect, it, vi } from "vitest";

import { dismissSplash, SPLASH_REMOVE_MS, SPLASH_RING_DELAY_MS } from "./splash";

const page = readFileSync(resolve(__dirname, "../../index.html"), "utf8");

afterEach(() => {
  vi.useRealTimers();
  document.body.innerHTML = "";
});

function splash(): HTMLElement | null {
  return document.getElementById("app-splash");
}

describe("the splash", () => {
  it("shows its ring only after the delay the dismissal counts with", () => {
    const ring = /#app-splash \.app-splash-ring \{[^}]*app-splash-show [\d.]+s \w+ ([\d.]+)s both/.exec(page);
    expect(Number(ring?.[1]) * 1000).toBe(SPLASH_RING_DELAY_MS);
  });

  it.each([
    { at: 0, fades: false },
    { at: SPLASH_RING_DELAY_MS - 1, fades: false },
    { at: SPLASH_RING_DELAY_MS, fades: true },
    { at: 5000, fades: true },
  ])("dismissed $at ms into the page fades: $fades", ({ at, fades }) => {
    vi.useFakeTimers();
    document.body.innerHTML = '<div id="app-splash"><div class="app-splash-ring"></div></div><div id="root"></div>';
    dismissSplash(document, at);
    if (!fades) {
      expect(splash()).toBeNull();
      return;
    }
    expect(splash()?.style.opacity).toBe("0");
    vi.advanceTimersByTime(SPLASH_REMOVE_MS - 1);
    expect(splash()).not.toBeNull();
    vi.advanceTimersByTime(1);
    expect(splash()).toBeNull();
  });

  it("stays for good when the fade is called off", () => {
    vi.useFakeTimers();
    document.body.innerHTML = '<div id="app-splash"></div>';
    const cancel = dismissSplash(document, SPLASH_RING_DELAY_MS);
    cancel();
    vi.advanceTimersByTime(SPLASH_REMOVE_MS * 2);
    expect(splash()).not.toBeNull();
  });
});
