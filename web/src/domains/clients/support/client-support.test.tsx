import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { render, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import type { ReactNode } from "react";
import { MemoryRouter } from "react-router";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

import { envelope, listPage, type FakeReply, type FakeRequest } from "../../../api/testing/fake-http";
import { SIGNED_OUT, useAuthStore } from "../../../stores/auth-store";
import { buildEmployeeCopy } from "../../../stores/employee-copy";
import { fakeHttpEachTest } from "../../../test/fake-http-each-test";
import "../../../test/cleanup";
import { loadTestTranslations } from "../../../test/test-i18n";
import { useToastStore } from "../../../ui/toast/toast-store";
import { ClientSupportTab, type ClientSupportTabProps } from "../detail/client-support-tab";
import { clientView, contactView } from "../detail/client-view";
import { ClientServiceBilling } from "./client-service-billing";
import { SupportPricingOverrideCard } from "./support-pricing-override-card";

vi.setConfig({ testTimeout: 20_000 });
beforeAll(() => loadTestTranslations("en"));

type Routes = Record<string, (r: FakeRequest) => FakeReply>;
const served = (r: FakeRequest) => `${r.method} ${r.path.replace(/^.*\/api\/v1/, "")}`;
let routes: Routes;
const http = fakeHttpEachTest((r) => routes[served(r)]?.(r) ?? listPage([], 1, 100, 0));
const writes = () => http.requests.filter((r) => r.method !== "GET").map((r) => [served(r), r.json]);
const toasts = () => useToastStore.getState().toasts.map((t) => [t.type, t.message]);
let queries: QueryClient;

beforeEach(() => {
  routes = {
    "GET /company-settings": () => listPage([{ _id: "s1", default_currency: "EUR", default_tax_rate: 20, support_pricing_incident_price: 80, support_pricing_change_price: 150, support_pricing_change_mode: "per_hour" }], 1, 100, 1),
    "PATCH /clients/c1": (r) => envelope({ _id: "c1", ...(r.json as object) }),
  };
  queries = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  useAuthStore.setState({ isAuthenticated: true, employee: buildEmployeeCopy({ id: "me", name: "Elena", access_level: 1 }) });
});

afterEach(() => {
  queries.clear();
  useAuthStore.setState(SIGNED_OUT);
  useToastStore.setState({ toasts: [] });
});

const wrap = (node: ReactNode) =>
  render(
    <QueryClientProvider client={queries}>
      <MemoryRouter>{node}</MemoryRouter>
    </QueryClientProvider>,
  );

describe("SupportPricingOverrideCard", () => {
  const company = { support_pricing_incident_price: 80, support_pricing_change_price: 150, support_pricing_change_mode: "per_hour" };

  it("shows a price of 0 as included, an absent one as not set", () => {
    wrap(<SupportPricingOverrideCard client={{ _id: "c1", support_pricing_incident_price: 0 }} companySettingsRecord={{}} currency="EUR" readOnly />);
    const card = screen.getByRole("region", { name: "Incident & Change Billing" });
    expect(within(card).getByText("Included")).toBeInTheDocument();
    expect(within(card).getByText("Override")).toBeInTheDocument();
    expect(within(card).getByText("Not set")).toBeInTheDocument();
    expect(within(card).queryByRole("button", { name: "Edit" })).toBeNull();
  });

  it("needs a price for a chosen mode, and keeps the editor when the save fails", async () => {
    routes["PATCH /clients/c1"] = () => ({ status: 500, body: { message: "down" } });
    wrap(<SupportPricingOverrideCard client={{ _id: "c1" }} companySettingsRecord={company} currency="EUR" readOnly={false} />);
    const card = screen.getByRole("region", { name: "Incident & Change Billing" });
    expect(within(card).getByText("€80.00 / incident")).toBeInTheDocument();
    await userEvent.click(within(card).getByRole("button", { name: "Edit" }));
    await userEvent.click(within(card).getByRole("radio", { name: "Flat" }));
    expect(within(card).getByText("Enter a price to use this mode.")).toBeInTheDocument();
    expect(within(card).getByRole("button", { name: "Save" })).toBeDisabled();
    await userEvent.type(within(card).getByLabelText("Price per change"), "200");
    await userEvent.click(within(card).getByRole("button", { name: "Save" }));
    await waitFor(() => expect(toasts()).toContainEqual(["error", "Couldn't save support pricing"]));
    expect(writes()).toEqual([["PATCH /clients/c1", { support_pricing_incident_price: null, support_pricing_change_mode: "flat", support_pricing_change_price: 200 }]]);
    expect(within(card).getByLabelText("Price per change")).toHaveValue(200);
  });

  it("names what a blank field inherits", async () => {
    wrap(<SupportPricingOverrideCard client={{ _id: "c1" }} companySettingsRecord={company} currency="EUR" readOnly={false} />);
    await userEvent.click(screen.getByRole("button", { name: "Edit" }));
    await waitFor(() => expect(screen.getByLabelText("Price per incident")).toHaveAttribute("placeholder", "Inherit default — €80.00 per incident"));
    expect(screen.getByLabelText("Change price")).toHaveAttribute("placeholder", "Inherit default — €150.00 per hour");
    expect(screen.getByLabelText("Change price")).toBeDisabled();
  });
});

describe("ClientServiceBilling", () => {
  it("steps back a month and returns to this one", async () => {
    const now = new Date();
    const lastMonth = new Date(now.getFullYear(), now.getMonth() - 1, 10, 12);
    const incidents = [{ _id: "i1", incident_number: "INC-1", title: "Old outage", status: "resolved", priority: "p2", created_at: lastMonth.toISOString() }];
    const rates = { incidentsIncluded: 0, overageRate: 100, changeRate: 0, emergencyMultiplier: 1.5, changePricingMode: "per_hour" as const };
    wrap(<ClientServiceBilling client={{ billing_overrides: { tax_rate: 0 } }} incidents={incidents} changeRequests={[]} rates={rates} currency="EUR" tierName="Gold" />);
    expect(screen.getByText("No billable activity in this period.")).toBeInTheDocument();
    expect(screen.getByRole("button", { name: "Next month" })).toBeDisabled();
    expect(screen.queryByRole("button", { name: "Today" })).toBeNull();
    await userEvent.click(screen.getByRole("button", { name: "Previous month" }));
    expect(screen.getByText("Old outage")).toBeInTheDocument();
    expect(screen.getByTestId("service-billing-subtotal")).toHaveTextContent("€100.00");
    expect(screen.queryByText(/VAT/)).toBeNull();
    await userEvent.click(screen.getByRole("button", { name: "Today" }));
    expect(screen.getByText("No billable activity in this period.")).toBeInTheDocument();
  });
});

describe("ClientSupportTab", () => {
  const contacts = [contactView({ _id: "k1", name: "Maria Georgieva", email: "maria@harbor.example", title: "Head of IT" })];
  const tabProps = (editable: boolean, patch = vi.fn(async () => true)): ClientSupportTabProps => {
    const client = clientView({ _id: "c1", name: "Harbor", primary_support_contact_id: "k1", change_authority_contact_id: "gone" }, undefined, [], []);
    const data = { id: "c1", client, contacts } as unknown as ClientSupportTabProps["data"];
    return { data, tier: undefined, editable, patch, incidents: [], changeRequests: [] };
  };

  it("a reader sees the roles and the freeze block without any way to edit them", () => {
    wrap(<ClientSupportTab {...tabProps(false)} />);
    expect(screen.getByText("Maria Georgieva")).toBeInTheDocument();
    expect(screen.getByText("No contact assigned")).toBeInTheDocument();
    expect(screen.getByText("Changes Allowed — No active freeze periods")).toBeInTheDocument();
    expect(screen.queryByRole("button", { name: /Edit|Manage/ })).toBeNull();
    expect(screen.queryByText("Operations")).toBeNull();
  });

  it("assigns none as null and keeps the picker open when the save fails", async () => {
    const patch = vi.fn(async () => false);
    wrap(<ClientSupportTab {...tabProps(true, patch)} />);
    const primary = screen.getByRole("group", { name: "Primary support contact" });
    await userEvent.click(within(primary).getByRole("button", { name: "Edit" }));
    await userEvent.click(within(primary).getByRole("button", { name: /Primary support contact: Select a contact/ }));
    await userEvent.click(screen.getByRole("option", { name: "None" }));
    await userEvent.click(within(primary).getByRole("button", { name: "Save" }));
    expect(patch).toHaveBeenCalledWith({ primary_support_contact_id: null }, "clientUpdatedSuccessfullyToast", "failedToUpdateClientToast");
    expect(within(primary).getByText("Select a contact")).toBeInTheDocument();
  });

  it("a failed freeze save keeps the dialog open with its edits", async () => {
    let answer = false;
    const patch = vi.fn(async () => answer);
    wrap(<ClientSupportTab {...tabProps(true, patch)} />);
    await userEvent.click(screen.getByRole("button", { name: "Manage" }));
    const editor = screen.getByRole("dialog", { name: "Freeze periods" });
    const year = new Date().getFullYear();
    const march = () => within(within(editor).getByRole("group", { name: `March ${year}` }));
    await userEvent.click(march().getByRole("button", { name: `${year}-03-02` }));
    await userEvent.click(march().getByRole("button", { name: `${year}-03-04` }));
    await userEvent.click(within(editor).getByRole("button", { name: "Save Changes" }));
    await waitFor(() => expect(patch).toHaveBeenCalledTimes(1));
    expect(patch).toHaveBeenCalledWith(
      { change_freeze_windows: [{ name: "Freeze 1", start_date: `${year}-03-02`, end_date: `${year}-03-04`, reason: "", is_recurring: false }] },
      "freezePeriodsUpdatedToast",
      "failedToUpdateFreezePeriodsToast",
    );
    expect(screen.getByRole("dialog", { name: "Freeze periods" })).toBeInTheDocument();
    expect(within(editor).getByText(new RegExp(`Mar 2, ${year}`))).toBeInTheDocument();
    answer = true;
    await userEvent.click(within(editor).getByRole("button", { name: "Save Changes" }));
    await waitFor(() => expect(screen.queryByRole("dialog", { name: "Freeze periods" })).toBeNull());
  });
});
