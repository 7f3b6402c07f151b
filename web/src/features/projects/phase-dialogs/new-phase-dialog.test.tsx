import { screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeEach, describe, expect, it, vi } from "vitest";

import type { Project } from "../../../api/records/work";
import { projectKeys } from "../../../api/resources/work/projects";
import { envelope } from "../../../api/testing/fake-http";
import { serviceTestEnv, toastMessages as toasts } from "../../../test/service-env";
import { NewPhaseDialog } from "./new-phase-dialog";

vi.setConfig({ testTimeout: 20_000 });

const PROJECT: Project = {
  _id: "p1",
  name: "Harbour Redesign",
  start_date: "2026-03-01",
  end_date: "2026-06-30",
  budget: { overall: { estimated_cost: 5000, currency: "EUR" }, by_phase: [{ phase_name: "Discovery", start_date: "2026-03-01", end_date: "2026-03-31" }] },
};

const env = serviceTestEnv();
const { routes, writes } = env;

beforeEach(() => {
  routes["POST /milestones"] = () => envelope({ _id: "ms-new", title: "Design" });
});

function renderDialog(project: Project = PROJECT, currency = "EUR") {
  const onClose = vi.fn();
  env.render(
    <NewPhaseDialog open onClose={onClose} project={project} currency={currency} />,
  );
  return onClose;
}

const createButton = () => screen.getByRole("button", { name: "Create Phase" });

describe("creating a phase", () => {
  it("makes the milestone once when the budget write fails and is retried", async () => {
    let budgetWrites = 0;
    routes["PATCH /projects/p1"] = () => (++budgetWrites === 1 ? { status: 500, body: { message: "down" } } : envelope(PROJECT));
    const onClose = renderDialog();
    await userEvent.type(screen.getByPlaceholderText("e.g. Design, Development..."), "Design");
    await userEvent.type(screen.getByRole("spinbutton"), "1000");
    await userEvent.click(createButton());
    await waitFor(() => expect(toasts()).toEqual(["Failed to create phase"]));
    expect(onClose).not.toHaveBeenCalled();
    await userEvent.click(createButton());
    await waitFor(() => expect(onClose).toHaveBeenCalledTimes(1));
    const entry = { phase_name: "Design", start_date: "", end_date: "", estimated_cost: 1000, actual_cost: 0, currency: "EUR", budget_type: "fixed" };
    const budget = {
      overall: { estimated_cost: 6000, currency: "EUR" },
      by_phase: [{ phase_name: "Discovery", start_date: "2026-03-01", end_date: "2026-03-31" }, entry],
      contract_terms: { contract_value: 6000 },
    };
    expect(writes()).toEqual([
      ["POST /milestones", { project_id: "p1", title: "Design" }],
      ["PATCH /projects/p1", { budget_structure: budget }],
      ["PATCH /projects/p1", { budget_structure: budget }],
    ]);
    expect(toasts()).toEqual(["Failed to create phase", 'Phase "Design" created']);
  });

  it("corrects the kept milestone when the retry changed its fields", async () => {
    let budgetWrites = 0;
    routes["PATCH /projects/p1"] = () => (++budgetWrites === 1 ? { status: 500, body: { message: "down" } } : envelope(PROJECT));
    renderDialog();
    const name = screen.getByPlaceholderText("e.g. Design, Development...");
    await userEvent.type(name, "Desgn");
    await userEvent.click(createButton());
    await waitFor(() => expect(toasts()).toEqual(["Failed to create phase"]));
    await userEvent.clear(name);
    await userEvent.type(name, "Design");
    await userEvent.click(createButton());
    await waitFor(() => expect(toasts()).toContain('Phase "Design" created'));
    expect(writes().map(([request]) => request)).toEqual(["POST /milestones", "PATCH /projects/p1", "PATCH /milestones/ms-new", "PATCH /projects/p1"]);
    expect(writes()[2]?.[1]).toEqual({ title: "Design", description: "", start_date: null, due_date: null });
  });

  it("builds the budget from the newest copy of the project in the cache", async () => {
    const newer = { ...PROJECT, budget: { overall: { estimated_cost: 7000 }, billing: { hourly_rate: 90 } } };
    renderDialog();
    await userEvent.type(screen.getByPlaceholderText("e.g. Design, Development..."), "Design");
    // Another window changed the budget while the dialog was open.
    env.client.setQueryData([...projectKeys.all, "p1"], newer);
    await userEvent.click(createButton());
    await waitFor(() => expect(writes()).toHaveLength(2));
    expect(writes()[1]?.[1]).toEqual({
      budget_structure: {
        overall: { estimated_cost: 7000 },
        billing: { hourly_rate: 90 },
        by_phase: [{ phase_name: "Design", start_date: "", end_date: "", estimated_cost: 0, actual_cost: 0, currency: "EUR", budget_type: "fixed" }],
        contract_terms: { contract_value: 7000 },
      },
    });
  });
});

describe("the form", () => {
  it("shows the total in the project's currency and counts unnamed rows", async () => {
    renderDialog(PROJECT, "BGN");
    expect(screen.getByText("Fixed Cost (BGN)")).toBeInTheDocument();
    await userEvent.click(screen.getByRole("radio", { name: "Resource Based" }));
    await userEvent.type(screen.getByRole("textbox", { name: "Role name" }), "Designer");
    await userEvent.type(screen.getByRole("spinbutton", { name: "Rate" }), "50");
    await userEvent.type(screen.getByRole("spinbutton", { name: "Hours" }), "10");
    await userEvent.clear(screen.getByRole("spinbutton", { name: "Quantity" }));
    await userEvent.type(screen.getByRole("spinbutton", { name: "Quantity" }), "2");
    await userEvent.click(screen.getByRole("button", { name: "+ Add Resource" }));
    await userEvent.type(screen.getAllByRole("spinbutton", { name: "Rate" })[1]!, "40");
    await userEvent.type(screen.getAllByRole("spinbutton", { name: "Hours" })[1]!, "5");
    expect(screen.getByText("lv1,200.00")).toBeInTheDocument();
  });

  it("holds the button without a name and shows the project's dates until a date is chosen", () => {
    renderDialog();
    expect(createButton()).toBeDisabled();
    expect(screen.getByText("Project dates: Mar 1, 2026 – Jun 30, 2026")).toBeInTheDocument();
  });
});
