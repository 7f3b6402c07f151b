// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from "vitest";

async function freshModule() {
  vi.resetModules();
  return import("./money-currency");
}

afterEach(() => localStorage.clear());

describe("the display currency", () => {
  it.each([
    ["USD", "USD"],
    ["JPY", "EUR"],
    [null, "EUR"],
  ])("a kept %s starts it at %s", async (kept, expected) => {
    if (kept) localStorage.setItem("corvane_currency", kept);
    const { getDisplayCurrency } = await freshModule();
    expect(getDisplayCurrency()).toBe(expected);
  });

  it("calls its listeners only for a real change, and keeps it", async () => {
    const { setDisplayCurrency, subscribeDisplayCurrency, getDisplayCurrency } = await freshModule();
    const heard = vi.fn();
    const stop = subscribeDisplayCurrency(heard);
    setDisplayCurrency("EUR");
    setDisplayCurrency("CHF");
    expect(heard).not.toHaveBeenCalled();
    setDisplayCurrency("BGN");
    expect(heard).toHaveBeenCalledTimes(1);
    expect(getDisplayCurrency()).toBe("BGN");
    expect(localStorage.getItem("corvane_currency")).toBe("BGN");
    stop();
    setDisplayCurrency("USD");
    expect(heard).toHaveBeenCalledTimes(1);
  });
});
