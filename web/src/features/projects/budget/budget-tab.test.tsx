import { screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeEach, describe, expect, it, vi } from "vitest";

import type { Project } from "../../../api/records/work";
import { envelope, type FakeReply } from "../../../api/testing/fake-http";
import { list, serviceTestEnv, toastMessages as toasts } from "../../../test/service-env";
import { ProjectBudgetTab } from "./budget-tab";

vi.setConfig({ testTimeout: 20_000 });

const WEEK = { start_date: "2024-03-04", end_date: "2024-03-08" }; // Monday to Friday
const LIVE = { actualHours: 10, actualCost: 250, currency: "EUR" };

const env = serviceTestEnv();
const { routes, writes } = env;
let invoices: unknown[];

beforeEach(() => {
  invoices = [];
  routes["GET /client-invoices"] = () => list(invoices)();
});

function renderTab(project: Project, options: { readOnly?: boolean; canManageFinancials?: boolean; daysElapsed?: number } = {}) {
  env.render(
    <ProjectBudgetTab
      project={project}
      tasks={[]}
      liveBudget={LIVE}
      daysElapsed={options.daysElapsed ?? 0}
      readOnly={options.readOnly ?? false}
      canManageFinancials={options.canManageFinancials ?? true}
    />,
  );
}

const project = (budget: Record<string, unknown>, over: Partial<Project> = {}): Project => ({ _id: "p1", name: "Harbour", ...WEEK, budget, ...over });

describe("budget tab", () => {
  it("offers the client's proposed budget and adopts it without touching the rest", async () => {
    const budget = { overall: { estimated_cost: 0, currency: "EUR" }, basic: { amount: 5000, currency: "USD" }, billing: { payment_terms_days: 45, invoice_frequency: "on_completion" } };
    renderTab(project(budget));
    expect(screen.getByText("$5,000")).toBeInTheDocument();
    await userEvent.click(screen.getByRole("button", { name: "Use as estimated cost" }));
    await waitFor(() => expect(toasts()).toEqual(["Estimated cost set"]));
    expect(writes()).toEqual([["PATCH /projects/p1", { budget_structure: { ...budget, overall: { estimated_cost: 5000, currency: "EUR" } } }]]);
  });

  it.each<[string, Record<string, unknown>, { readOnly?: boolean }, boolean, boolean]>([
    ["read-only hides the button", { basic: { amount: 5000 } }, { readOnly: true }, true, false],
    ["a set estimate hides the banner", { overall: { estimated_cost: 10 }, basic: { amount: 5000 } }, {}, false, false],
    ["a zero proposal shows none", { basic: { amount: "0" } }, {}, false, false],
  ])("proposed budget banner: %s", (_name, budget, options, banner, button) => {
    renderTab(project(budget), options);
    expect(screen.queryByText("Client's proposed budget", { exact: false }) !== null).toBe(banner);
    expect(screen.queryByRole("button", { name: "Use as estimated cost" }) !== null).toBe(button);
  });

  it("shows usage against the estimate with the pace per day", () => {
    renderTab(project({ overall: { estimated_cost: 1000 } }), { daysElapsed: 5 });
    const cost = screen.getByRole("region", { name: "Effort — tracked / budgeted" });
    expect(within(cost).getByText("25%")).toBeInTheDocument();
    expect(within(cost).getByText("€750 remaining · rate €50 / day")).toBeInTheDocument();
    const hours = screen.getByRole("region", { name: "Hours — actual / estimated" });
    expect(within(hours).getByText("auto")).toBeInTheDocument();
    expect(within(hours).getByText("25%")).toBeInTheDocument();
  });
});

