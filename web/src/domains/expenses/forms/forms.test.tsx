import { render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeAll, describe, expect, it, vi } from "vitest";

import "../../../test/cleanup";
import { setDisplayCurrency } from "../../../lib/money-currency";
import { loadTestTranslations } from "../../../test/test-i18n";
import { withQueries } from "../../billing/testing/billing-fixtures";
import { OperatingExpenseFormDialog } from "./operating-expense-form-dialog";
import { VendorBillFormDialog } from "./vendor-bill-form-dialog";

beforeAll(() => loadTestTranslations("en"));
setDisplayCurrency("EUR");

const settings = (rate: unknown) => ({ '["companySettings"]': [{ default_tax_rate: rate }] });

describe("VendorBillFormDialog", () => {
  it("opens a failed submission's section with its message and keeps what was typed", async () => {
    const onSubmit = vi.fn();
    render(<VendorBillFormDialog open onClose={() => undefined} onSubmit={onSubmit} />, { wrapper: withQueries(settings(20)) });
    await userEvent.click(screen.getByRole("button", { name: "Create Vendor Bill" }));
    expect(await screen.findByText("Vendor name is required")).toBeInTheDocument();
    expect(onSubmit).not.toHaveBeenCalled();
    await userEvent.type(screen.getByLabelText(/Net Amount/), "100");
    expect(screen.getByTestId("bill-total")).toHaveTextContent("€120.00(VAT: 20.00)");
    await userEvent.click(screen.getByRole("button", { name: "Bill Details" }));
    await userEvent.click(screen.getByRole("button", { name: "Bill Details" }));
    expect(screen.getByLabelText(/Net Amount/)).toHaveValue(100);
  });

  it.each([
    [0, "0"],
    [null, "0"],
    [7.5, "7.5"],
  ])("opens a new bill at the company rate %s as %s", async (rate, shown) => {
    render(<VendorBillFormDialog open onClose={() => undefined} onSubmit={() => undefined} />, { wrapper: withQueries(settings(rate)) });
    await userEvent.click(screen.getByRole("button", { name: "Bill Details" }));
    await waitFor(() => expect(screen.getByLabelText(/VAT Rate/)).toHaveValue(Number(shown)));
  });
});

describe("OperatingExpenseFormDialog", () => {
  it("hands an edited expense over without its reimbursement status", async () => {
    const onSubmit = vi.fn();
    const edit = { id: "x", expense_date: "2024-02-02", category: "Travel", description: "Taxi", amount: 24, employee_id: "e1", reimbursement_status: "approved" };
    render(<OperatingExpenseFormDialog open onClose={() => undefined} onSubmit={onSubmit} editData={edit} />, { wrapper: withQueries() });
    await userEvent.click(screen.getByRole("button", { name: "Save" }));
    await waitFor(() => expect(onSubmit).toHaveBeenCalledTimes(1));
    expect(onSubmit.mock.calls[0]?.[0]).not.toHaveProperty("reimbursement_status");
    expect(onSubmit.mock.calls[0]?.[0]).toMatchObject({ amount: 24, receipt_url: null, employee_id: "e1" });
  });
});
