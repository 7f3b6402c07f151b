import { screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import type { ReactNode } from "react";
import { beforeEach, describe, expect, it, vi } from "vitest";

import type { Project } from "../../../api/records/work";
import { envelope, listPage, type FakeReply } from "../../../api/testing/fake-http";
import { useToastStore } from "../../../ui/toast/toast-store";
import { served, serviceTestEnv } from "../../../test/service-env";
import { BillingSettingsCard } from "./billing-settings-card";
import { CreateInvoiceDialog } from "./create-invoice-dialog";
import { ProjectInvoicesCard } from "./project-invoices-card";

vi.setConfig({ testTimeout: 20_000 });

const env = serviceTestEnv();
const { routes } = env;

const writes = () => env.http.requests.filter((r) => r.method !== "GET").map((r) => ({ call: served(r), body: r.json }));
const toasts = () => useToastStore.getState().toasts.map((t) => `${t.type}: ${t.message}`);
const LIVE = { actualHours: 0, actualCost: 0, currency: "EUR" };

const wrap = (children: ReactNode) => env.render(children);

describe("generating invoices", () => {
  const milestones = ["Design", "Build", "Test", "Launch"].map((title, i) => ({ id: `m${i}`, title, isBilled: false }));

  it.each<[string, string, FakeReply, string, boolean]>([
    ["one whole invoice", "whole", envelope({ count: 1 }), "success: 1 invoice(s) generated", true],
    ["nothing new for a whole invoice", "whole", envelope({ count: 0 }), "error: Invoices already exist for this project", false],
    ["nothing new for milestones", "milestones", envelope({}), "error: No new invoices were generated", false],
    ["a refusal with the service's text", "whole", { status: 409, body: { message: "Client is archived" } }, "error: Client is archived", false],
  ])("%s", async (_name, mode, reply, toast, closes) => {
    routes["POST /projects/p1/generate-invoices"] = () => reply;
    const onClose = vi.fn();
    wrap(
      <CreateInvoiceDialog open onClose={onClose} projectId="p1" estimatedCost={10000} currencySymbol="€" milestones={milestones} perMilestoneSupported />,
    );
    const dialog = screen.getByRole("dialog", { name: "Create invoice" });
    if (mode === "milestones") {
      await userEvent.click(within(dialog).getByRole("radio", { name: /Per milestone/ }));
      await userEvent.click(within(dialog).getByRole("checkbox", { name: "Launch" }));
      expect(within(dialog).getByTestId("invoice-summary").textContent).toBe("3 milestones • €2,500 each • €7,500 this batch");
      expect(within(dialog).getByTestId("invoice-held-back").textContent).toContain("€2,500 reserved for 1 unselected milestone(s)");
    }
    await userEvent.click(within(dialog).getByRole("button", { name: "Create" }));
    await waitFor(() => expect(toasts()).toEqual([toast]));
    expect(writes()[0]?.body).toEqual(mode === "milestones" ? { mode, milestone_ids: ["m0", "m1", "m2"] } : { mode });
    expect(onClose).toHaveBeenCalledTimes(closes ? 1 : 0);
  });

  it("picks the dialog by budget type and explains closed ways to bill", () => {
    wrap(
      <CreateInvoiceDialog
        open
        onClose={() => undefined}
        projectId="p1"
        budgetType="resource"
        estimatedCost={5000}
        currencySymbol="£"
        resourceTM={{ rows: [{ role: "Dev", rate: 90, actualHours: 10, billedHours: 10, deltaHours: 0, billableNow: 0 }], totalActualCost: 900, totalBilledSubtotal: 900, totalBillableNow: 0 }}
        hasResourceTMInvoice
      />,
    );
    const dialog = screen.getByRole("dialog", { name: "Create invoice" });
    expect(within(dialog).getByRole("radio", { name: /T&M billable to date/ }).textContent).toContain("No new hours have been logged since the last T&M invoice");
    expect(within(dialog).getByRole("radio", { name: /Single invoice \(full estimate\)/ }).textContent).toContain("Already billing T&M for this project");
    expect(within(dialog).getByRole("button", { name: "Create" })).toHaveProperty("disabled", true);
  });
});

describe("billing settings", () => {
  const project = (billing: Record<string, unknown>, overall: Record<string, unknown> = { estimated_cost: 1000 }): Project => ({
    _id: "p1",
    name: "Shop",
    budget_structure_type: "simple",
    start_date: "2026-03-02",
    end_date: "2026-03-06",
    budget: { overall, billing, by_phase: [] },
  });

  it.each<[string, boolean, number]>([
    ["an editor sends the correction once", false, 1],
    ["a read-only viewer sends nothing", true, 0],
  ])("%s", async (_name, readOnly, sent) => {
    wrap(<BillingSettingsCard project={project({ invoice_frequency: "monthly", auto_invoice: true, tax_rate: 20 })} liveBudget={LIVE} readOnly={readOnly} />);
    const card = await screen.findByTestId("billing-settings");
    expect(within(card).getByText("On completion")).toBeTruthy();
    expect(within(card).getByText("Disabled")).toBeTruthy();
    await waitFor(() => expect(writes()).toHaveLength(sent));
    await new Promise((done) => setTimeout(done, 50));
    expect(writes()).toHaveLength(sent);
    if (sent) {
      expect(writes()[0]).toEqual({
        call: "PATCH /projects/p1",
        body: { budget_structure: { overall: { estimated_cost: 1000 }, billing: { invoice_frequency: "on_completion", auto_invoice: false, tax_rate: 20 }, by_phase: [] } },
      });
    }
  });

  it("saves a rate as the estimated cost over the effective hours", async () => {
    wrap(<BillingSettingsCard project={project({ invoice_frequency: "on_completion", auto_invoice: false, payment_terms_days: 30 })} liveBudget={LIVE} />);
    await userEvent.click(await screen.findByRole("button", { name: "Edit" }));
    const rate = screen.getByRole("spinbutton", { name: "Hourly rate" });
    await userEvent.type(rate, "100");
    expect(screen.getByText("Saves estimated cost as €4,000 (€100/h × 40h)")).toBeTruthy();
    await userEvent.click(screen.getByRole("button", { name: "Save" }));
    await waitFor(() => expect(toasts()).toEqual(["success: Billing updated"]));
    expect(writes()[0]?.body).toEqual({
      budget_structure: {
        overall: { estimated_cost: 4000 },
        billing: { invoice_frequency: "on_completion", auto_invoice: false, payment_terms_days: 30, hourly_rate: 100 },
        by_phase: [],
      },
    });
  });

  it("drops an open edit when a new invoice arrives", async () => {
    wrap(<BillingSettingsCard project={project({ invoice_frequency: "on_completion", payment_terms_days: 30 })} liveBudget={LIVE} />);
    await userEvent.click(await screen.findByRole("button", { name: "Edit" }));
    expect(screen.getByRole("spinbutton", { name: "Payment Terms" })).toBeTruthy();
    env.client.setQueryData(["clientInvoices", { project_id: "p1" }], [{ _id: "i1", project_ids: ["p1"], subtotal: 100 }]);
    expect(await screen.findByRole("button", { name: "Edit" })).toBeTruthy();
    expect(screen.queryByRole("spinbutton", { name: "Payment Terms" })).toBeNull();
  });

  it("keeps the draft when the save fails", async () => {
    routes["PATCH /projects/p1"] = () => ({ status: 500, body: {} });
    wrap(<BillingSettingsCard project={project({ invoice_frequency: "on_completion", payment_terms_days: 30 })} liveBudget={LIVE} />);
    await userEvent.click(await screen.findByRole("button", { name: "Edit" }));
    const terms = screen.getByRole("spinbutton", { name: "Payment Terms" });
    await userEvent.clear(terms);
    await userEvent.type(terms, "45");
    await userEvent.click(screen.getByRole("button", { name: "Save" }));
    await waitFor(() => expect(toasts()).toEqual(["error: Failed to update billing"]));
    expect(screen.getByRole("spinbutton", { name: "Payment Terms" })).toHaveProperty("value", "45");
  });
});

describe("invoices card", () => {
  const shop: Project = { _id: "p1", name: "Shop", project_type: "client", budget_structure_type: "simple", budget: { overall: { estimated_cost: 0 } } };

  beforeEach(() => {
    routes["GET /milestones"] = () => listPage([{ _id: "m1", title: "Design", project_id: "p1" }, { _id: "m2", title: "Build", project_id: "p1" }], 1, 100, 2);
    routes["GET /client-invoices"] = () =>
      listPage(
        [
          { _id: "inv-000123456", project_ids: ["p1"], milestone_id: "m1", subtotal: 1000, total_amount: 1200, currency: "EUR", issue_date: "2026-03-05", status: "PAID" },
          { _id: "inv-2", invoice_number: "INV-9", line_items: [{ project_id: "p1", role: "Dev", quantity: 5 }], amount: 500, status: "weird" },
          { _id: "inv-3", project_ids: ["p2"], subtotal: 999 },
        ],
        1,
        100,
        3,
      );
  });

  it("lists the project's invoices with their tax and warns that no budget is left for the open milestone", async () => {
    wrap(<ProjectInvoicesCard project={shop} tasks={[]} liveBudget={LIVE} />);
    const list = await screen.findByTestId("project-invoices");
    expect(screen.getByText("Invoices (2)")).toBeTruthy();
    expect(within(list).getByText("#123456")).toBeTruthy();
    expect(within(list).getByText("+ 20% VAT €200 = €1,200")).toBeTruthy();
    expect(within(list).getByText("Mar 5, 2026")).toBeTruthy();
    expect(within(list).getByText("Paid")).toBeTruthy();
    expect(within(list).getByText("Draft")).toBeTruthy();
    expect(within(list).getByText("Budget is fully invoiced (€1,000). Raise the project cost in the Budget summary to bill 1 new milestone(s).")).toBeTruthy();
    expect(within(screen.getByTestId("invoices-footer")).getByText("+ VAT €200 = €1,700 incl. tax")).toBeTruthy();
    expect(screen.getByRole("button", { name: /Bill more milestones/ })).toBeTruthy();
  });

  it("read-only shows the list without the button or the warning", async () => {
    wrap(<ProjectInvoicesCard project={shop} tasks={[]} liveBudget={LIVE} readOnly />);
    await screen.findByTestId("project-invoices");
    expect(screen.queryByRole("button", { name: /Bill more/ })).toBeNull();
    expect(screen.queryByText(/Budget is fully invoiced/)).toBeNull();
  });
});
