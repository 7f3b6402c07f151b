import { describe, expect, it } from "vitest";

import type { BudgetPhase } from "./budget-record";
import { draftFromPhase, emptyPhaseDraft, phaseDraftError, phaseFromDraft, type PhaseDraft } from "./phase-drafts";

const STORED: BudgetPhase = {
  id: "ph1",
  phase_name: "Build",
  start_date: "2024-05-01",
  end_date: "2024-05-03",
  budget_type: "resource",
  estimated_cost: 2400,
  actual_cost: 300,
  currency: "USD",
  resources: [{ role: "Dev", rate: 100, hours: 12, quantity: 2, currency: "USD" }],
};

describe("phase drafts", () => {
  it.each<[string, Partial<PhaseDraft>, string | null]>([
    ["blank name", { phase_name: "   " }, "phaseNameRequiredToast"],
    ["start after end", { phase_name: "A", start_date: "2024-05-10", end_date: "2024-05-01" }, "startDateMustBeBeforeDueDateToast"],
    ["equal dates", { phase_name: "A", start_date: "2024-05-01", end_date: "2024-05-01" }, null],
    ["only a start", { phase_name: "A", start_date: "2024-05-10" }, null],
    ["resource line without role", { phase_name: "A", budget_type: "resource", resources: [{ role: " ", rate: 1, hours: 1, quantity: 1 }] }, "roleNameRequiredToast"],
    ["fixed ignores resource lines", { phase_name: "A", resources: [{ role: "", rate: 1, hours: 1, quantity: 1 }] }, null],
    ["name checked before dates", { phase_name: "", start_date: "2024-05-10", end_date: "2024-05-01" }, "phaseNameRequiredToast"],
  ])("check: %s", (_name, over, error) => {
    expect(phaseDraftError({ ...emptyPhaseDraft(), ...over })).toBe(error);
  });

  it("opens a resource phase with its cost as the fixed cost and saves it back unchanged", () => {
    const draft = draftFromPhase(STORED);
    expect(draft.fixed_cost).toBe(2400);
    expect(draft.resources).toEqual([{ role: "Dev", rate: 100, hours: 12, quantity: 2 }]);
    expect(phaseFromDraft(draft, STORED, "EUR")).toEqual(STORED);
  });

  it("switching to fixed keeps the id, actuals and currency and drops the lines", () => {
    const draft = { ...draftFromPhase(STORED), budget_type: "fixed" as const, fixed_cost: 900, phase_name: " Build 2 " };
    expect(phaseFromDraft(draft, STORED, "EUR")).toEqual({
      id: "ph1",
      phase_name: "Build 2",
      start_date: "2024-05-01",
      end_date: "2024-05-03",
      budget_type: "fixed",
      estimated_cost: 900,
      actual_cost: 300,
      currency: "USD",
    });
  });

  it("a new phase gets an id, no actuals and the budget currency", () => {
    const phase = phaseFromDraft({ ...emptyPhaseDraft(), phase_name: "Discovery", fixed_cost: 500 }, undefined, "BGN");
    expect(phase).toMatchObject({ phase_name: "Discovery", estimated_cost: 500, actual_cost: 0, currency: "BGN" });
    expect(phase.id).not.toBe("");
  });
});
