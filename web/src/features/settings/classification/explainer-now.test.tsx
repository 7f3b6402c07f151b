import { render } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it } from "vitest";

import "../../../test/cleanup";
import { loadTestTranslations } from "../../../test/test-i18n";
import { useTimerStore, type TimerState } from "../../../timer/timer-store";
import { AttributionNow, RightNow } from "./explainer-now";

beforeAll(() => loadTestTranslations("en"));
afterEach(() => useTimerStore.getState().reset());

const text = () => document.body.textContent;

describe("the explainer's right now", () => {
  it.each<[string, Partial<TimerState>, string]>([
    ["manual mode", { trackingMode: "manual", currentCategory: "productive" }, "Manual mode — nothing is being classified."],
    ["nothing seen yet", { trackingMode: "auto", currentCategory: "" }, "Waiting for the first classification…"],
    [
      "a classified window",
      { trackingMode: "rules", currentCategory: "idle", classificationSource: "rules", classificationReason: "idle app", currentAppName: "steam", currentWindowTitle: "Library" },
      "Idle (rules)Why: idle appsteam: Library",
    ],
  ])("%s", (_name, state, shown) => {
    useTimerStore.setState(state);
    render(<RightNow />);
    expect(text()).toBe(`Right now${shown}`);
  });
});

describe("the explainer's task attribution", () => {
  it.each<[string, Partial<TimerState>, string]>([
    ["switched off", { attributionEnabled: false }, "Task attribution is switched off."],
    ["nothing matched", { attributionEnabled: true }, "No task or project matches the current window."],
    [
      "a matched task",
      { attributionEnabled: true, currentAttribution: { level: "task", entityId: "t1", projectId: "p1" }, attributionLabel: "Checkout flow", attributionSource: "match", attributionReason: "title has checkout" },
      "Checkout flow · Task (matched from window title)title has checkout",
    ],
    [
      "an unnamed level and source",
      { attributionEnabled: true, currentAttribution: { level: "milestone", entityId: "m1", projectId: null }, attributionLabel: "", attributionSource: "oracle" },
      "milestone · milestone (oracle)",
    ],
    [
      "a suggestion only",
      { attributionEnabled: true, attributionSuggestion: { projectId: "p1", label: "Harbor web shop", candidateIds: [], altProjectId: null, altLabel: null } },
      "Harbor web shop (suggestion)A suggestion only — no time is filed against it unless you confirm a task.",
    ],
  ])("%s", (_name, state, shown) => {
    useTimerStore.setState(state);
    render(<AttributionNow />);
    expect(text()).toBe(`Task attribution${shown}`);
  });
});
