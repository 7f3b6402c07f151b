import { render, screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeAll, describe, expect, it, vi } from "vitest";

import "../../../test/cleanup";
import { loadTestTranslations } from "../../../test/test-i18n";
import { withQueries } from "../../../domains/billing/testing/billing-fixtures";
import type { InvoiceEditData } from "./invoice-draft";
import { InvoiceFormDialog, type InvoiceFormDialogProps } from "./invoice-form-dialog";

beforeAll(() => loadTestTranslations("en"));

const cache = withQueries({
  '["clients",null]': [{ _id: "c1", name: "Harbor Foods" }],
  '["projects",null]': [{ _id: "p1", name: "Loyalty app", client_id: "c1" }],
  '["companySettings"]': [{ default_currency: "EUR", default_tax_rate: 20, default_tax_label: "VAT" }],
});

const show = (props: Partial<InvoiceFormDialogProps> = {}) => {
  const onSubmit = vi.fn((): Promise<boolean> | boolean => true);
  const onClose = vi.fn();
  render(<InvoiceFormDialog open onClose={onClose} onSubmit={onSubmit} currency="EUR" {...props} />, { wrapper: cache });
  return { onSubmit: (props.onSubmit as typeof onSubmit | undefined) ?? onSubmit, onClose };
};

const lineFields = (index: number) => ({
  quantity: screen.getAllByRole("spinbutton", { name: "Qty" })[index] as HTMLElement,
  price: screen.getAllByRole("spinbutton", { name: "Price" })[index] as HTMLElement,
  description: screen.getAllByRole("textbox", { name: "Description" })[index] as HTMLElement,
});

async function fill(el: HTMLElement, text: string) {
  await userEvent.clear(el);
  if (text) await userEvent.type(el, text);
}

describe("InvoiceFormDialog", () => {
  it("adds up its lines as they are typed and hands the draft over", async () => {
    const edit: InvoiceEditData = {
      id: "inv-7",
      number: "INV-4007",
      clientId: "c1",
      issueDate: "2025-03-10",
      dueDate: "2025-04-09",
      taxRate: 20,
      taxLabel: "",
      currency: "EUR",
      lineItems: [
        { description: "Design", quantity: 2, unit: "hours", unitPrice: 150, totalPrice: 300 },
        { description: "Review", quantity: 0.5, unit: "hours", unitPrice: 100, totalPrice: 50 },
      ],
    };
    const { onSubmit, onClose } = show({ editData: edit });
    const totals = screen.getByText("Subtotal").closest("dl") as HTMLElement;
    expect(within(totals).getByText("€350.00")).toBeInTheDocument();
    expect(within(totals).getByText("VAT (20%)").nextSibling?.textContent).toBe("€70.00");
    expect(within(totals).getByText("€420.00")).toBeInTheDocument();
    await userEvent.click(screen.getByRole("button", { name: "Save Changes" }));
    await vi.waitFor(() => expect(onClose).toHaveBeenCalled());
    expect(onSubmit).toHaveBeenCalledWith(expect.objectContaining({ id: "inv-7", subtotal: 350, taxAmount: 70, amount: 420, taxLabel: "VAT", client: "Harbor Foods" }));
  });

  it("stays open with the rules' messages", async () => {
    const { onSubmit } = show({ defaultValues: { client: "c1", issueDate: "2025-03-10", dueDate: "2025-03-09" } });
    await fill(lineFields(0).description, "Design");
    await fill(lineFields(0).quantity, "0");
    await userEvent.click(screen.getByRole("button", { name: "Create Invoice" }));
    expect(await screen.findByText("Due date must be on or after the issue date")).toBeInTheDocument();
    expect(screen.getByText("Must be > 0")).toBeInTheDocument();
    expect(onSubmit).not.toHaveBeenCalled();
  });

  it("keeps one line at least", async () => {
    show();
    expect(screen.getByRole("button", { name: "Remove line 1" })).toBeDisabled();
    await userEvent.click(screen.getByRole("button", { name: "Add Line Item" }));
    expect(screen.getByRole("button", { name: "Remove line 2" })).toBeEnabled();
    await userEvent.click(screen.getByRole("button", { name: "Remove line 1" }));
    expect(screen.getAllByRole("textbox", { name: "Description" })).toHaveLength(1);
  });

  it("keeps everything typed when the save fails", async () => {
    const onSubmit = vi.fn(() => Promise.resolve(false));
    const onClose = vi.fn();
    render(<InvoiceFormDialog open onClose={onClose} onSubmit={onSubmit} defaultValues={{ client: "c1", dueDate: "2099-01-01" }} />, { wrapper: cache });
    await fill(lineFields(0).description, "Workshop");
    await userEvent.click(screen.getByRole("button", { name: "Create Invoice" }));
    await vi.waitFor(() => expect(onSubmit).toHaveBeenCalled());
    await screen.findByRole("button", { name: "Create Invoice" });
    expect(onClose).not.toHaveBeenCalled();
    expect(lineFields(0).description).toHaveValue("Workshop");
  });
});
