import { screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeAll, beforeEach, describe, expect, it } from "vitest";

import { fakeHttpEachTest } from "../../test/fake-http-each-test";
import { envelope, type FakeRequest } from "../../api/testing/fake-http";
import "../../test/cleanup";
import { loadTestTranslations } from "../../test/test-i18n";
import type { ProfitAndLossReport } from "./profit-report";
import { ProfitPage } from "./profit-page";
import { renderRouted } from "../../test/render-with-queries";

const year = new Date().getFullYear();

// A report whose figures follow its period, so a new request shows new figures.
function reportFor(request: FakeRequest): ProfitAndLossReport {
  const start = request.query.get("period_start") ?? "";
  const q1 = start.endsWith("-01-01") && request.query.get("period_end")?.endsWith("-03-31");
  const revenue = q1 ? 1000 : 4000;
  return {
    summary: { total_revenue: revenue, total_costs: 400, net_profit: revenue - 400, profit_margin: 23.5 },
    revenue: { by_period: [{ period: `${year}-01`, amount: revenue }], by_client: [{ client_id: "c1", client_name: "Harbor Foods", amount: revenue / 4 }] },
    costs: { payroll: 0, operating_expenses: 300, vendor_bills: 100, total: 400, by_period: [{ period: `${year}-01`, payroll: 0, operating: 300, vendor: 100 }] },
    trends: [{ period: `${year}-01`, revenue, costs: 400, profit: revenue - 400 }],
    currency: "EUR",
    currency_breakdown: [{ currency: "EUR" }, { currency: "USD" }],
  };
}

const http = fakeHttpEachTest((request) => {
  if (request.path.endsWith("/reports/profit-and-loss")) return failing ? { status: 500, body: { message: "down" } } : envelope(reportFor(request));
  return envelope([]);
});
let failing = false;
const reportRequests = () => http.requests.filter((r) => r.path.endsWith("/reports/profit-and-loss")).map((r) => Object.fromEntries(r.query));

function openPage() {
  renderRouted(<ProfitPage />);
}

beforeAll(() => loadTestTranslations("en"));

beforeEach(() => {
  failing = false;
});

describe("ProfitPage", () => {
  it("asks for the year by month, then for the chosen quarter, and shows its figures", async () => {
    openPage();
    expect(await screen.findAllByText("€3,600.00")).not.toHaveLength(0);
    expect(reportRequests()).toEqual([{ period_start: `${year}-01-01`, period_end: `${year}-12-31`, group_by: "month" }]);
    await userEvent.click(screen.getByRole("radio", { name: "Q1" }));
    expect(await screen.findAllByText("€600.00")).not.toHaveLength(0);
    expect(reportRequests()[1]).toEqual({ period_start: `${year}-01-01`, period_end: `${year}-03-31`, group_by: "month" });
    expect(screen.getByText(/Amounts shown in EUR; this tenant also has records/)).toBeTruthy();
  });

  it("says when the report could not be read and shows the empty view", async () => {
    failing = true;
    openPage();
    expect(await screen.findByRole("alert")).toHaveTextContent("could not be loaded");
    expect(screen.getAllByText("€0.00").length).toBeGreaterThan(0);
    expect(screen.getByText("0.0%")).toBeTruthy();
    failing = false;
    await userEvent.click(screen.getByRole("button", { name: "Try again" }));
    expect(await screen.findAllByText("€3,600.00")).not.toHaveLength(0);
  });

  it("opens each detail dialog from the revenue and costs tabs and closes it with Escape, not by a click inside", async () => {
    openPage();
    await screen.findAllByText("€3,600.00");
    await userEvent.click(screen.getByRole("tab", { name: "Revenue" }));
    await userEvent.click(screen.getByRole("button", { name: /Harbor Foods/ }));
    const client = await screen.findByRole("dialog", { name: "Harbor Foods" });
    expect(within(client).getByText("25% of total revenue")).toBeTruthy();
    await userEvent.click(within(client).getByText("Client Revenue"));
    expect(screen.getByRole("dialog", { name: "Harbor Foods" })).toBeTruthy();
    await userEvent.keyboard("{Escape}");
    await waitFor(() => expect(screen.queryByRole("dialog")).toBeNull());

    await userEvent.click(screen.getByRole("button", { name: "Client Invoices" }));
    const source = await screen.findByRole("dialog", { name: "Client Invoices" });
    expect(within(source).getByText("100.0% of total revenue")).toBeTruthy();
    expect(within(source).getByText("Stable")).toBeTruthy();
    await userEvent.keyboard("{Escape}");
    await waitFor(() => expect(screen.queryByRole("dialog")).toBeNull());

    await userEvent.click(screen.getByRole("tab", { name: "Costs" }));
    // Payroll of 0 leaves two parts in the composition bar, but stays in the details.
    expect([...document.querySelectorAll("[data-part]")].map((p) => p.textContent)).toEqual(["75.0%", "25.0%"]);
    expect(screen.getAllByText("Labor (Payroll)").length).toBeGreaterThan(1);
    await userEvent.click(screen.getAllByRole("button", { name: /Operating Expenses/ })[0] as HTMLElement);
    const category = await screen.findByRole("dialog", { name: "Operating Expenses" });
    expect(within(category).getByText("75.0% of total costs")).toBeTruthy();
    await userEvent.click(within(category).getByRole("button", { name: "Close" }));
    await waitFor(() => expect(screen.queryByRole("dialog")).toBeNull());
  });
});