describe("budget summary card", () => {
  it("holds the hours to the project's days and drops a manual rate when the cost changes", async () => {
    const budget = { overall: { estimated_cost: 1000, currency: "EUR" }, billing: { hourly_rate: 50, invoice_frequency: "on_completion" } };
    renderTab(project(budget));
    const card = screen.getByRole("region", { name: "Budget summary" });
    expect(within(card).getByText("40h")).toBeInTheDocument();
    await userEvent.click(within(card).getByRole("button", { name: "Edit" }));
    expect(within(card).getByText("Default: 40h (5 business days × 8h)")).toBeInTheDocument();
    expect(within(card).getByText("· Max 120h (5 days × 24h)", { exact: false })).toBeInTheDocument();
    const [costField, hoursField] = within(card).getAllByRole("spinbutton") as [HTMLInputElement, HTMLInputElement];
    await userEvent.clear(hoursField);
    await userEvent.type(hoursField, "500");
    expect(hoursField.value).toBe("120");
    await userEvent.clear(costField);
    await userEvent.type(costField, "2000");
    expect(within(card).getByText("Resets the manual rate (€50/h) to auto-derive from the new cost")).toBeInTheDocument();
    await userEvent.click(within(card).getByRole("button", { name: "Save" }));
    await waitFor(() => expect(toasts()).toEqual(["Budget updated"]));
    expect(writes()).toEqual([
      [
        "PATCH /projects/p1",
        {
          budget_structure: {
            overall: { estimated_cost: 2000, estimated_hours: 120, currency: "EUR" },
            billing: { hourly_rate: 0, invoice_frequency: "on_completion" },
          },
        },
      ],
    ]);
  });

  it("keeps the draft when the save fails", async () => {
    routes["PATCH /projects/p1"] = () => ({ status: 500, body: { message: "down" } });
    renderTab(project({ overall: { estimated_cost: 1000 } }));
    const card = screen.getByRole("region", { name: "Budget summary" });
    await userEvent.click(within(card).getByRole("button", { name: "Edit" }));
    await userEvent.click(within(card).getByRole("button", { name: "Save" }));
    await waitFor(() => expect(toasts()).toEqual(["Failed to update budget"]));
    expect(within(card).getByRole("button", { name: "Save" })).toBeInTheDocument();
    expect(writes()[0]?.[1]).toEqual({ budget_structure: { overall: { estimated_cost: 1000, estimated_hours: 40 } } });
  });
});

describe("resource breakdown card", () => {
  const resourced = (lines: unknown[]) =>
    project({ overall: { estimated_cost: 0, currency: "EUR" }, by_resource: lines }, { budget_structure_type: "resource" });

  it("opens a line per seat, rounded, and saves it back as whole-line hours", async () => {
    renderTab(resourced([{ role_name: "Dev", quantity: 3, rate: 80, estimated_hours: 100, actual_hours: 5 }]));
    const card = screen.getByRole("region", { name: "Resource Breakdown" });
    expect(within(card).getByText("€80.00/h")).toBeInTheDocument();
    await userEvent.click(within(card).getByRole("button", { name: "Edit Dev" }));
    expect((within(card).getByRole("spinbutton", { name: "Hours per seat" }) as HTMLInputElement).value).toBe("33");
    await userEvent.click(within(card).getByRole("button", { name: "Save" }));
    await waitFor(() => expect(toasts()).toEqual(["Role updated"]));
    expect(writes()[0]?.[1]).toEqual({
      budget_structure: {
        overall: { estimated_cost: 7920, estimated_hours: 99, currency: "EUR" },
        by_resource: [{ role: "Dev", quantity: 3, rate: 80, currency: "EUR", estimated_hours: 99, estimated_cost: 7920, actual_hours: 5, actual_cost: 400 }],
      },
    });
  });

  it("refuses a role with a blank name", async () => {
    renderTab(resourced([]));
    const card = screen.getByRole("region", { name: "Resource Breakdown" });
    expect(within(card).getByText("No resources have been added to the budget yet.")).toBeInTheDocument();
    await userEvent.click(within(card).getByRole("button", { name: "Add role" }));
    await userEvent.type(within(card).getByPlaceholderText("e.g. Senior Developer"), "   ");
    await userEvent.click(within(card).getByRole("button", { name: "Save" }));
    expect(toasts()).toEqual(["Role name is required"]);
    expect(writes()).toEqual([]);
  });

  it("without the right to manage money hides rates and every edit", () => {
    renderTab(resourced([{ role: "Dev", quantity: 1, rate: 80, estimated_hours: 10 }]), { canManageFinancials: false });
    const card = screen.getByRole("region", { name: "Resource Breakdown" });
    expect(within(card).queryByText("Rate")).toBeNull();
    expect(within(card).queryByText("€80.00/h")).toBeNull();
    expect(within(card).queryAllByRole("button")).toEqual([]);
  });
});

