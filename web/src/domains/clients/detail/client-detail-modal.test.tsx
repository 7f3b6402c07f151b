import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { render, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { MemoryRouter } from "react-router";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

import { fakeHttpEachTest } from "../../../test/fake-http-each-test";
import { envelope, listPage, type FakeReply, type FakeRequest } from "../../../api/testing/fake-http";
import { SIGNED_OUT, useAuthStore } from "../../../stores/auth-store";
import { buildEmployeeCopy } from "../../../stores/employee-copy";
import { useToastStore } from "../../../ui/toast/toast-store";
import "../../../test/cleanup";
import { loadTestTranslations } from "../../../test/test-i18n";
import { ClientDetailModal } from "./client-detail-modal";

vi.setConfig({ testTimeout: 20_000 });
beforeAll(() => loadTestTranslations("en"));

const CLIENT = {
  _id: "c1",
  name: "Harbor Foods",
  status_id: "st-active",
  tier_id: "tier-gold",
  tags: ["retail"],
  contract_currency: "EUR",
  change_freeze_windows: [],
};

type Routes = Record<string, (r: FakeRequest) => FakeReply>;
const http = fakeHttpEachTest((r) => routes[served(r)]?.(r) ?? listPage([], 1, 100, 0));
let routes: Routes;
let client: QueryClient;
let portalUsers: unknown[];

const served = (r: FakeRequest) => `${r.method} ${r.path.replace(/^.*\/api\/v1/, "")}`;
const writes = () => http.requests.filter((r) => r.method !== "GET").map((r) => [served(r), r.json]);
const toasts = () => useToastStore.getState().toasts.map((t) => [t.type, t.message]);
const list = (items: unknown[]) => () => listPage(items, 1, 100, items.length);

beforeEach(() => {
  portalUsers = [{ _id: "pu1", email: "MARIA@harbor.example" }];
  routes = {
    "GET /clients/c1": () => envelope(CLIENT),
    "PATCH /clients/c1": (r) => envelope({ ...CLIENT, ...(r.json as object) }),
    "GET /client-statuses": list([
      { _id: "st-active", name: "Active", order: 0 },
      { _id: "st-archived", name: "Archived", order: 1, is_system: true, system_type: "archived" },
    ]),
    "GET /client-tiers": list([{ _id: "tier-gold", name: "Gold", color: "#C9A765" }]),
    "GET /client-contacts": list([{ _id: "k1", client_id: "c1", first_name: "Maria", last_name: "Ivanova", email: "maria@harbor.example", is_primary: true }]),
    "POST /client-contacts": (r) => envelope({ _id: "k2", ...(r.json as object) }),
    "PATCH /client-contacts/k1": (r) => envelope({ _id: "k1", ...(r.json as object) }),
    "GET /portal-access": () => list(portalUsers)(),
    "POST /portal-access/invite": (r) => envelope({ _id: "pu2", ...(r.json as object) }),
  };
  client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  useAuthStore.setState({ isAuthenticated: true, employee: buildEmployeeCopy({ id: "me", name: "Elena", access_level: 1 }) });
});

afterEach(() => {
  client.clear();
  useAuthStore.setState(SIGNED_OUT);
  useToastStore.setState({ toasts: [] });
});

function renderModal() {
  render(
    <QueryClientProvider client={client}>
      <MemoryRouter>
        <ClientDetailModal client={{ _id: "c1", name: "Harbor Foods" }} onClose={() => undefined} />
      </MemoryRouter>
    </QueryClientProvider>,
  );
  return screen.getByRole("dialog", { name: "Harbor Foods" });
}

describe("opened with the client alone", () => {
  const GOLD = { _id: "tier-gold", name: "Gold", color: "#C9A765", billing_configuration: { incidents_included_per_month: 5, incident_overage_rate: 40 }, sla_configuration: { support_24x7: true } };
  // One tier on every tab: the one the header names, from the service's
  // record of it when no page handed its configuration in.
  it.each<[what: string, tierId: string | null, header: string, financial: RegExp, support: string]>([
    ["a client on a tier", "tier-gold", "Gold", /5 incidents a month included/, "Support hours"],
    ["a client on none", null, "None", /No tier assigned/, "Change Freeze Periods"],
  ])("%s: the header and the tabs agree", async (_what, tierId, header, financial, support) => {
    routes["GET /clients/c1"] = () => envelope({ ...CLIENT, tier_id: tierId });
    routes["GET /client-tiers"] = list([GOLD]);
    const dialog = renderModal();
    await waitFor(() => expect(within(dialog).getByRole("button", { name: "Status" })).toHaveTextContent("Active"));
    await waitFor(() => expect(within(dialog).getByRole("button", { name: "Tier" })).toHaveTextContent(header));
    await userEvent.click(within(dialog).getByRole("tab", { name: "Financial" }));
    expect(within(dialog).getByText(financial)).toBeInTheDocument();
    await userEvent.click(within(dialog).getByRole("tab", { name: "Support" }));
    expect(within(dialog).getAllByText(support).length).toBeGreaterThan(0);
  });

  it("bills production projects only, as the header's revenue, and says what proposals were left out", async () => {
    routes["GET /projects"] = list([
      { _id: "p1", name: "Web shop", client_id: "c1", status_details: { name: "In Progress", category: "production" }, budget: { overall: { estimated_cost: 70000, actual_cost: 20000, currency: "EUR" } } },
      { _id: "p2", name: "Kiosks", client_id: "c1", status_details: { name: "Proposal Submitted", category: "proposal" }, budget: { contract_terms: { contract_value: 9500 } } },
    ]);
    const dialog = renderModal();
    const revenue = within(dialog).getByText("Revenue").parentElement as HTMLElement;
    await waitFor(() => expect(revenue).toHaveTextContent("€70,000.00"));
    await userEvent.click(within(dialog).getByRole("tab", { name: "Financial" }));
    const overview = within(dialog).getByRole("region", { name: "Financial overview" });
    expect(within(overview).getByText("Project billing").parentElement).toHaveTextContent("€70,000.00");
    expect(within(overview).getByText("Not counted: 1 proposal, €9,500.00 proposed.")).toBeInTheDocument();
    expect(within(dialog).queryByRole("cell", { name: "Kiosks" })).toBeNull();
  });
});

describe("status", () => {
  it("an archived status asks first; cancelling leaves the status", async () => {
    const dialog = renderModal();
    const chip = within(dialog).getByRole("button", { name: "Status" });
    await waitFor(() => expect(chip).toHaveTextContent("Active"));
    await userEvent.click(chip);
    await userEvent.click(screen.getByRole("menuitem", { name: "Archived" }));
    const confirm = screen.getByRole("alertdialog", { name: "Archive client" });
    await userEvent.click(within(confirm).getByRole("button", { name: "Cancel" }));
    expect(writes()).toEqual([]);
    await userEvent.click(chip);
    await userEvent.click(screen.getByRole("menuitem", { name: "Archived" }));
    await userEvent.click(within(screen.getByRole("alertdialog")).getByRole("button", { name: "Archive" }));
    await waitFor(() => expect(writes()).toEqual([["PATCH /clients/c1", { status_id: "st-archived" }]]));
  });
});

describe("overview", () => {
  it("saves only the tags, trimmed and without empty items", async () => {
    const dialog = renderModal();
    await userEvent.click(await within(dialog).findByRole("button", { name: "Edit: Tags" }));
    const field = within(dialog).getByRole("textbox", { name: "Tags" });
    await userEvent.clear(field);
    await userEvent.paste(" retail , ,  b2b,");
    await userEvent.click(within(dialog).getByRole("button", { name: "Save" }));
    await waitFor(() => expect(writes()).toEqual([["PATCH /clients/c1", { tags: ["retail", "b2b"] }]]));
    expect(toasts()).toContainEqual(["success", "Client updated"]);
  });
});

describe("contacts", () => {
  // Pasted, not typed: each key drew the whole modal again, which on a busy
  // machine took most of the test's time for three short fields.
  const fill = async (box: HTMLElement, text: string) => {
    await userEvent.click(box);
    await userEvent.paste(text);
  };
  const openContacts = async (dialog: HTMLElement) => {
    await userEvent.click(within(dialog).getByRole("tab", { name: "Contacts" }));
    await within(dialog).findByRole("listitem", { name: "Maria Ivanova" });
  };

  it("a new contact with portal access is created, then invited", async () => {
    const dialog = renderModal();
    await openContacts(dialog);
    await userEvent.click(within(dialog).getByRole("button", { name: "Add Contact" }));
    const form = within(dialog).getByRole("form", { name: "Add Contact" });
    const portal = within(form).getByRole("checkbox", { name: /Grant portal access/ });
    expect(portal).toBeDisabled();
    await fill(within(form).getByRole("textbox", { name: "First name" }), "Petar");
    await fill(within(form).getByRole("textbox", { name: "Last name" }), "Kolev");
    await fill(within(form).getByRole("textbox", { name: "E-mail" }), "petar@harbor.example");
    await userEvent.click(portal);
    const invoices = within(form).getByRole("radiogroup", { name: "Invoices" });
    await userEvent.click(within(invoices).getByRole("radio", { name: "None" }));
    expect(within(invoices).getByRole("radio", { checked: true })).toHaveTextContent("None");
    await userEvent.click(within(form).getByRole("button", { name: "Save" }));

    await waitFor(() => expect(writes()).toHaveLength(2));
    const [created, invited] = writes();
    expect(created?.[0]).toBe("POST /client-contacts");
    expect(created?.[1]).toMatchObject({ client_id: "c1", first_name: "Petar", last_name: "Kolev", email: "petar@harbor.example", is_primary: false });
    expect((created?.[1] as { permissions: { invoices: string } }).permissions.invoices).toBe("none");
    expect(invited?.[0]).toBe("POST /portal-access/invite");
    expect(invited?.[1]).toEqual({
      email: "petar@harbor.example",
      name: "Petar Kolev",
      client_id: "c1",
      permissions: expect.objectContaining({ invoices: "none", service_plan: "view", can_approve_projects: false }),
    });
    expect(toasts()).toContainEqual(["success", "Invitation email sent to petar@harbor.example with a link to set their portal password."]);
  });

  it("a failed invitation after a saved contact: its error, then the contact's success", async () => {
    routes["POST /portal-access/invite"] = () => ({ status: 500, body: { message: "down" } });
    const error = vi.spyOn(console, "error").mockImplementation(() => undefined);
    const dialog = renderModal();
    await openContacts(dialog);
    await userEvent.click(within(dialog).getByRole("button", { name: "Add Contact" }));
    const form = within(dialog).getByRole("form", { name: "Add Contact" });
    await fill(within(form).getByRole("textbox", { name: "First name" }), "Petar");
    await fill(within(form).getByRole("textbox", { name: "Last name" }), "Kolev");
    await fill(within(form).getByRole("textbox", { name: "E-mail" }), "petar@harbor.example");
    await userEvent.click(within(form).getByRole("checkbox", { name: /Grant portal access/ }));
    await userEvent.click(within(form).getByRole("button", { name: "Save" }));
    await waitFor(() => expect(toasts()).toEqual([["error", "down"], ["success", "Contact created"]]));
    expect(error).toHaveBeenCalledWith("[Portal] Failed to invite/update portal user:", expect.anything());
    error.mockRestore();
  });

  it("an edited portal user made ordinary keeps its access, updates its permissions and sends primary false", async () => {
    const dialog = renderModal();
    await openContacts(dialog);
    const card = within(dialog).getByRole("listitem", { name: "Maria Ivanova" });
    expect(within(card).getByText("Portal")).toBeInTheDocument();
    await userEvent.click(within(card).getByRole("button", { name: "Edit contact: Maria Ivanova" }));
    const form = within(dialog).getByRole("form", { name: "Edit contact" });
    expect(within(form).getByRole("checkbox", { name: /Grant portal access/ })).toBeChecked();
    await userEvent.click(within(form).getByRole("checkbox", { name: "Make this the primary contact" }));
    expect(within(form).getByRole("checkbox", { name: /Grant portal access/ })).toBeChecked();
    await userEvent.click(within(form).getByRole("button", { name: "Save" }));
    await waitFor(() => expect(writes()).toHaveLength(2));
    expect(writes()[0]).toEqual(["PATCH /client-contacts/k1", expect.objectContaining({ is_primary: false })]);
    expect(writes()[1]?.[0]).toBe("POST /portal-access/invite");
    expect(toasts()).toEqual([["success", "Contact updated"]]);
  });
});

describe("freeze periods", () => {
  it("a range clicked end first is saved with the earlier day as start", async () => {
    const dialog = renderModal();
    await userEvent.click(within(dialog).getByRole("tab", { name: "Support" }));
    await userEvent.click(within(dialog).getByRole("button", { name: "Manage" }));
    const editor = screen.getByRole("dialog", { name: "Freeze periods" });
    const year = new Date().getFullYear();
    // Both days are in December: searched there, not among the year's 365
    // buttons, each search of which names every one of them.
    const december = () => within(within(editor).getByRole("group", { name: `December ${year}` }));
    await userEvent.click(december().getByRole("button", { name: `${year}-12-31` }));
    expect(within(editor).getByText(`Start: ${year}-12-31`)).toBeInTheDocument();
    // Pasted: typed key by key, each key drew the whole year again.
    await userEvent.click(within(editor).getByRole("textbox", { name: "Reason (optional)" }));
    await userEvent.paste("Year end");
    await userEvent.click(december().getByRole("button", { name: `${year}-12-20` }));
    await userEvent.click(within(editor).getByRole("button", { name: "Save Changes" }));
    await waitFor(() =>
      expect(writes()).toEqual([
        ["PATCH /clients/c1", { change_freeze_windows: [{ name: "Freeze 1", start_date: `${year}-12-20`, end_date: `${year}-12-31`, reason: "Year end", is_recurring: false }] }],
      ]),
    );
    expect(toasts()).toContainEqual(["success", "Freeze periods updated"]);
  });
});
