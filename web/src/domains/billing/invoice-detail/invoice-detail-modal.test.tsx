import { render, screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeAll, describe, expect, it, vi } from "vitest";

import "../../../test/cleanup";
import { loadTestTranslations } from "../../../test/test-i18n";
import { invoiceView, withQueries } from "../testing/billing-fixtures";
import { InvoiceDetailModal, type InvoiceDetailModalProps } from "./invoice-detail-modal";

beforeAll(() => loadTestTranslations("en"));

const projects = withQueries({ '["projects",null]': [{ _id: "p1", name: "Loyalty app" }] });

function show(props: Partial<InvoiceDetailModalProps>) {
  return render(<InvoiceDetailModal open onClose={() => undefined} invoice={invoiceView()} {...props} />, { wrapper: projects });
}

const all = () => ({ onEdit: vi.fn(), onStatusChange: vi.fn(), onRecordPayment: vi.fn(), onDuplicate: vi.fn(), onDelete: vi.fn() });
const actionNames = () => {
  const heading = screen.queryByRole("heading", { name: "Actions" });
  return heading ? within(heading.parentElement as HTMLElement).getAllByRole("button").map((b) => b.textContent) : [];
};

describe("InvoiceDetailModal", () => {
  it("reads a stored total of 0 as quantity times price, and falls back to the lines' subtotal", () => {
    show({
      invoice: invoiceView({
        subtotal: 0,
        amount: 180,
        lineItems: [
          { description: "Calls", quantity: 2, unit: "hours", unit_price: 50, total_price: 0, project_id: null, source_item_id: null, source_item_type: null },
          { description: "Travel", quantity: 9, unit: "fixed", unit_price: 1, total_price: 50, project_id: "p1", source_item_id: null, source_item_type: null },
        ],
      }),
    });
    const rows = screen.getAllByRole("row").slice(1).map((r) => r.textContent);
    expect(rows).toEqual(["Calls2hours€50.00€100.00", "Travel9fixed€1.00€50.00"]);
    expect(screen.getByText("Subtotal").nextSibling?.textContent).toBe("€150.00");
    expect(screen.getByRole("heading", { name: "Project" }).parentElement?.textContent).toContain("Loyalty app");
  });

  it.each<[string, number, number, string]>([
    ["nothing paid", 1210, 0, "0% collected"],
    ["fully paid", 1210, 1210, "Fully Paid"],
    ["overpaid", 1000, 1200, "Fully Paid"],
    ["no amount", 0, 50, "0% collected"],
    ["part paid", 1000, 400, "40% collected"],
  ])("%s shows %s", (_name, amount, paid, caption) => {
    show({ invoice: invoiceView({ amount, paid, status: "partial" }) });
    expect(screen.getByText(caption)).toBeInTheDocument();
    expect(screen.queryByText("Balance Due") !== null).toBe(amount - paid > 0);
  });

  it.each<[string, string[]]>([
    ["draft", ["Edit Invoice", "Mark as Sent", "Duplicate", "Delete"]],
    ["sent", ["Record Payment", "Mark Overdue", "Cancel", "Duplicate"]],
    ["partial", ["Record Payment", "Mark Overdue", "Duplicate"]],
    ["overdue", ["Record Payment", "Cancel", "Duplicate"]],
    ["paid", ["Duplicate"]],
    ["cancelled", []],
  ])("a %s invoice offers %j", (status, names) => {
    show({ invoice: invoiceView({ status }), ...all() });
    expect(actionNames()).toEqual(names);
  });

  it("offers nothing without callbacks, and only reports the choice", async () => {
    show({ invoice: invoiceView({ status: "draft" }) });
    expect(actionNames()).toEqual([]);
    const callbacks = all();
    const onClose = vi.fn();
    show({ invoice: invoiceView({ status: "sent" }), onClose, ...callbacks });
    await userEvent.click(screen.getByRole("button", { name: "Cancel" }));
    expect(callbacks.onStatusChange).toHaveBeenCalledWith("inv-1", "cancelled");
    expect(onClose).not.toHaveBeenCalled();
  });

  it("counts its lines and marks an overdue due date", () => {
    vi.useFakeTimers({ now: new Date(2025, 3, 6, 12) });
    try {
      show({ invoice: invoiceView({ status: "overdue", items: 1 }) });
      expect(screen.getByText("1 line item")).toBeInTheDocument();
      expect(screen.getByText("3 days overdue")).toBeInTheDocument();
      expect(screen.getByText("Apr 3, 2025")).toBeInTheDocument();
    } finally {
      vi.useRealTimers();
    }
  });

  it("closes on Escape and renders nothing without an invoice", async () => {
    const onClose = vi.fn();
    const { rerender } = show({ onClose });
    await userEvent.keyboard("{Escape}");
    expect(onClose).toHaveBeenCalled();
    rerender(<InvoiceDetailModal open onClose={onClose} invoice={null} />);
    expect(screen.queryByRole("dialog")).toBeNull();
  });
});
