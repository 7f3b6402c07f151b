import { fireEvent, screen, waitFor, within } from "@testing-library/react";
import { useState } from "react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeAll, describe, expect, it } from "vitest";

import { envelope, listPage, type FakeRequest } from "../../../api/testing/fake-http";
import { SIGNED_OUT, useAuthStore } from "../../../stores/auth-store";
import { buildEmployeeCopy } from "../../../stores/employee-copy";
import "../../../test/cleanup";
import { fakeHttpEachTest } from "../../../test/fake-http-each-test";
import { renderWithQueries } from "../../../test/render-with-queries";
import { loadTestTranslations } from "../../../test/test-i18n";
import { useToastStore } from "../../../ui/toast/toast-store";
import { ClientSettingsPanel } from "./client-settings-panel";

const STATUSES = [
  { _id: "s-active", name: "Active", order: 0, is_system: true, system_type: "active" },
  { _id: "s-onboarding", name: "Onboarding", order: 1 },
  { _id: "s-archived", name: "Archived", order: 2, is_system: true, system_type: "archived" },
];
const TIERS = [
  { _id: "t-gold", name: "Gold", order: 0 },
  { _id: "t-silver", name: "Silver", order: 1 },
];
const path = (r: FakeRequest) => `${r.method} ${r.path.replace(/^.*\/api\/v1/, "").split("?")[0]}`;
const http = fakeHttpEachTest((r) => {
  const at = path(r);
  if (at === "GET /client-statuses") return listPage(STATUSES, 1, 100, STATUSES.length);
  if (at === "GET /client-tiers") return listPage(TIERS, 1, 100, TIERS.length);
  if (at === "GET /clients") return listPage([{ _id: "c1", status_id: "s-onboarding", tier_id: "t-gold" }], 1, 100, 1);
  if (at === "GET /company-settings") return listPage([{ _id: "cs1", portal_public_registration: false }], 1, 100, 1);
  return envelope({});
});
beforeAll(() => loadTestTranslations("en"));
const changes = () => http.requests.filter((r) => r.method !== "GET");

afterEach(() => {
  useAuthStore.setState(SIGNED_OUT);
  useToastStore.setState({ toasts: [] });
});

const signIn = (access_level: number, permissions: Record<string, "view" | "edit"> = {}) =>
  useAuthStore.setState({
    isAuthenticated: true,
    employee: buildEmployeeCopy({ id: "me", name: "Ana", email: "ana@larkspur.example", access_level, custom_permissions: permissions, effective_permissions: permissions }),
  });

function Host() {
  const [open, setOpen] = useState(true);
  return (
    <>
      <button type="button" onClick={() => setOpen((o) => !o)}>
        toggle panel
      </button>
      <ClientSettingsPanel open={open} onClose={() => setOpen(false)} />
    </>
  );
}

describe("ClientSettingsPanel", () => {
  it("keeps the status add editor open across tab switches and a close and reopen", async () => {
    signIn(1);
    renderWithQueries(<Host />);
    await userEvent.click(await screen.findByRole("button", { name: "Add Status" }));
    expect(screen.getByPlaceholderText("Status name")).toBeTruthy();
    await userEvent.click(screen.getByRole("tab", { name: /Tiers & SLA/ }));
    expect(await screen.findByRole("button", { name: "Add Tier" })).toBeTruthy();
    await userEvent.click(screen.getByRole("tab", { name: /Statuses/ }));
    expect(screen.getByPlaceholderText("Status name")).toBeTruthy();
    expect(screen.queryByRole("button", { name: "Add Status" })).toBeNull();
    fireEvent.click(screen.getByRole("button", { name: "toggle panel", hidden: true }));
    expect(screen.queryByPlaceholderText("Status name")).toBeNull();
    fireEvent.click(screen.getByRole("button", { name: "toggle panel", hidden: true }));
    expect(await screen.findByPlaceholderText("Status name")).toBeTruthy();
  });

  it("an employee who may edit tiers only sees the statuses read-only, no registration row, and Add Tier", async () => {
    signIn(5, { "clients.manage.own_team": "view", "clients.tiers.own_team": "edit" });
    renderWithQueries(<Host />);
    expect(await screen.findByText("You don't have permission to modify status definitions")).toBeTruthy();
    expect(screen.queryByRole("button", { name: /^Move (up|down)/ })).toBeNull();
    expect(screen.queryByRole("button", { name: "Add Status" })).toBeNull();
    expect(screen.queryByRole("switch")).toBeNull();
    await userEvent.click(screen.getByRole("tab", { name: /Tiers & SLA/ }));
    expect(await screen.findByRole("button", { name: "Add Tier" })).toBeTruthy();
    expect(changes()).toEqual([]);
  });

  it("a used status is deleted only after the question, with one request", async () => {
    signIn(1);
    renderWithQueries(<Host />);
    await userEvent.click(await screen.findByRole("button", { name: "Delete: Onboarding" }));
    const ask = await screen.findByRole("alertdialog");
    expect(ask.textContent).toContain('1 client is in the status "Onboarding"');
    expect(changes()).toEqual([]);
    await userEvent.click(within(ask).getByRole("button", { name: "Delete" }));
    await waitFor(() => expect(changes().map(path)).toEqual(["DELETE /client-statuses/s-onboarding"]));
  });

  it("the registration switch sends the opposite of the stored value", async () => {
    signIn(1);
    renderWithQueries(<Host />);
    const toggle = await screen.findByRole("switch", { name: "Public Registration" });
    await waitFor(() => expect((toggle as HTMLButtonElement).disabled).toBe(false));
    await userEvent.click(toggle);
    await waitFor(() => expect(changes().length).toBe(1));
    expect(changes().map((r) => [path(r), r.json])).toEqual([["PATCH /company-settings/cs1", { portal_public_registration: true }]]);
  });
});
