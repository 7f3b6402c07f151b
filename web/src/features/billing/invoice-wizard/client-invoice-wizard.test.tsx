import { screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeAll, beforeEach, describe, expect, it } from "vitest";

import { envelope, type FakeReply, type FakeRequest } from "../../../api/testing/fake-http";
import type { SupportBillableItem } from "../../../domains/billing/support-items";
import "../../../test/cleanup";
import { fakeHttpEachTest } from "../../../test/fake-http-each-test";
import { renderRouted } from "../../../test/render-with-queries";
import { loadTestTranslations } from "../../../test/test-i18n";
import { useToastStore } from "../../../ui/toast/toast-store";
import { ClientInvoiceWizard } from "./client-invoice-wizard";

const billable = { is_billable_to_client: true, client_id: "c1" };
const bill = { _id: "vb-1", ...billable, bill_number: "PR-1", vendor_name: "Print House", amount: 100, vat_rate: 20, vat_amount: 20, currency: "EUR" };
const expense = { _id: "oe-1", ...billable, description: "Courier", amount: 24, currency: "EUR" };
const usdExpense = { _id: "oe-2", ...billable, description: "Fonts", amount: 50, currency: "USD" };
const incident: SupportBillableItem = {
  id: "inc-1", clientId: "c1", ticketNumber: "INC-7", type: "incident", client: "Harbor Foods", title: "Outage",
  hours: 0, rate: 120, amount: 120, currency: "EUR", billingStatus: "unbilled", closedDate: "",
};

const http = fakeHttpEachTest(answer);
let failPatchOf = "";

function answer(request: FakeRequest): FakeReply {
  const path = request.path.replace("/api/v1", "");
  if (request.method === "POST") return envelope({ ...(request.json as object), _id: "inv-new", invoice_number: "INV-9001" });
  if (request.method === "PATCH") return path.endsWith(failPatchOf) && failPatchOf ? { status: 503, body: { message: "busy" } } : envelope({ _id: path.split("/").pop() });
  return envelope([]);
}

const writes = () => http.requests.filter((r) => r.method !== "GET").map((r) => [r.method, r.path.replace("/api/v1", "")]);
const toasts = () => useToastStore.getState().toasts.map((t) => t.message);

function open(expenses: readonly Record<string, unknown>[] = [expense]) {
  renderRouted(
    <ClientInvoiceWizard
      open
      onClose={() => undefined}
      defaultCurrency="EUR"
      lists={{ vendorBills: [bill], operatingExpenses: expenses, companyAssets: [] }}
      tickets={[incident]}
      clientName={(id) => (id === "c1" ? "Harbor Foods" : undefined)}
      companyTaxRate={20}
    />,
  );
}

async function toReview() {
  await userEvent.click(await screen.findByRole("button", { name: "Select: Harbor Foods" }));
  await userEvent.click(screen.getByRole("button", { name: "Next" }));
  await screen.findByText("Step 3 of 3 — Review & Create");
}

beforeAll(() => loadTestTranslations("en"));
beforeEach(() => {
  failPatchOf = "";
  useToastStore.setState({ toasts: [] });
});

describe("ClientInvoiceWizard", () => {
  it("after a failed billed patch, a second click only retries that patch and makes no second invoice", async () => {
    failPatchOf = "/operating-expenses/oe-1";
    open();
    await toReview();
    await userEvent.click(screen.getByRole("button", { name: "Create Draft Invoice" }));
    await screen.findByText(/Invoice INV-9001 was created, but 1 item\(s\) are not yet marked billed: Expense: Courier/);
    expect(writes()).toEqual([
      ["POST", "/client-invoices"],
      ["PATCH", "/vendor-bills/vb-1"],
      ["PATCH", "/operating-expenses/oe-1"],
      ["PATCH", "/incidents/inc-1"],
    ]);
    expect(screen.getByRole("button", { name: "Back" })).toBeDisabled();

    failPatchOf = "";
    await userEvent.click(screen.getByRole("button", { name: "Mark remaining items billed" }));
    await waitFor(() => expect(toasts()).toContain("Invoice created with 3 line items"));
    expect(writes().slice(4)).toEqual([["PATCH", "/operating-expenses/oe-1"]]);
  });

  it("refuses a selection of two currencies and names them", async () => {
    open([expense, usdExpense]);
    await toReview();
    await screen.findByText(/Selected items use more than one currency \(EUR, USD\)/);
    expect(screen.getByRole("button", { name: "Create Draft Invoice" })).toBeDisabled();
    expect(writes()).toEqual([]);
  });
});
