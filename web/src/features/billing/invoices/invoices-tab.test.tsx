import { render, screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeAll, describe, expect, it, vi } from "vitest";

import "../../../test/cleanup";
import { loadTestTranslations } from "../../../test/test-i18n";
import { invoiceView, withQueries } from "../../../domains/billing/testing/billing-fixtures";
import type { InvoiceView } from "../../../domains/billing/billing-views";
import { InvoicesTab, type InvoicesTabProps } from "./invoices-tab";

beforeAll(() => loadTestTranslations("en"));

const invoices: InvoiceView[] = [
  invoiceView({ id: "a", number: "INV-1001", status: "paid", amount: 1000, paid: 1000 }),
  invoiceView({ id: "b", number: "INV-1002", status: "paid", amount: 500, paid: 500, currency: "USD", client: "Northwind Logistics", clientId: "c2" }),
  invoiceView({ id: "c", number: "INV-1003", status: "partial", amount: 1000, paid: 400 }),
  invoiceView({ id: "d", number: "INV-1004", status: "overdue", amount: 300 }),
];

const handlers = { edit: vi.fn(), markSent: vi.fn(), recordPayment: vi.fn(), markOverdue: vi.fn(), duplicate: vi.fn(), cancel: vi.fn(), delete: vi.fn() };

const show = (props: Partial<InvoicesTabProps> = {}) =>
  render(
    <InvoicesTab
      invoices={invoices}
      invoiceActionHandlers={handlers}
      onViewInvoice={() => undefined}
      canEdit
      onCreateInvoice={() => undefined}
      onGenerateFromBillable={() => undefined}
      unbilledCount={0}
      readinessBlockedReason={null}
      {...props}
    />,
    { wrapper: withQueries({ '["clients",null]': [], '["client-statuses",null]': [] }) },
  );

const card = (title: string) => screen.getByText(title).closest("div")?.parentElement?.textContent ?? "";
const tableRows = () => within(screen.getByRole("table", { name: "Invoices" })).getAllByRole("row").slice(1);

describe("InvoicesTab", () => {
  it("totals each currency apart", () => {
    show();
    expect(card("Revenue")).toContain("€1,000.00 + $500.00");
    expect(card("Outstanding")).toContain("€600.00");
    const total = tableRows().at(-1) as HTMLElement;
    expect(total).toHaveTextContent("4 invoices");
    expect(total).toHaveTextContent("€2,300.00 + $500.00");
    expect(total).toHaveTextContent("€900.00");
  });

  it("shows 0 in the display currency when nothing was paid", () => {
    show({ invoices: [invoices[3] as InvoiceView] });
    expect(card("Revenue")).toContain("€0.00");
  });

  it("finds by number or client whatever the case, and ignores a blank search", async () => {
    show();
    const search = screen.getByRole("searchbox", { name: "Search invoices..." });
    await userEvent.type(search, "northWIND");
    expect(tableRows().slice(0, -1).map((r) => r.textContent?.slice(0, 8))).toEqual(["INV-1002"]);
    await userEvent.clear(search);
    await userEvent.type(search, "1003");
    expect(tableRows()).toHaveLength(2);
    await userEvent.clear(search);
    await userEvent.type(search, "   ");
    expect(tableRows()).toHaveLength(5);
  });

  it("writes a paid balance as a dash and an open one in full", () => {
    show();
    const [paid, , partial] = tableRows();
    expect(paid).toHaveTextContent("—");
    expect(partial).toHaveTextContent("€600.00");
  });

  it("badges a large unbilled count and blocks both buttons while setup is missing", () => {
    show({ unbilledCount: 150, readinessBlockedReason: "Finish billing setup first: Default tax rate" });
    expect(screen.getByText("99+")).toBeInTheDocument();
    expect(screen.getByRole("button", { name: /Generate from Billable Items/ })).toBeDisabled();
    expect(screen.getByRole("button", { name: "New Invoice" })).toBeDisabled();
  });

  it("gives a reader without edit rights no buttons and no row actions", () => {
    show({ canEdit: false });
    expect(screen.queryByRole("button", { name: "New Invoice" })).toBeNull();
    expect(screen.queryByRole("button", { name: "Actions" })).toBeNull();
    expect(screen.getAllByRole("button", { name: /View invoice/ })).toHaveLength(4);
  });
});
