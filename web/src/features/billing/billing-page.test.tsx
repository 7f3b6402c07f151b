import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { render, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { MemoryRouter } from "react-router";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

import { envelope, installFakeHttp, type FakeHttp, type FakeReply, type FakeRequest } from "../../api/testing/fake-http";
import "../../test/cleanup";
import { loadTestTranslations } from "../../test/test-i18n";
import { connectTestSession } from "../../test/test-session";
import { SIGNED_OUT, useAuthStore } from "../../stores/auth-store";
import { buildEmployeeCopy } from "../../stores/employee-copy";
import { useToastStore } from "../../ui/toast/toast-store";
import { BillingPage } from "./billing-page";

const year = new Date().getFullYear();
const bill = { _id: "vb-1", vendor_name: "Print House", amount: 640, currency: "EUR", status: "received", billing_status: "billed", is_billable_to_client: true, client_id: "c1" };
const invoice = (fields: Record<string, unknown>) => ({
  client_id: "c1",
  currency: "EUR",
  issue_date: `${year}-01-15`,
  due_date: `${year}-02-14`,
  subtotal: 1000,
  tax_rate: 20,
  tax_amount: 200,
  amount: 1200,
  paid_amount: 0,
  line_items: [
    { description: "Labels", quantity: 1, unit: "fixed", unit_price: 640, total_price: 640, source_item_id: "vb-1", source_item_type: "vendor_bill" },
    { description: "INC-1 Outage", quantity: 1, unit: "incident", unit_price: 360, total_price: 360, source_item_id: "inc-1", source_item_type: "incident" },
  ],
  source_items: [
    { item_type: "vendor_bill", item_id: "vb-1", amount: 640 },
    { item_type: "incident", item_id: "inc-1", amount: 360 },
  ],
  ...fields,
});
const draft = invoice({ _id: "inv-d", invoice_number: "INV-1", status: "draft" });
const sent = invoice({ _id: "inv-s", invoice_number: "INV-2", status: "sent", paid_amount: 480 });

let http: FakeHttp;
let refuseDelete = false;

function answer(request: FakeRequest): FakeReply {
  const path = request.path.replace("/api/v1", "");
  if (request.method === "DELETE" && refuseDelete) return { status: 409, body: { message: "Only drafts can be deleted" } };
  if (request.method !== "GET") return envelope({ ...(request.json as object), _id: path.split("/").pop() });
  if (path === "/client-invoices") return envelope([draft, sent]);
  if (path === "/vendor-bills") return envelope([bill]);
  if (path === "/incidents") return envelope([{ _id: "inc-1", billing_status: "billed", status: "resolved", client_id: "c1" }]);
  if (path === "/clients") return envelope([{ _id: "c1", name: "Harbor Foods" }]);
  if (path === "/company-settings") return envelope([{ default_currency: "EUR", default_tax_rate: 20, stripe_connect_enabled: true, stripe_connect_onboarding_complete: true }]);
  return envelope([]);
}

function signIn(level: number, permissions: Record<string, string> = {}) {
  useAuthStore.setState({
    isAuthenticated: true,
    employee: buildEmployeeCopy({ id: "me", name: "Mira", access_level: level, timezone: "UTC", effective_permissions: permissions, custom_permissions: permissions }),
  });
}

async function openInvoices() {
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  render(
    <QueryClientProvider client={client}>
      <MemoryRouter>
        <BillingPage />
      </MemoryRouter>
    </QueryClientProvider>,
  );
  await userEvent.click(await screen.findByRole("tab", { name: /Invoices/ }));
  await screen.findByText("INV-2");
}

const writes = () => http.requests.filter((r) => r.method !== "GET").map((r) => [r.method, r.path.replace("/api/v1", ""), r.json]);
const toasts = () => useToastStore.getState().toasts.map((t) => t.message);
const rowOf = (number: string) => screen.getByText(number).closest("[role='row']") as HTMLElement;

async function rowAction(number: string, action: string) {
  await userEvent.click(within(rowOf(number)).getByRole("button", { name: "Actions" }));
  await userEvent.click(await screen.findByRole("menuitem", { name: action }));
}

beforeAll(() => loadTestTranslations("en"));

beforeEach(() => {
  connectTestSession();
  refuseDelete = false;
  http = installFakeHttp(answer);
});

afterEach(() => {
  http.restore();
  useAuthStore.setState(SIGNED_OUT);
  useToastStore.setState({ toasts: [] });
});

describe("BillingPage", () => {
  it("files an approval request instead of sending when the user is in the request band", async () => {
    signIn(5, { "billing.invoices.own_team": "edit" });
    await openInvoices();
    await rowAction("INV-1", "Mark as Sent");
    await waitFor(() => expect(writes()).toHaveLength(1));
    expect(writes()[0]).toEqual([
      "POST",
      "/approval-requests",
      expect.objectContaining({ entity_type: "invoice", entity_id: "inv-d", action: "send", payload: { status: "sent" }, target_endpoint: "PATCH /client-invoices/inv-d" }),
    ]);
  });

  it("asks before cancelling from the detail, then releases what the invoice had billed", async () => {
    signIn(1);
    await openInvoices();
    await userEvent.click(within(rowOf("INV-2")).getByRole("button", { name: "View invoice INV-2" }));
    const detail = await screen.findByRole("dialog");
    await userEvent.click(within(detail).getByRole("button", { name: "Cancel" }));
    expect(writes()).toEqual([]);
    await userEvent.click(within(await screen.findByRole("alertdialog")).getByRole("button", { name: "Cancel Invoice" }));
    await waitFor(() => expect(writes()).toHaveLength(3));
    expect(writes()).toEqual([
      ["PATCH", "/client-invoices/inv-s", { status: "cancelled" }],
      ["PATCH", "/vendor-bills/vb-1", { billing_status: "unbilled", status: "draft" }],
      ["PATCH", "/incidents/inc-1", { billing_status: "unbilled" }],
    ]);
    expect(toasts()).toContain("Invoice cancelled");
  });

  it("pays the rest in full, marks the bill paid and writes the ledger entry", async () => {
    signIn(1);
    await openInvoices();
    await rowAction("INV-2", "Record Payment");
    const dialog = await screen.findByRole("dialog", { name: "Record Payment" });
    expect(within(dialog).getByLabelText(/Payment Amount/)).toHaveValue(720);
    await userEvent.click(within(dialog).getByRole("button", { name: "Record Payment" }));
    await waitFor(() => expect(writes()).toHaveLength(3));
    const [payment, ...rest] = writes();
    expect(payment).toEqual(["PATCH", "/client-invoices/inv-s", { paid_amount: 1200, status: "paid", paid_date: expect.any(String) }]);
    expect(rest).toContainEqual(["PATCH", "/vendor-bills/vb-1", { status: "paid" }]);
    expect(rest).toContainEqual(["POST", "/transactions", expect.objectContaining({ invoice_id: "inv-s", amount: 720, type: "income", payment_method: "bank_transfer" })]);
    await waitFor(() => expect(toasts()).toEqual(expect.arrayContaining(["Payment of €720.00 recorded", "Transaction auto-created"])));
  });

  it("says why the service refused a deletion", async () => {
    signIn(1);
    refuseDelete = true;
    const logged = vi.spyOn(console, "error").mockImplementation(() => undefined);
    await openInvoices();
    await rowAction("INV-1", "Delete");
    await userEvent.click(within(await screen.findByRole("alertdialog")).getByRole("button", { name: "Delete" }));
    await waitFor(() => expect(toasts()).toContain("Failed to delete invoice: Only drafts can be deleted"));
    expect(logged).toHaveBeenCalledWith("Failed to delete invoice", expect.anything());
    logged.mockRestore();
  });

  it("asks before an edit drops a support line, and saves nothing when the question is closed", async () => {
    signIn(1);
    await openInvoices();
    await rowAction("INV-1", "Edit");
    const form = await screen.findByRole("dialog", { name: "Edit Invoice" });
    await userEvent.click(within(form).getByRole("button", { name: "Remove line 2" }));
    await userEvent.click(within(form).getByRole("button", { name: "Save Changes" }));
    const question = await screen.findByRole("alertdialog");
    expect(question).toHaveTextContent("You are removing 1 line item(s)");
    await userEvent.keyboard("{Escape}");
    await waitFor(() => expect(screen.queryByRole("dialog", { name: "Edit Invoice" })).toBeNull());
    expect(writes()).toEqual([]);
  });

  it("saves the edit with the shorter sources once the revert is confirmed", async () => {
    signIn(1);
    await openInvoices();
    await rowAction("INV-1", "Edit");
    const again = await screen.findByRole("dialog", { name: "Edit Invoice" });
    await userEvent.click(within(again).getByRole("button", { name: "Remove line 2" }));
    await userEvent.click(within(again).getByRole("button", { name: "Save Changes" }));
    await userEvent.click(within(await screen.findByRole("alertdialog")).getByRole("button", { name: "Yes, revert them" }));
    await waitFor(() => expect(writes()).toHaveLength(1));
    expect(writes()[0]?.[2]).toMatchObject({
      line_items: [expect.objectContaining({ description: "Labels", unit: "fixed", total_price: 640, source_item_id: "vb-1" })],
      source_items: [{ item_id: "vb-1", item_type: "vendor_bill", amount: 640 }],
    });
    await waitFor(() => expect(toasts()).toContain("1 support item(s) reverted to Unbilled"));
    expect(screen.queryByRole("dialog", { name: "Edit Invoice" })).toBeNull();
  });

  it("shows a reader the lists without notices, buttons or actions", async () => {
    signIn(5, { "billing.invoices.own_team": "view" });
    http.setHandler((r) => (r.path.endsWith("/company-settings") ? envelope([{ default_currency: "" }]) : answer(r)));
    await openInvoices();
    expect(screen.queryByText("Finish billing setup")).toBeNull();
    expect(screen.queryByRole("button", { name: "New Invoice" })).toBeNull();
    expect(screen.queryByRole("button", { name: "Actions" })).toBeNull();
  });
});
