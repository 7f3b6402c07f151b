import { act, fireEvent, render, screen } from "@testing-library/react";
import i18next from "i18next";
import { useState } from "react";
import { beforeAll, describe, expect, it, vi } from "vitest";

import "../../../../test/cleanup";
import { loadTestTranslations } from "../../../../test/test-i18n";
import { emptyPhase, emptyResourceRow } from "../../wizard-budget";
import { stepErrors } from "../wizard-step-body";
import { newWizardRowId, WIZARD_DEFAULTS, type WizardErrors, type WizardSetState, type WizardState, type WizardUpdate } from "../wizard-state";
import { WizardBudgetConfigStep } from "./wizard-budget-config-step";
import { WizardBudgetTypeStep } from "./wizard-budget-type-step";

beforeAll(() => loadTestTranslations("en"));

const RIGHTS = { mayCreateProposal: true, canCreateMilestones: true, canCreateTasks: true, maySavePresets: true };

const opened = (fields: Partial<WizardState>): WizardState => ({
  ...WIZARD_DEFAULTS,
  project_type: "client",
  currency: "EUR",
  resources: [emptyResourceRow(newWizardRowId)],
  phases: [emptyPhase(newWizardRowId)],
  ...fields,
});

// The wizard around the step as far as the step relies on it: one state
// record, and a field setter that clears that field's message.
function show(fields: Partial<WizardState>, initialErrors: WizardErrors = {}) {
  const seen: { state: WizardState; setState: WizardSetState } = { state: opened(fields), setState: () => undefined };
  function Wizard() {
    const [state, setRawState] = useState(() => opened(fields));
    const [errors, setErrors] = useState(initialErrors);
    // A new setter on every render, as the wizard's own is.
    const setState: WizardSetState = (next) => setRawState(next);
    const update: WizardUpdate = (field, value) => {
      setState((current) => ({ ...current, [field]: value }));
      setErrors((current) => ({ ...current, [field]: undefined }));
    };
    seen.state = state;
    seen.setState = setState;
    return <WizardBudgetConfigStep state={state} setState={setState} update={update} errors={errors} roleOptions={["Designer", "Developer"]} rolesLoading={false} />;
  }
  render(<Wizard />);
  return seen;
}

const type = (element: HTMLElement, text: string) => fireEvent.change(element, { target: { value: text } });

describe("Budget Type", () => {
  it.each<[WizardState["project_type"], string]>([
    ["client", "How should this new project's budget be structured?"],
    ["proposal", "How should this proposal's budget be structured?"],
  ])("names the %s in its question and hands over the chosen card", (projectType, question) => {
    const onSelect = vi.fn();
    render(<WizardBudgetTypeStep state={{ project_type: projectType, budget_type: "resource" }} onSelect={onSelect} />);
    expect(screen.getByText(question)).toBeInTheDocument();
    expect(screen.getByRole("button", { name: /Team Allocation/ })).toHaveAttribute("aria-pressed", "true");
    fireEvent.click(screen.getByRole("button", { name: /Project Phases/ }));
    expect(onSelect).toHaveBeenCalledWith("phased");
  });
});

