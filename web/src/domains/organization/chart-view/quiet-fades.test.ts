// @vitest-environment jsdom
import { afterEach, describe, expect, it } from "vitest";

import { FADE_EVENTS, quietFadesWithin } from "./quiet-fades";

afterEach(() => document.body.replaceChildren());

describe("the chart's fade events", () => {
  it.each([
    ["a fade of the chart's own card", "inside", false],
    ["a fade elsewhere in the program", "outside", true],
  ] as const)("%s reaches the program's listeners: %s", (_name, where, reaches) => {
    const chart = document.body.appendChild(document.createElement("div"));
    const card = chart.appendChild(document.createElement("div"));
    const elsewhere = document.body.appendChild(document.createElement("div"));
    const stop = quietFadesWithin(chart);
    const heard: string[] = [];
    const hear = (event: Event) => heard.push(event.type);
    for (const type of FADE_EVENTS) {
      document.addEventListener(type, hear, true);
      document.addEventListener(type, hear);
    }
    const target = where === "inside" ? card : elsewhere;
    for (const type of FADE_EVENTS) target.dispatchEvent(new Event(type, { bubbles: true }));
    expect(heard.length).toBe(reaches ? FADE_EVENTS.length * 2 : 0);

    // Once the chart has gone, its fades are the program's again.
    stop();
    heard.length = 0;
    card.dispatchEvent(new Event("transitionend", { bubbles: true }));
    expect(heard).toEqual(["transitionend", "transitionend"]);
    for (const type of FADE_EVENTS) {
      document.removeEventListener(type, hear, true);
      document.removeEventListener(type, hear);
    }
  });

  it("lets through every other event of the chart", () => {
    const chart = document.body.appendChild(document.createElement("div"));
    const stop = quietFadesWithin(chart);
    let clicks = 0;
    const count = () => (clicks += 1);
    document.addEventListener("click", count);
    chart.dispatchEvent(new Event("click", { bubbles: true }));
    document.removeEventListener("click", count);
    stop();
    expect(clicks).toBe(1);
  });
});
