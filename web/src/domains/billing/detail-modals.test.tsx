import { render, screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeAll, describe, expect, it, vi } from "vitest";

import "../../test/cleanup";
import { loadTestTranslations } from "../../test/test-i18n";
import { useToastStore } from "../../ui/toast/toast-store";
import { BillableItemDetailModal, type SupportBillableItem } from "./billable-item-detail-modal";
import type { TransactionView } from "./billing-views";
import { withQueries } from "./testing/billing-fixtures";
import { TransactionDetailModal, type TransactionDetailModalProps } from "./transaction-detail-modal";

beforeAll(() => loadTestTranslations("en"));

const tx = (fields: Partial<TransactionView> = {}): TransactionView => ({
  id: "t1",
  clientId: "c1",
  client: "Harbor Foods",
  invoice_id: null,
  date: "2025-03-04",
  reference: "BT-20417",
  description: "Studio rent",
  type: "expense",
  amount: 250,
  balance: 0,
  currency: "EUR",
  status: "completed",
  paymentMethod: "",
  ...fields,
});

const showTx = (props: Partial<TransactionDetailModalProps>) =>
  render(<TransactionDetailModal open onClose={() => undefined} transaction={tx()} {...props} />, { wrapper: withQueries() });

const section = (name: string) => screen.queryByRole("heading", { name })?.parentElement ?? null;

describe("TransactionDetailModal", () => {
  it.each<[TransactionView["type"], string]>([
    ["expense", "\u2212€250.00"],
    ["refund", "\u2212€250.00"],
    ["transfer", "+€250.00"],
    ["income", "+€250.00"],
  ])("signs a %s as %s", (type, shown) => {
    showTx({ transaction: tx({ type }) });
    expect(screen.getByText(shown)).toBeInTheDocument();
  });

  it("shows the related invoice only when there is one, and opens it only when it can", async () => {
    showTx({});
    expect(section("Related Invoice")).toBeNull();
    const onViewInvoice = vi.fn();
    showTx({ transaction: tx({ id: "t2", invoice_id: "inv-7" }), onViewInvoice });
    await userEvent.click(screen.getByRole("button", { name: /inv-7/ }));
    expect(onViewInvoice).toHaveBeenCalledWith("inv-7");
  });

  it.each<[string, TransactionView["status"], Partial<TransactionDetailModalProps>, string[]]>([
    ["pending with delete only", "pending", { onDelete: () => undefined }, ["Delete"]],
    ["pending with both", "pending", { onDelete: () => undefined, onStatusChange: () => undefined }, ["Mark Completed", "Mark Failed", "Delete"]],
    ["completed", "completed", { onDelete: () => undefined, onStatusChange: () => undefined }, []],
    ["pending without callbacks", "pending", {}, []],
  ])("%s offers %j", (_name, status, callbacks, buttons) => {
    showTx({ transaction: tx({ status }), ...callbacks });
    const actions = section("Actions");
    expect(actions ? within(actions).getAllByRole("button").map((b) => b.textContent) : []).toEqual(buttons);
  });

  it("copies the reference and says so", async () => {
    const writeText = vi.fn().mockResolvedValue(undefined);
    Object.defineProperty(navigator, "clipboard", { value: { writeText }, configurable: true });
    showTx({ transaction: tx({ paymentMethod: "bank_transfer" }) });
    expect(screen.getByText("Bank transfer")).toBeInTheDocument();
    await userEvent.click(screen.getByRole("button", { name: "Copy reference" }));
    expect(writeText).toHaveBeenCalledWith("BT-20417");
    expect(useToastStore.getState().toasts.at(-1)?.message).toBe("Reference copied");
  });
});

const item = (fields: Partial<SupportBillableItem> = {}): SupportBillableItem => ({
  id: "cr-3",
  clientId: "client-birchwood",
  type: "change_request",
  ticketNumber: "CHG-0003",
  title: "Upgrade the booking database",
  client: "Birchwood Hotels",
  hours: 2.5,
  rate: 80,
  amount: 200,
  currency: "EUR",
  billingStatus: "unbilled",
  closedDate: "2025-03-04",
  ...fields,
});

describe("BillableItemDetailModal", () => {
  const show = (props: Partial<Parameters<typeof BillableItemDetailModal>[0]>) =>
    render(<BillableItemDetailModal open onClose={() => undefined} item={item()} {...props} />, { wrapper: withQueries() });

  it("adds VAT at the company's rate and shows how the charge is made up", () => {
    show({ defaultTaxRate: 20 });
    const breakdown = section("Billing Breakdown") as HTMLElement;
    expect(within(breakdown).getByText("Subtotal").nextSibling?.textContent).toBe("€200.00");
    expect(within(breakdown).getByText("VAT (20%)").nextSibling?.textContent).toBe("€40.00");
    expect(within(breakdown).getByText("Total").nextSibling?.textContent).toBe("€240.00");
    expect(within(breakdown).getByText("2.5h × €80.00 = €200.00")).toBeInTheDocument();
    expect(screen.getByText("Mar 4, 2025")).toBeInTheDocument();
  });

  it.each<[number]>([[0], [-5]])("hides VAT at a rate of %d", (rate) => {
    show({ defaultTaxRate: rate });
    expect(screen.queryByText(/^VAT/)).toBeNull();
    expect(screen.getByText("Total").nextSibling?.textContent).toBe("€200.00");
  });

  it.each<[SupportBillableItem["billingStatus"], string | null, string | null]>([
    ["unbilled", "Write Off", "written_off"],
    ["written_off", "Restore to Unbilled", "unbilled"],
    ["billed", null, null],
  ])("a %s item offers %s", async (billingStatus, button, sent) => {
    const onStatusChange = vi.fn();
    show({ item: item({ billingStatus }), onStatusChange });
    if (!button) {
      expect(section("Actions")).toBeNull();
      return;
    }
    await userEvent.click(screen.getByRole("button", { name: button }));
    expect(onStatusChange).toHaveBeenCalledWith("cr-3", sent);
  });

  it("prices an incident per incident", () => {
    show({ item: item({ type: "incident", ticketNumber: "INC-12", hours: 0, rate: 150, amount: 150 }) });
    expect(screen.getByText("1 × €150.00 = €150.00")).toBeInTheDocument();
    expect(screen.getByText("Per incident (flat)")).toBeInTheDocument();
  });
});
