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
  industry: "Retail",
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
  // record of it.
  it.each<[what: string, tierId: string | null, header: string, rates: string]>([
    ["a client on a tier", "tier-gold", "Gold", "Incident & Change Billing"],
    // Without a tier the client's own support prices stand in the tier's place, each inherited or its own.
    ["a client on none", null, "None", "Incident & Change Billing"],
  ])("%s: the header and the financial tab agree", async (_what, tierId, header, rates) => {
    routes["GET /clients/c1"] = () => envelope({ ...CLIENT, tier_id: tierId });
    routes["GET /client-tiers"] = list([GOLD]);
    const dialog = renderModal();
    await waitFor(() => expect(within(dialog).getByRole("button", { name: "Status" })).toHaveTextContent("Active"));
    await waitFor(() => expect(within(dialog).getByRole("button", { name: "Tier" })).toHaveTextContent(header));
    await userEvent.click(within(dialog).getByRole("tab", { name: /Financial/ }));
    expect(within(dialog).getByRole("heading", { name: rates })).toBeInTheDocument();
    expect(within(dialog).queryByText("5/month") !== null).toBe(tierId !== null);
    expect(within(dialog).queryAllByText(/^(Inherited|Override)$/).length > 0).toBe(tierId === null);
    // The month's support billing sits on the same tab, with the tier named when there is one.
    const billing = within(dialog).getByRole("region", { name: "Service billing" });
    expect(within(billing).queryByText(/Gold/) !== null).toBe(tierId !== null);
  });

  it("counts production budgets as lifetime value and proposals apart", async () => {
    routes["GET /projects"] = list([
      { _id: "p1", name: "Web shop", client_id: "c1", status_details: { name: "In Progress", category: "production" }, budget: { overall: { estimated_cost: 70000, actual_cost: 20000, currency: "EUR" } } },
      { _id: "p2", name: "Kiosks", client_id: "c1", status_details: { name: "Proposal Submitted", category: "proposal" }, budget: { contract_terms: { contract_value: 9500 } } },
    ]);
    const dialog = renderModal();
    const tile = (await within(dialog).findByText("Lifetime value")).closest("div") as HTMLElement;
    await waitFor(() => expect(tile).toHaveTextContent("€70,000.00"));
    expect((within(dialog).getAllByText("Active projects")[0]?.closest("div") as HTMLElement).textContent).toMatch(/1\s*\/ 2\+ 1 proposal in the pipeline/);
    await userEvent.click(within(dialog).getByRole("tab", { name: /Financial/ }));
    expect(within(dialog).getByRole("cell", { name: "Web shop" })).toBeInTheDocument();
    expect(within(dialog).queryByRole("cell", { name: "Kiosks" })).toBeNull();
  });
});

describe("status and tier", () => {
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
    expect(toasts()).toContainEqual(["success", "Harbor Foods archived — open work cancelled and portal access revoked"]);
  });

  it("\"None\" sends a null tier", async () => {
    const dialog = renderModal();
    const chip = within(dialog).getByRole("button", { name: "Tier" });
    await waitFor(() => expect(chip).toHaveTextContent("Gold"));
    await userEvent.click(chip);
    await userEvent.click(screen.getByRole("menuitem", { name: "None" }));
    await waitFor(() => expect(writes()).toEqual([["PATCH /clients/c1", { tier_id: null }]]));
    expect(toasts()).toContainEqual(["success", "Tier updated"]);
  });

  it.each<[what: string, reply: FakeReply, toast: string, stillOpen: boolean]>([
    ["not archived", { status: 409, body: { message: "Archive the client before deleting it", code: "CLIENT_NOT_ARCHIVED" } }, "Archive the client first — only archived clients can be permanently deleted.", false],
    ["any other failure", { status: 500, body: { message: "down" } }, "Failed to delete client", true],
  ])("a delete refused as %s", async (_what, reply, toast, stillOpen) => {
    routes["GET /clients/c1"] = () => envelope({ ...CLIENT, status_id: "st-archived" });
    routes["DELETE /clients/c1"] = () => reply;
    const dialog = renderModal();
    await userEvent.click(await within(dialog).findByRole("button", { name: "Delete client" }));
    const confirm = screen.getByRole("alertdialog", { name: "Delete client" });
    await userEvent.click(within(confirm).getByRole("button", { name: "Delete client" }));
    await waitFor(() => expect(toasts()).toContainEqual(["error", toast]));
    expect(screen.queryByRole("alertdialog") !== null).toBe(stillOpen);
  });

  it("without the right to manage clients nothing is offered for change", async () => {
    useAuthStore.setState({ isAuthenticated: true, employee: buildEmployeeCopy({ id: "me", name: "Ana", access_level: 5 }) });
    const dialog = renderModal();
    await within(dialog).findByText("Retail".toLowerCase());
    expect(within(dialog).queryByRole("button", { name: "Status" })).toBeNull();
    expect(within(dialog).queryByRole("button", { name: "Archive client" })).toBeNull();
    expect(within(dialog).queryByRole("button", { name: "Edit" })).toBeNull();
  });
});

describe("overview", () => {
  const cardOf = (dialog: HTMLElement, title: string) => within(within(dialog).getByRole("heading", { name: title }).closest("section") as HTMLElement);

  it("saves only the tags, trimmed and without empty items", async () => {
    const dialog = renderModal();
    await within(dialog).findByText("retail");
    await userEvent.click(cardOf(dialog, "Tags").getByRole("button", { name: "Edit" }));
    const field = within(dialog).getByRole("textbox", { name: "Tags" });
    await userEvent.clear(field);
    await userEvent.paste(" retail , ,  b2b,");
    await userEvent.click(within(dialog).getByRole("button", { name: "Save" }));
    await waitFor(() => expect(writes()).toEqual([["PATCH /clients/c1", { tags: ["retail", "b2b"] }]]));
    expect(toasts()).toContainEqual(["success", "Client updated successfully"]);
  });

  it("a refused save keeps the editor open with its draft and tells the service's reason", async () => {
    routes["PATCH /clients/c1"] = () => ({ status: 400, body: { message: "Website is not valid" } });
    const dialog = renderModal();
    await within(dialog).findByText("retail");
    await userEvent.click(cardOf(dialog, "At a glance").getByRole("button", { name: "Edit" }));
    await userEvent.click(within(dialog).getByRole("textbox", { name: "Website" }));
    await userEvent.paste("harbor.example");
    await userEvent.click(within(dialog).getByRole("button", { name: "Save" }));
    await waitFor(() => expect(toasts()).toContainEqual(["error", "Website is not valid"]));
    expect(writes()).toEqual([["PATCH /clients/c1", { industry: "Retail", website: "harbor.example" }]]);
    expect(within(dialog).getByRole("textbox", { name: "Website" })).toHaveValue("harbor.example");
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