describe("Budget Config", () => {
  it("clears the total's message once a total is typed", () => {
    const seen = show({ budget_type: "simple" }, stepErrors("budgetConfig", opened({ budget_type: "simple" }), RIGHTS, i18next.t));
    expect(screen.getByText("Budget must be greater than 0")).toBeInTheDocument();
    const total = screen.getByLabelText(/Total Budget/);
    expect(total).toHaveValue(null);
    type(total, "12000");
    expect(screen.queryByText("Budget must be greater than 0")).toBeNull();
    expect(seen.state.simple_total).toBe(12_000);
  });

  it("holds hours to the calendar hours of the project's dates and flags hours beyond its business hours", () => {
    const seen = show({ budget_type: "resource", start_date: "2024-03-01", end_date: "2024-03-04" });
    expect(screen.getByText("(max 16)")).toBeInTheDocument();
    const hours = screen.getByLabelText("Hours");
    type(hours, "120");
    expect(seen.state.resources[0]?.hours).toBe(96);
    expect(hours).toHaveValue(96);
    type(hours, "20");
    expect(screen.getByText("Exceeds 16 business hours for this period")).toBeInTheDocument();
    type(hours, "16");
    expect(screen.queryByText(/Exceeds/)).toBeNull();
  });

  it("fills a row's rate from the client's rate of that role, in any case", () => {
    const seen = show({ budget_type: "resource", rates_by_role: [{ role: "designer", hourly_rate: 65 }] });
    type(screen.getByLabelText("Role"), "Designer");
    expect(screen.getByLabelText("Rate/hr")).toHaveValue(65);
    type(screen.getByLabelText("Hours"), "10");
    expect(seen.state.resources[0]).toMatchObject({ role_name: "Designer", rate: 65, hours: 10 });
    expect(screen.getByText("Total").parentElement).toHaveTextContent("€650.00");
  });

  it("keeps the last row and adds new ones", () => {
    show({ budget_type: "resource" });
    const remove = () => screen.getAllByRole("button", { name: "Remove resource" });
    expect(remove()[0]).toBeDisabled();
    fireEvent.click(screen.getByRole("button", { name: "Add Resource" }));
    expect(remove()).toHaveLength(2);
    fireEvent.click(remove()[1]!);
    expect(remove()).toHaveLength(1);
  });

  it("starts a phased budget with the default phases, only the last unfolded", () => {
    const seen = show({ budget_type: "phased", start_date: "2025-01-01", end_date: "2025-01-31" });
    expect(seen.state.phases.map((p) => [p.name, p.start_date, p.end_date])).toEqual([
      ["Kickoff", "2025-01-01", "2025-01-05"],
      ["Development", "2025-01-06", "2025-01-19"],
      ["Delivery", "2025-01-20", "2025-01-31"],
    ]);
    expect(screen.getAllByRole("button", { name: "Show or hide the phase's details" }).map((b) => b.getAttribute("aria-expanded"))).toEqual([
      "false",
      "false",
      "true",
    ]);
    expect(screen.getByText("10 business days · 12 calendar days")).toBeInTheDocument();
  });

  it("proposes the default phases once per showing, not again after the user's edits", () => {
    const seen = show({ budget_type: "phased", start_date: "2025-01-01", end_date: "2025-01-31" });
    const removes = () => screen.getAllByRole("button", { name: "Remove phase" });
    fireEvent.click(removes()[0]!);
    fireEvent.click(removes()[0]!);
    type(screen.getByLabelText("Phase 1 name"), "");
    expect(seen.state.phases.map((p) => p.name)).toEqual([""]);
    expect(removes()).toHaveLength(1);
  });

  it("switches a phase to a fixed price and back, keeping both values", () => {
    const seen = show({ budget_type: "phased" });
    type(screen.getByLabelText("Rate/hr"), "50");
    type(screen.getByLabelText("Hours"), "10");
    fireEvent.click(screen.getByRole("button", { name: "Fixed Price" }));
    type(screen.getByLabelText("Fixed Cost (EUR)"), "800");
    expect(screen.getByText("Grand Total").parentElement).toHaveTextContent("€800.00");
    fireEvent.click(screen.getByRole("button", { name: "Resource-based" }));
    expect(screen.getByText("Grand Total").parentElement).toHaveTextContent("€500.00");
    expect(seen.state.phases[0]).toMatchObject({ fixed_cost: 800, budget_type: "resource" });
  });
});

describe("the billing section", () => {
  it("is shown for a client project", () => {
    show({ budget_type: "simple" });
    expect(screen.getByText("Billing & Invoicing")).toBeInTheDocument();
  });

  it("is left out of a proposal", () => {
    show({ project_type: "proposal", budget_type: "simple" });
    expect(screen.queryByText("Billing & Invoicing")).toBeNull();
  });

  it("turns auto-invoicing off for a per-item frequency and keeps it off on completion", async () => {
    const seen = show({ budget_type: "resource" });
    const toggle = () => screen.getByRole("switch", { name: "Auto-invoice" });
    expect(toggle()).toHaveAttribute("aria-checked", "true");
    expect(screen.getByText("A single fixed-estimate invoice is created when the project completes.")).toBeInTheDocument();
    const frequency = screen.getByRole("button", { name: "Billing Frequency" });
    expect(frequency).toHaveTextContent("On completion");
    fireEvent.click(frequency);
    fireEvent.click(await screen.findByRole("option", { name: /T&M billable to date/ }));
    expect(toggle()).toBeDisabled();
    expect(toggle()).toHaveAttribute("aria-checked", "false");
    expect(screen.getByText("T&M invoices are created manually — no event auto-fires them.")).toBeInTheDocument();
    expect(seen.state).toMatchObject({ billing_frequency: "tm_actuals", auto_generate_invoices: false });

    fireEvent.click(frequency);
    fireEvent.click(await screen.findByRole("option", { name: /On completion/ }));
    expect(toggle()).toBeEnabled();
    expect(toggle()).toHaveAttribute("aria-checked", "false");
    expect(screen.getByText("We won't create invoices automatically — you can issue them manually any time.")).toBeInTheDocument();
  });

  it("falls back to on completion when the budget type no longer offers the frequency", () => {
    const seen = show({ budget_type: "resource", billing_frequency: "tm_actuals", auto_generate_invoices: false });
    act(() => seen.setState((current) => ({ ...current, budget_type: "phased" })));
    expect(seen.state.billing_frequency).toBe("on_completion");
    expect(screen.getByRole("button", { name: "Billing Frequency" })).toHaveTextContent("On completion");
  });
});
