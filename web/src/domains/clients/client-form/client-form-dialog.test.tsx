import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { render, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { useState } from "react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

import { envelope, listPage, type FakeReply, type FakeRequest } from "../../../api/testing/fake-http";
import { fakeHttpEachTest } from "../../../test/fake-http-each-test";
import "../../../test/cleanup";
import { loadTestTranslations } from "../../../test/test-i18n";
import { useToastStore } from "../../../ui/toast/toast-store";
import { ClientFormDialog } from "./client-form-dialog";

vi.setConfig({ testTimeout: 20_000 });
beforeAll(() => loadTestTranslations("en"));

type Routes = Record<string, (r: FakeRequest) => FakeReply>;
let routes: Routes;
let client: QueryClient;
const http = fakeHttpEachTest((r) => routes[served(r)]?.(r) ?? listPage([], 1, 100, 0));
const served = (r: FakeRequest) => `${r.method} ${r.path.replace(/^.*\/api\/v1/, "")}`;
const writes = () => http.requests.filter((r) => r.method !== "GET").map(served);
const toasts = () => useToastStore.getState().toasts.map((t) => [t.type, t.message]);
const list = (items: unknown[]) => () => listPage(items, 1, 100, items.length);
const refused = (): FakeReply => ({ status: 500, body: { message: "down" } });

beforeEach(() => {
  routes = {
    "GET /client-statuses": list([
      { _id: "st-lead", name: "Lead", order: 0 },
      { _id: "st-prospect", name: "Prospect", order: 1 },
      { _id: "st-active", name: "Active", order: 2, is_system: true, system_type: "active" },
      { _id: "st-archived", name: "Archived", order: 3, is_system: true, system_type: "archived" },
    ]),
    "GET /client-tiers": list([{ _id: "tier-gold", name: "Gold", color: "#C9A765", order: 1 }]),
    "POST /clients": (r) => envelope({ _id: "c9", ...(r.json as object) }),
    "POST /client-contacts": (r) => envelope({ _id: "k9", ...(r.json as object) }),
    "POST /portal-access/invite": (r) => envelope({ _id: "pu9", ...(r.json as object) }),
  };
  client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
});

afterEach(() => {
  client.clear();
  useToastStore.setState({ toasts: [] });
});

// The dialog behind a button, as the page opens it.
function Opener() {
  const [open, setOpen] = useState(true);
  return (
    <>
      <button type="button" onClick={() => setOpen(true)}>
        New client
      </button>
      <ClientFormDialog open={open} onClose={() => setOpen(false)} />
    </>
  );
}

function renderDialog() {
  render(
    <QueryClientProvider client={client}>
      <Opener />
    </QueryClientProvider>,
  );
  return screen.getByRole("dialog", { name: "New Client" });
}

// Each value arrives as one input, as a paste does: the cases are about what
// is sent and kept, and a keystroke at a time re-renders the whole form each
// time.
async function enter(box: HTMLElement, text: string) {
  await userEvent.click(box);
  await userEvent.paste(text);
}

async function fillRequired(dialog: HTMLElement) {
  await enter(within(dialog).getByLabelText(/Company name/), "Harbor Foods");
  await enter(within(dialog).getByLabelText(/First name/), "Maria");
  await enter(within(dialog).getByLabelText(/Last name/), "Ivanova");
  await enter(within(dialog).getByLabelText(/^Email/), "maria@harbor.example");
  await enter(within(dialog).getByLabelText(/^Phone/), "+359 2 000");
}

const create = (dialog: HTMLElement) => userEvent.click(within(dialog).getByRole("button", { name: "Create Client" }));

describe("ClientFormDialog", () => {
  it("starts as a prospect, without archived statuses on offer", async () => {
    const dialog = renderDialog();
    const status = within(dialog).getByRole("button", { name: "Status" });
    await waitFor(() => expect(status).toHaveTextContent("Prospect"));
    await userEvent.click(status);
    const offered = screen.getAllByRole("option").map((o) => o.textContent);
    expect(offered).toEqual(["Lead", "Prospect", "Active"]);
  });

  it("shows the messages of invalid values and sends nothing", async () => {
    const dialog = renderDialog();
    await userEvent.type(within(dialog).getByLabelText(/Company name/), "H");
    await userEvent.type(within(dialog).getByLabelText(/^Email/), "maria@harbor");
    await create(dialog);
    for (const message of ["Name must be at least 2 characters", "First name is required", "Last name is required", "Invalid email format", "Phone is required"]) {
      expect(await within(dialog).findByText(message)).toBeInTheDocument();
    }
    expect(writes()).toEqual([]);
  });

  it("creates the client, its contact and the invitation, then closes", async () => {
    const dialog = renderDialog();
    await waitFor(() => expect(within(dialog).getByRole("button", { name: "Status" })).toHaveTextContent("Prospect"));
    await fillRequired(dialog);
    expect(within(dialog).getByText("Portal access")).toBeInTheDocument();
    await create(dialog);
    await waitFor(() => expect(screen.queryByRole("dialog")).not.toBeInTheDocument());
    expect(writes()).toEqual(["POST /clients", "POST /client-contacts", "POST /portal-access/invite"]);
    expect(http.requests.find((r) => served(r) === "POST /clients")?.json).toMatchObject({ name: "Harbor Foods", status_id: "st-prospect", preferred_communication_method: "email" });
    expect(toasts()).toEqual([["success", "Client created. An invitation email with a link to set their portal password was sent to the contact."]]);
  });

  it("keeps the values when the contact is refused, and the retry makes no second client", async () => {
    routes["POST /client-contacts"] = refused;
    const dialog = renderDialog();
    await fillRequired(dialog);
    await create(dialog);
    await waitFor(() => expect(toasts()).toEqual([["error", "Failed to create client"]]));
    expect(within(dialog).getByLabelText(/Company name/)).toHaveValue("Harbor Foods");
    expect(within(dialog).getByLabelText(/First name/)).toHaveValue("Maria");

    routes["POST /client-contacts"] = (r) => envelope({ _id: "k9", ...(r.json as object) });
    await create(dialog);
    await waitFor(() => expect(screen.queryByRole("dialog")).not.toBeInTheDocument());
    expect(writes()).toEqual(["POST /clients", "POST /client-contacts", "POST /client-contacts", "POST /portal-access/invite"]);
    const contacts = http.requests.filter((r) => served(r) === "POST /client-contacts");
    expect(contacts.map((r) => (r.json as { client_id: string }).client_id)).toEqual(["c9", "c9"]);
  });

  it("closes with the portal warning when only the invitation is refused", async () => {
    routes["POST /portal-access/invite"] = refused;
    const dialog = renderDialog();
    await fillRequired(dialog);
    await create(dialog);
    await waitFor(() => expect(screen.queryByRole("dialog")).not.toBeInTheDocument());
    expect(toasts()).toEqual([["success", "Client created (portal access could not be set up — email may already exist)"]]);
  });

  it("keeps the values when the client itself is refused", async () => {
    routes["POST /clients"] = refused;
    const dialog = renderDialog();
    await fillRequired(dialog);
    await create(dialog);
    await waitFor(() => expect(toasts()).toEqual([["error", "Failed to create client"]]));
    expect(writes()).toEqual(["POST /clients"]);
    expect(within(dialog).getByLabelText(/Company name/)).toHaveValue("Harbor Foods");
  });

  it("opens empty again after a cancel", async () => {
    const dialog = renderDialog();
    await userEvent.type(within(dialog).getByLabelText(/Company name/), "Harbor Foods");
    await userEvent.click(within(dialog).getByRole("button", { name: "Cancel" }));
    await userEvent.click(screen.getByRole("button", { name: "New client" }));
    expect(within(screen.getByRole("dialog", { name: "New Client" })).getByLabelText(/Company name/)).toHaveValue("");
  });
});
