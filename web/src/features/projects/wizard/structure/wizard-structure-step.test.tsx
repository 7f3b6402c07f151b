import { act, fireEvent, render, screen, within } from "@testing-library/react";
import i18next from "i18next";
import { useState } from "react";
import { beforeAll, describe, expect, it } from "vitest";

import "../../../../test/cleanup";
import { loadTestTranslations } from "../../../../test/test-i18n";
import type { ProjectPreset } from "../../presets";
import { emptyPhase } from "../../wizard-budget";
import { stepErrors } from "../wizard-step-body";
import { newWizardRowId, UNASSIGNED_BUCKET, WIZARD_DEFAULTS, type WizardErrors, type WizardSetState, type WizardState } from "../wizard-state";
import { useStructureFollowUp } from "./use-structure-follow-up";
import { WizardStructureStep } from "./wizard-structure-step";

beforeAll(() => loadTestTranslations("en"));

type Rights = { canCreateMilestones: boolean; canCreateTasks: boolean };
const ALL: Rights = { canCreateMilestones: true, canCreateTasks: true };

// The wizard around the step: one state record, the structure's follow-up
// it keeps on every step, and the step's check on "Next".
function show(fields: Partial<WizardState>, rights: Rights = ALL) {
  const seen = {} as { state: WizardState; setState: WizardSetState; next: () => void };
  function Wizard() {
    const [state, setState] = useState<WizardState>(() => ({ ...WIZARD_DEFAULTS, project_type: "client", currency: "EUR", ...fields }));
    const [errors, setErrors] = useState<WizardErrors>({});
    useStructureFollowUp(state, setState);
    seen.state = state;
    seen.setState = setState;
    seen.next = () => setErrors(stepErrors("structure", state, { ...rights, mayCreateProposal: true, maySavePresets: true }, i18next.t));
    return <WizardStructureStep state={state} setState={setState} errors={errors} {...rights} />;
  }
  render(<Wizard />);
  return seen;
}

const milestoneNames = () => screen.queryAllByLabelText("Milestone name").map((input) => (input as HTMLInputElement).value);

describe("the Structure step", () => {
  it("starts a client project with the default milestones over its dates", () => {
    const seen = show({ start_date: "2025-01-01", end_date: "2025-01-31" });
    expect(milestoneNames()).toEqual(["Kickoff", "Development", "Delivery"]);
    expect(seen.state.milestones.map((m) => [m.start_date, m.due_date])).toEqual([
      ["2025-01-01", "2025-01-04"],
      ["2025-01-05", "2025-01-16"],
      ["2025-01-17", "2025-01-31"],
    ]);
    expect(screen.getByText("Define the milestones your client will see. At least one is required.")).toBeInTheDocument();
  });

  it("refuses a client project's only milestone left untitled, and keeps it", () => {
    const seen = show({});
    expect(milestoneNames()).toEqual([""]);
    expect(screen.getByRole("button", { name: "Remove milestone" })).toBeDisabled();
    act(() => seen.next());
    expect(screen.getByRole("alert")).toHaveTextContent("Client projects require at least one milestone");
  });

  it("counts a milestone's tasks and hours against what its dates hold", () => {
    const seen = show({ project_type: "internal", start_date: "2025-01-01", end_date: "2025-01-31" });
    act(() =>
      seen.setState((current) => ({
        ...current,
        milestones: current.milestones.map((m, i) => (i === 0 ? { ...m, title: " Launch ", start_date: "2025-01-06", due_date: "2025-01-07" } : m)),
      })),
    );
    const card = screen.getAllByLabelText("Milestone name")[0]!.closest("div.flex-col") as HTMLElement;
    fireEvent.click(within(card).getByRole("button", { name: "Add task" }));
    fireEvent.click(within(card).getByRole("button", { name: "Add task" }));
    const hours = within(card).getAllByLabelText("Estimated hours");
    fireEvent.change(hours[0]!, { target: { value: "30" } });
    fireEvent.change(hours[1]!, { target: { value: "20" } });
    expect(within(card).getByRole("button", { name: /2 tasks/ })).toHaveTextContent("2 tasks· 50h / 48h");
    expect(within(card).getByText("More hours than these dates can hold (48h). Extend the milestone or trim the tasks.")).toBeInTheDocument();
    act(() => seen.next());
    expect(screen.getByRole("alert")).toHaveTextContent(
      "\"Launch\" has 50h of tasks but only 48h between its dates. Give it a longer window or trim the hours.",
    );
  });

  it("shows a user who may not build milestones only the tasks without a milestone", () => {
    const preset: ProjectPreset = {
      id: "p",
      name: "Site",
      milestones: [{ title: "Build", start_pct: 0, end_pct: 1, tasks: [{ title: "Pages", estimated_hours: 8 }] }],
    };
    const seen = show({ start_date: "2025-01-01", end_date: "2025-01-31", preset }, { canCreateMilestones: false, canCreateTasks: true });
    expect(milestoneNames()).toEqual([]);
    expect(screen.queryByRole("button", { name: "Add Milestone" })).toBeNull();
    const box = screen.getByRole("region", { name: "Tasks without a milestone" });
    expect(within(box).getByText(/Your access level does not cover milestones/)).toBeInTheDocument();
    expect(seen.state.structureTasks[UNASSIGNED_BUCKET]?.map((t) => t.title)).toEqual(["Pages"]);
    act(() => seen.next());
    expect(screen.queryByRole("alert")).toBeNull();
  });

  it("shows a phased budget's phases as milestones that cannot be edited", () => {
    const design = { ...emptyPhase(newWizardRowId), name: "Design", start_date: "2025-01-01", end_date: "2025-01-10", budget_type: "fixed" as const, fixed_cost: 900 };
    show({ budget_type: "phased", phases: [design], start_date: "2025-01-01", end_date: "2025-01-31" });
    expect(milestoneNames()).toEqual([]);
    expect(screen.getByText("Design")).toBeInTheDocument();
    expect(screen.getByText("€900.00")).toBeInTheDocument();
    expect(screen.queryByRole("button", { name: "Add Milestone" })).toBeNull();
    expect(screen.getByText("Milestones are derived from your project phases. Go back to Budget Config to make changes.")).toBeInTheDocument();
  });

  it("rebuilds a phased structure from renamed phases, dropping the edits made before", () => {
    const design = { ...emptyPhase(newWizardRowId), name: "Design", start_date: "2025-01-01", end_date: "2025-01-10" };
    const seen = show({ budget_type: "phased", phases: [design], start_date: "2025-01-01", end_date: "2025-01-31" });
    const card = screen.getByText("Design").closest("div.flex-col")!.parentElement as HTMLElement;
    fireEvent.click(within(card).getByRole("button", { name: "Add task" }));
    expect(Object.values(seen.state.structureTasks).flat()).toHaveLength(1);
    act(() => seen.setState((current) => ({ ...current, phases: [{ ...design, name: "Discovery" }] })));
    expect(screen.getByText("Discovery")).toBeInTheDocument();
    expect(Object.values(seen.state.structureTasks).flat()).toHaveLength(0);
  });

  it("moves the structure along when the project's end moves", () => {
    const seen = show({ project_type: "internal", start_date: "2025-01-01", end_date: "2025-01-31" });
    act(() => seen.setState((current) => ({ ...current, end_date: "2025-03-02" })));
    expect(seen.state.milestones.map((m) => m.due_date)).toEqual(["2025-01-07", "2025-01-31", "2025-03-02"]);
    expect(seen.state.structureWindow).toEqual({ start: "2025-01-01", end: "2025-03-02" });
  });
});