describe("phases card", () => {
  const phased = (phases: unknown[]) =>
    project({ overall: { estimated_cost: 0, estimated_hours: 12, currency: "EUR" }, by_phase: phases, contract_terms: { contract_value: 1 } }, { budget_structure_type: "phased" });

  it("gives a phase without an id one, once and silently, only when editable", async () => {
    renderTab(phased([{ phase_name: "Discovery", estimated_cost: 300 }]), { readOnly: true });
    renderTab(phased([{ phase_name: "Discovery", estimated_cost: 300 }]));
    await waitFor(() => expect(writes()).toHaveLength(1));
    const sent = writes()[0]?.[1] as { budget_structure: { by_phase: { id: string }[]; contract_terms: unknown; overall: unknown } };
    expect(sent.budget_structure.by_phase[0]?.id).toMatch(/\S{8,}/);
    expect(sent.budget_structure.contract_terms).toEqual({ contract_value: 1 });
    expect(sent.budget_structure.overall).toEqual({ estimated_cost: 300, estimated_hours: 12, currency: "EUR" });
    expect(toasts()).toEqual([]);
  });

  it("bills an increase since the last invoice as a top-up", async () => {
    invoices = [{ _id: "i1", project_ids: ["p1"], phase_id: "a", subtotal: 1000 }];
    routes["POST /projects/p1/phases/a/top-up"] = () => envelope({ count: 1 });
    renderTab(phased([{ id: "a", phase_name: "Build", estimated_cost: 1200 }]));
    const notice = await screen.findByText("Phase value increased by €200 since last invoice (rate change). Won't be reflected until the next invoice.");
    expect(notice).toBeInTheDocument();
    await userEvent.click(screen.getByRole("button", { name: "Bill the difference" }));
    expect(screen.getByText('Create a draft top-up invoice of €200 for "Build"? Tagged as "price adjustment" — the original invoice keeps its line items.')).toBeInTheDocument();
    await userEvent.click(screen.getByRole("button", { name: "Create Invoice" }));
    await waitFor(() => expect(toasts()).toEqual(["Top-up invoice created for Build"]));
    expect(writes()).toEqual([["POST /projects/p1/phases/a/top-up", { amount: 200 }]]);
  });

  it.each<[string, FakeReply]>([
    ["nothing created", envelope({ count: 0 })],
    ["a failure", { status: 500, body: { message: "down" } }],
  ])("a top-up with %s says so", async (_name, reply) => {
    invoices = [{ _id: "i1", project_ids: ["p1"], phase_id: "a", subtotal: 1000 }];
    routes["POST /projects/p1/phases/a/top-up"] = () => reply;
    renderTab(phased([{ id: "a", phase_name: "Build", estimated_cost: 1200 }]));
    await userEvent.click(await screen.findByRole("button", { name: "Bill the difference" }));
    await userEvent.click(screen.getByRole("button", { name: "Create Invoice" }));
    await waitFor(() => expect(toasts()).toEqual(["No top-up invoice was created"]));
  });

  it("shows a decrease without the offer to bill it", async () => {
    invoices = [{ _id: "i1", line_items: [{ project_id: "p1" }], phase_id: "a", subtotal: 1000 }];
    renderTab(phased([{ id: "a", phase_name: "Build", estimated_cost: 800 }]));
    expect(await screen.findByText("Phase value decreased by €200 since last invoice (rate change). Already-billed amount stays as-is.")).toBeInTheDocument();
    expect(screen.queryByRole("button", { name: "Bill the difference" })).toBeNull();
    expect(screen.getByRole("region", { name: "Effort — tracked / budgeted" }).textContent).toContain("€0 remaining · 1/1 phases billed");
  });

  it("refuses a role line without a name, then adds the phase with the totals", async () => {
    renderTab(phased([{ id: "a", phase_name: "Build", estimated_cost: 500 }]));
    const card = screen.getByRole("region", { name: "Phases" });
    await userEvent.click(within(card).getByRole("button", { name: "Add phase" }));
    await userEvent.type(within(card).getByPlaceholderText("e.g. Discovery"), "Launch");
    await userEvent.selectOptions(within(card).getByRole("combobox", { name: "Type" }), "resource");
    await userEvent.click(within(card).getByRole("button", { name: "Add Resource" }));
    await userEvent.click(within(card).getByRole("button", { name: "Save" }));
    expect(toasts()).toEqual(["Role name is required"]);
    await userEvent.type(within(card).getByPlaceholderText("e.g. Senior Developer"), "Dev");
    await userEvent.clear(within(card).getByRole("spinbutton", { name: "Rate" }));
    await userEvent.type(within(card).getByRole("spinbutton", { name: "Rate" }), "50");
    await userEvent.clear(within(card).getByRole("spinbutton", { name: "Hours per seat" }));
    await userEvent.type(within(card).getByRole("spinbutton", { name: "Hours per seat" }), "40");
    await userEvent.click(within(card).getByRole("button", { name: "Save" }));
    await waitFor(() => expect(toasts()).toContain("Phase added"));
    const sent = writes()[0]?.[1] as { budget_structure: { by_phase: unknown[]; overall: unknown } };
    // The stored 12 h were no phase's: the new seat hours add to them.
    expect(sent.budget_structure.overall).toEqual({ estimated_cost: 2500, estimated_hours: 52, currency: "EUR" });
    expect(sent.budget_structure.by_phase[1]).toMatchObject({ phase_name: "Launch", budget_type: "resource", estimated_cost: 2000, resources: [{ role: "Dev", rate: 50, hours: 40, quantity: 1, currency: "EUR" }] });
  });
});
