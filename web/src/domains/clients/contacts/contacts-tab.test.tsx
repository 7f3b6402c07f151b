import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { render, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

import { envelope, listPage, type FakeReply, type FakeRequest } from "../../../api/testing/fake-http";
import { useToastStore } from "../../../ui/toast/toast-store";
import { fakeHttpEachTest } from "../../../test/fake-http-each-test";
import "../../../test/cleanup";
import { loadTestTranslations } from "../../../test/test-i18n";
import { ClientContactsTab } from "../detail/client-contacts-tab";

const confirmOnPlatform = vi.hoisted(() => vi.fn(async (_message: string) => true));
vi.mock("../../../native/platform-confirm", () => ({ confirmOnPlatform }));

vi.setConfig({ testTimeout: 20_000 });
beforeAll(() => loadTestTranslations("en"));

type Routes = Record<string, (r: FakeRequest) => FakeReply>;
const served = (r: FakeRequest) => `${r.method} ${r.path.replace(/^.*\/api\/v1/, "")}`;
const http = fakeHttpEachTest((r) => routes[served(r)]?.(r) ?? listPage([], 1, 100, 0));
const list = (items: unknown[]) => () => listPage(items, 1, 100, items.length);
const writes = () => http.requests.filter((r) => r.method !== "GET").map((r) => [served(r), r.json]);
const toasts = () => useToastStore.getState().toasts.map((t) => [t.type, t.message]);
const refused = (message?: string): FakeReply => ({ status: 500, body: message ? { message } : {} });

const CONTACTS = [
  { _id: "k-iva", client_id: "c1", first_name: "Iva", last_name: "Petrova", email: "iva@quill.example", title: "Managing editor", is_primary: true },
  { _id: "k-boris", client_id: "c1", name: "Boris Marinov", email: "Boris@Quill.example", phone: "+359 2 555 0101", permissions: { changes: "view" } },
  { _id: "k-rada", client_id: "c1", first_name: "Rada", last_name: "Ilieva", email: "", title: "Proofreader" },
];
const PORTAL = [
  { _id: "pu-iva", email: "iva@quill.example", totp_enabled: true },
  { _id: "pu-boris", email: "boris@quill.example", totp_enabled: false },
];

let routes: Routes;
let client: QueryClient;

beforeEach(() => {
  routes = {
    "GET /client-contacts": list(CONTACTS),
    "GET /portal-access": list(PORTAL),
    "POST /client-contacts": (r) => envelope({ _id: "k-new", ...(r.json as object) }),
    "PATCH /client-contacts/k-boris": (r) => envelope({ _id: "k-boris", ...(r.json as object) }),
    "DELETE /client-contacts/k-boris": () => ({ status: 204, body: null }),
    "POST /portal-access/invite": (r) => envelope({ _id: "pu-new", ...(r.json as object) }),
    "POST /portal-access/pu-iva/reset-2fa": () => envelope({}),
  };
  client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  confirmOnPlatform.mockReset().mockResolvedValue(true);
});

afterEach(() => {
  client.clear();
  useToastStore.setState({ toasts: [] });
  vi.restoreAllMocks();
});

function renderTab(editable = true) {
  render(
    <QueryClientProvider client={client}>
      <ClientContactsTab data={{ id: "c1" }} editable={editable} />
    </QueryClientProvider>,
  );
}
const card = (name: string) => screen.getByRole("listitem", { name });
const formNamed = (title: string) => screen.getByRole("form", { name: title });
// What is typed arrives as one input, as a paste does: none of these cases is
// about typing, and a keystroke at a time re-renders the whole form each time.
const typeInto = async (form: HTMLElement, label: string, text: string) => {
  const box = within(form).getByLabelText(label);
  await userEvent.clear(box);
  if (text) await userEvent.paste(text);
};
async function openAdd() {
  await userEvent.click(await screen.findByRole("button", { name: "Add Contact" }));
  return formNamed("Add Contact");
}

describe("the list", () => {
  it("marks the primary contact, portal users whatever the e-mail's case, and two-factor; reset only where two-factor is on", async () => {
    renderTab();
    await screen.findByText("Iva Petrova");
    expect(within(card("Iva Petrova")).getByText("Primary")).toBeInTheDocument();
    expect(within(card("Iva Petrova")).getByText("2FA")).toBeInTheDocument();
    expect(within(card("Iva Petrova")).getByText("IP")).toBeInTheDocument();
    expect(within(card("Boris Marinov")).getByText("Portal")).toBeInTheDocument();
    expect(within(card("Boris Marinov")).queryByText("2FA")).toBeNull();
    expect(within(card("Rada Ilieva")).queryByText("Portal")).toBeNull();
    expect(screen.getByRole("button", { name: "Reset 2FA (lost device recovery): Iva Petrova" })).toBeInTheDocument();
    expect(screen.queryByRole("button", { name: /Reset 2FA.*Boris/ })).toBeNull();
  });

  it("a search in capitals finds a job title in lower case, says when nothing matches, and shows all again when cleared", async () => {
    renderTab();
    const search = await screen.findByRole("searchbox", { name: "Search contacts…" });
    await userEvent.type(search, "PROOF");
    expect(screen.getAllByRole("listitem").map((li) => li.getAttribute("aria-label"))).toEqual(["Rada Ilieva"]);
    await userEvent.clear(search);
    await userEvent.type(search, "nobody");
    expect(screen.getByText("No contacts match your search")).toBeInTheDocument();
    await userEvent.clear(search);
    expect(screen.getAllByRole("listitem")).toHaveLength(3);
  });

  it("says so when the client has no contacts, and offers a retry when they cannot be read", async () => {
    routes["GET /client-contacts"] = list([]);
    renderTab();
    expect(await screen.findByText("No contacts yet")).toBeInTheDocument();
    client.clear();
    routes["GET /client-contacts"] = () => refused("down");
    renderTab();
    expect(await screen.findByText("The contacts could not be loaded")).toBeInTheDocument();
    routes["GET /client-contacts"] = list(CONTACTS);
    await userEvent.click(screen.getByRole("button", { name: "Try Again" }));
    expect(await screen.findByText("Boris Marinov")).toBeInTheDocument();
  });

  it("without the right to manage clients offers no add, no card buttons and no form", async () => {
    renderTab(false);
    await screen.findByText("Iva Petrova");
    expect(screen.queryByRole("button", { name: "Add Contact" })).toBeNull();
    expect(screen.queryAllByRole("button")).toEqual([]);
    expect(screen.queryByRole("form")).toBeNull();
  });
});

describe("the contact form", () => {
  it("keeps portal access off until there is an e-mail; the primary contact gets every right, fixed", async () => {
    renderTab();
    const form = await openAdd();
    const grant = within(form).getByRole("checkbox", { name: /Grant portal access/ });
    expect(grant).toBeDisabled();
    expect(within(form).getByText("— enter email first")).toBeInTheDocument();
    await typeInto(form, "E-mail", "new@quill.example");
    expect(grant).toBeEnabled();
    await userEvent.click(within(form).getByRole("checkbox", { name: "Make this the primary contact" }));
    expect(grant).toBeChecked();
    expect(grant).toBeDisabled();
    for (const group of within(form).getAllByRole("radiogroup")) {
      expect(within(group).getByRole("radio", { name: "Edit" })).toHaveAttribute("aria-checked", "true");
      expect(within(group).getByRole("radio", { name: "Edit" })).toBeDisabled();
    }
    expect(within(form).getByRole("checkbox", { name: "Can approve changes" })).toBeChecked();
    expect(within(form).getByRole("checkbox", { name: "Can approve changes" })).toBeDisabled();
    await userEvent.click(within(form).getByRole("checkbox", { name: "Make this the primary contact" }));
    expect(grant).not.toBeChecked();
  });

  it("hiding changes unticks and locks its approval; showing them again leaves it unticked", async () => {
    renderTab();
    const form = await openAdd();
    await typeInto(form, "E-mail", "new@quill.example");
    await userEvent.click(within(form).getByRole("checkbox", { name: /Grant portal access/ }));
    const approve = () => within(form).getByRole("checkbox", { name: /Can approve changes/ });
    await userEvent.click(approve());
    expect(approve()).toBeChecked();
    const changes = within(form).getByRole("radiogroup", { name: "Changes" });
    await userEvent.click(within(changes).getByRole("radio", { name: "None" }));
    expect(approve()).not.toBeChecked();
    expect(approve()).toBeDisabled();
    expect(approve().closest("label")).toHaveAttribute("title", "Set Changes permission to View or Edit to enable approvals");
    await userEvent.click(within(changes).getByRole("radio", { name: "View" }));
    expect(approve()).toBeEnabled();
    expect(approve()).not.toBeChecked();
  });

  it("Generate replaces the typed password with 16 characters of the alphabet, still hidden", async () => {
    renderTab();
    const form = await openAdd();
    await typeInto(form, "E-mail", "new@quill.example");
    await userEvent.click(within(form).getByRole("checkbox", { name: /Grant portal access/ }));
    const password = within(form).getByLabelText("Portal Password");
    await userEvent.type(password, "typed");
    await userEvent.click(within(form).getByRole("button", { name: "Generate" }));
    expect((password as HTMLInputElement).value).toMatch(/^[A-HJKMNP-Za-hjkmnp-z2-9!@#$%]{16}$/);
    expect(password).toHaveAttribute("type", "password");
    expect(password).toHaveAttribute("autocomplete", "new-password");
  });
});

describe("saving a contact", () => {
  it("sends nothing without a first name or an e-mail", async () => {
    renderTab();
    const form = await openAdd();
    await typeInto(form, "First name", "   ");
    await typeInto(form, "E-mail", "x@quill.example");
    await userEvent.click(within(form).getByRole("button", { name: "Save" }));
    expect(toasts()).toEqual([["error", "First name and email are required"]]);
    expect(writes()).toEqual([]);
  });

  it("a new portal user with a typed password: the contact, then the invitation, then the password once in the credentials dialog", async () => {
    const clipboard = vi.fn(async (_text: string) => undefined);
    Object.defineProperty(navigator, "clipboard", { value: { writeText: clipboard }, configurable: true });
    renderTab();
    const form = await openAdd();
    await typeInto(form, "First name", "Nora");
    await typeInto(form, "E-mail", "nora@quill.example");
    await userEvent.click(within(form).getByRole("checkbox", { name: /Grant portal access/ }));
    await typeInto(form, "Portal Password", " Tide-7-Moss ");
    await userEvent.click(within(form).getByRole("button", { name: "Save" }));

    const dialog = await screen.findByRole("dialog", { name: "Portal Access Created" });
    expect(writes()).toEqual([
      [
        "POST /client-contacts",
        { client_id: "c1", first_name: "Nora", last_name: "", email: "nora@quill.example", phone: "", title: "", is_primary: false, permissions: expect.objectContaining({ service_plan: "view" }) },
      ],
      ["POST /portal-access/invite", expect.objectContaining({ email: "nora@quill.example", password: "Tide-7-Moss", name: "Nora", client_id: "c1" })],
    ]);
    expect(toasts()).toEqual([]);
    expect(screen.queryByRole("form")).toBeNull();
    expect(within(dialog).getByLabelText("Portal Password")).toHaveValue("Tide-7-Moss");

    await userEvent.click(within(dialog).getByRole("button", { name: "Copy Both" }));
    expect(clipboard).toHaveBeenLastCalledWith("E-mail: nora@quill.example\nPortal Password: Tide-7-Moss");
    await userEvent.click(within(dialog).getByRole("button", { name: "Copy: Portal Password" }));
    expect(clipboard).toHaveBeenLastCalledWith("Tide-7-Moss");
    expect(within(dialog).getByRole("button", { name: "Copied!: Portal Password" })).toBeInTheDocument();
    expect(await within(dialog).findByRole("button", { name: "Copy: Portal Password" }, { timeout: 4000 })).toBeInTheDocument();

    await userEvent.click(within(dialog).getByRole("button", { name: "Done" }));
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(document.body.innerHTML).not.toContain("Tide-7-Moss");
  });

  it("a new portal user without a password is e-mailed a link, told in a toast shown for 6 s", async () => {
    renderTab();
    const form = await openAdd();
    await typeInto(form, "First name", "Nora");
    await typeInto(form, "E-mail", "nora@quill.example");
    await userEvent.click(within(form).getByRole("checkbox", { name: /Grant portal access/ }));
    await userEvent.click(within(form).getByRole("button", { name: "Save" }));
    await waitFor(() => expect(toasts()).toEqual([["success", "Invitation email sent to nora@quill.example with a link to set their portal password."]]));
    expect(useToastStore.getState().toasts[0]).toMatchObject({ title: "Portal Access", duration: 6000 });
    expect("password" in (writes()[1]?.[1] as object)).toBe(false);
    expect(screen.queryByRole("dialog")).toBeNull();
  });

  it("an existing portal user: no password field, access locked on, the invitation sent again and only the contact's toast", async () => {
    renderTab();
    await screen.findByText("Boris Marinov");
    await userEvent.click(screen.getByRole("button", { name: "Edit contact: Boris Marinov" }));
    const form = formNamed("Edit contact");
    expect(within(form).getByText("Active")).toBeInTheDocument();
    expect(within(form).queryByLabelText("Portal Password")).toBeNull();
    const grant = within(form).getByRole("checkbox", { name: /Grant portal access/ });
    expect(grant).toBeChecked();
    expect(grant).toBeDisabled();
    expect(within(form).getByText(/Access can't be removed here/)).toBeInTheDocument();
    // Stored permissions without the rest read as the defaults.
    expect(within(within(form).getByRole("radiogroup", { name: "Service plan" })).getByRole("radio", { name: "View" })).toHaveAttribute("aria-checked", "true");
    expect(within(within(form).getByRole("radiogroup", { name: "Changes" })).getByRole("radio", { name: "View" })).toHaveAttribute("aria-checked", "true");
    await typeInto(form, "Job title", "Publisher");
    await userEvent.click(within(form).getByRole("button", { name: "Save" }));
    await waitFor(() => expect(toasts()).toEqual([["success", "Contact updated"]]));
    expect(writes().map(([line]) => line)).toEqual(["PATCH /client-contacts/k-boris", "POST /portal-access/invite"]);
    expect(writes()[0]?.[1]).toMatchObject({ first_name: "Boris", last_name: "Marinov", title: "Publisher", is_primary: false });
    expect("client_id" in (writes()[0]?.[1] as object)).toBe(false);
  });

  it("a failed invitation after a saved contact: its error, then the contact's success", async () => {
    routes["POST /portal-access/invite"] = () => refused("Portal seats used up");
    const logged = vi.spyOn(console, "error").mockImplementation(() => undefined);
    renderTab();
    const form = await openAdd();
    await typeInto(form, "First name", "Nora");
    await typeInto(form, "E-mail", "nora@quill.example");
    await userEvent.click(within(form).getByRole("checkbox", { name: /Grant portal access/ }));
    await typeInto(form, "Portal Password", "Tide-7-Moss");
    await userEvent.click(within(form).getByRole("button", { name: "Save" }));
    await waitFor(() => expect(toasts()).toEqual([["error", "Portal seats used up"], ["success", "Contact created"]]));
    expect(logged).toHaveBeenCalledWith("[Portal] Failed to invite/update portal user:", expect.anything());
    expect(JSON.stringify(logged.mock.calls)).not.toContain("Tide-7-Moss");
    expect(screen.queryByRole("dialog")).toBeNull();
  });

  it("a failed save keeps the form and what was typed, and invites nobody", async () => {
    routes["PATCH /client-contacts/k-boris"] = () => refused();
    renderTab();
    await screen.findByText("Boris Marinov");
    await userEvent.click(screen.getByRole("button", { name: "Edit contact: Boris Marinov" }));
    const form = formNamed("Edit contact");
    await typeInto(form, "Phone", "+359 2 555 0199");
    await userEvent.click(within(form).getByRole("button", { name: "Save" }));
    await waitFor(() => expect(toasts()).toEqual([["error", "Failed to save contact"]]));
    expect(within(formNamed("Edit contact")).getByLabelText("Phone")).toHaveValue("+359 2 555 0199");
    expect(writes().map(([line]) => line)).toEqual(["PATCH /client-contacts/k-boris"]);
  });
});

describe("deleting and the two-factor reset", () => {
  it("deleting a portal user's contact warns that the portal user stays, then deletes it", async () => {
    renderTab();
    await screen.findByText("Boris Marinov");
    await userEvent.click(screen.getByRole("button", { name: "Delete contact: Boris Marinov" }));
    const ask = screen.getByRole("alertdialog", { name: "Delete contact" });
    expect(within(ask).getByText(/Boris@Quill.example keeps signing in/)).toBeInTheDocument();
    expect(writes()).toEqual([]);
    await userEvent.click(within(ask).getByRole("button", { name: "Delete contact" }));
    await waitFor(() => expect(toasts()).toEqual([["success", "Contact deleted"]]));
    expect(writes()).toEqual([["DELETE /client-contacts/k-boris", undefined]]);
    expect(screen.queryByRole("alertdialog")).toBeNull();
  });

  it("asks the platform first; declined sends nothing, accepted resets with an empty body", async () => {
    renderTab();
    await screen.findByText("Iva Petrova");
    const reset = screen.getByRole("button", { name: "Reset 2FA (lost device recovery): Iva Petrova" });
    confirmOnPlatform.mockResolvedValueOnce(false);
    await userEvent.click(reset);
    await waitFor(() => expect(confirmOnPlatform).toHaveBeenCalledTimes(1));
    expect(confirmOnPlatform.mock.calls[0]?.[0]).toBe(
      "Reset 2FA for Iva Petrova?\n\nThey’ll sign in with just their password next time and can re-enroll from their portal Profile. Use this only when the contact has lost their device AND backup codes.",
    );
    expect(writes()).toEqual([]);
    await userEvent.click(reset);
    await waitFor(() => expect(toasts()).toEqual([["success", "2FA reset for portal user"]]));
    expect(writes()).toEqual([["POST /portal-access/pu-iva/reset-2fa", {}]]);
  });
});
