import { createInstance } from "i18next";
import { describe, expect, it, vi } from "vitest";

import { CARD_NAMESPACES, cachedTexts, chartTexts } from "./card-texts";

describe("the cards' cached texts", () => {
  it("translates a plain key once, a key with options every time, and a missing key until it arrives", () => {
    const held = new Set(["chart.edit"]);
    const t = vi.fn((key: string, options?: Record<string, unknown>) => (options ? `${key}:${String(options.count)}` : held.has(key) ? `T(${key})` : key));
    const texts = cachedTexts(t, (key) => held.has(key));

    expect([texts("chart.edit"), texts("chart.edit"), texts("chart.edit")]).toEqual(["T(chart.edit)", "T(chart.edit)", "T(chart.edit)"]);
    expect(t.mock.calls.filter(([key]) => key === "chart.edit")).toHaveLength(1);

    expect([texts("chart.count", { count: 1 }), texts("chart.count", { count: 2 })]).toEqual(["chart.count:1", "chart.count:2"]);

    expect(texts("chart.later")).toBe("chart.later");
    held.add("chart.later");
    expect(texts("chart.later")).toBe("T(chart.later)");
  });

  it("keeps the chart's texts, held in its own namespaces, by a translator whose default namespace holds none of them", async () => {
    const translator = createInstance();
    await translator.init({
      lng: "en",
      ns: [...CARD_NAMESPACES],
      defaultNS: "common",
      fallbackNS: ["common"],
      resources: { en: { organization: { chart: { edit: "Edit" } }, team: {}, common: { save: "Save" } } },
    });
    const t = vi.fn((key: string) => translator.t(key, { ns: CARD_NAMESPACES }));
    const texts = chartTexts(t, translator);

    expect([texts("chart.edit"), texts("chart.edit"), texts("save"), texts("save")]).toEqual(["Edit", "Edit", "Save", "Save"]);
    expect(t).toHaveBeenCalledTimes(2);
  });
});
