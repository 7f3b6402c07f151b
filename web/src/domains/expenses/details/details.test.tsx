import { render, screen } from "@testing-library/react";
import { beforeAll, describe, expect, it } from "vitest";

import "../../../test/cleanup";
import { setDisplayCurrency } from "../../../lib/money-currency";
import { loadTestTranslations } from "../../../test/test-i18n";
import { withQueries } from "../../billing/testing/billing-fixtures";
import { CompanyAssetDetailModal } from "./company-asset-detail-modal";
import { OperatingExpenseDetailModal } from "./operating-expense-detail-modal";
import { VendorBillDetailModal } from "./vendor-bill-detail-modal";

beforeAll(() => loadTestTranslations("en"));
setDisplayCurrency("EUR");

describe("document links", () => {
  it.each([
    ["https://files.example.com/inv.pdf", true],
    ["http://files.example.com/inv.pdf", true],
    ["javascript:alert(1)", false],
    ["data:text/html,<b>x</b>", false],
    ["files/inv.pdf", false],
  ])("a bill's invoice address %s is a link: %s", (url, link) => {
    render(<VendorBillDetailModal open onClose={() => undefined} bill={{ id: "b", vendor_name: "Cloudnest", invoice_url: url }} />, { wrapper: withQueries() });
    expect(screen.queryByRole("link", { name: "View Invoice" }) !== null).toBe(link);
    if (!link) expect(screen.getByText(url)).toBeInTheDocument();
  });
});

describe("detail figures on screen", () => {
  it("shows what is still due on a part-paid bill", () => {
    render(<VendorBillDetailModal open onClose={() => undefined} bill={{ id: "b", vendor_name: "Cloudnest", amount: 100, vat_rate: 20, vat_amount: 20, paid_amount: 50, currency: "EUR" }} />, { wrapper: withQueries() });
    expect(screen.getAllByText("€70.00").length).toBeGreaterThan(0);
    expect(screen.getByText("42% paid")).toBeInTheDocument();
  });

  it("names the AI subscription that wrote an expense, and offers no actions it was not given", () => {
    render(<OperatingExpenseDetailModal open onClose={() => undefined} expense={{ id: "e", description: "Seat", metadata: { source: "ai_employee" } }} employeeName="  " />, { wrapper: withQueries() });
    expect(screen.getByText(/Written automatically by an AI employee subscription/)).toBeInTheDocument();
    expect(screen.queryByRole("button", { name: "Edit" })).toBeNull();
  });

  it("shows an asset's loss and the share it keeps", () => {
    render(<CompanyAssetDetailModal open onClose={() => undefined} asset={{ id: "a", description: "Laptop", purchase_price: 1000, current_value: 600, currency: "EUR" }} />, { wrapper: withQueries() });
    expect(screen.getByText("-€400.00")).toBeInTheDocument();
    expect(screen.getByText("60% retained")).toBeInTheDocument();
    expect(screen.getByText("Unassigned")).toBeInTheDocument();
  });
});
