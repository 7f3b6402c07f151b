import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { act, render, screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

import { fakeHttpEachTest } from "../../test/fake-http-each-test";
import { envelope, listPage, type FakeReply } from "../../api/testing/fake-http";
import { SIGNED_OUT, useAuthStore } from "../../stores/auth-store";
import { buildEmployeeCopy } from "../../stores/employee-copy";
import { useToastStore } from "../../ui/toast/toast-store";
import "../../test/cleanup";
import { loadTestTranslations } from "../../test/test-i18n";
import { ProfileDrawer } from "./profile-drawer";

vi.setConfig({ testTimeout: 20_000 });
beforeAll(() => loadTestTranslations("en"));

const ME = {
  _id: "me",
  name: "Ana Petrova",
  email: "ana@example.test",
  phone: "+359 88 123",
  access_level: 5,
  department_id: "d1",
  employee_number: "E-7",
  address: { street: "1 Vitosha Blvd", city: "Sofia", country: "BG" },
  skills: ["Figma"],
  languages: [],
};

const http = fakeHttpEachTest((r): FakeReply => {
  const path = pathOf(r.path);
  if (r.method === "PATCH") {
    if (refuseChanges) return { status: 400, body: { message: "no" } };
    Object.assign(stored, r.json);
    return envelope(stored);
  }
  if (path === "/employees/me") return envelope(stored);
  if (path === "/departments") return listPage([{ _id: "d1", name: "Studio" }], 1, 100, 1);
  if (path === "/awards") return listPage([{ _id: "a1", user_id: "me", title: "Star", reward_points: 800 }, { _id: "a2", user_id: "x" }], 1, 100, 2);
  return listPage([], 1, 100, 0);
});
let client: QueryClient;
let refuseChanges: boolean;
let stored: Record<string, unknown>;

const pathOf = (path: string) => path.replace(/^.*\/api\/v1/, "");
const patches = () => http.requests.filter((r) => r.method === "PATCH").map((r) => ({ path: pathOf(r.path), body: r.json }));

beforeEach(() => {
  refuseChanges = false;
  stored = { ...ME };
  client = new QueryClient({ defaultOptions: { queries: { retry: false }, mutations: { retry: false } } });
  useAuthStore.setState({ isAuthenticated: true, employee: buildEmployeeCopy({ id: "me", name: "Ana Petrova", access_level: 5 }) });
  useToastStore.setState({ toasts: [] });
});

afterEach(() => {
  client.clear();
  useAuthStore.setState(SIGNED_OUT);
});

function renderDrawer() {
  const onClose = vi.fn();
  render(
    <QueryClientProvider client={client}>
      <ProfileDrawer open onClose={onClose} />
    </QueryClientProvider>,
  );
  return { user: userEvent.setup(), onClose };
}

const toasts = () => useToastStore.getState().toasts.map((t) => `${t.type}: ${t.message}`);
const drawer = () => screen.getByRole("dialog", { name: "Ana Petrova" });

describe("the profile drawer", () => {
  it("heads the record with department, number and the employee's awards", async () => {
    renderDrawer();
    // Once in the head, once in the organisation section.
    expect(await within(drawer()).findAllByText("Studio")).toHaveLength(2);
    expect(within(drawer()).getByText("#E-7")).toBeInTheDocument();
    expect(await within(drawer()).findByText("1 award")).toBeInTheDocument();
  });

  it("saves a changed field alone and closes its editor", async () => {
    const { user } = renderDrawer();
    await user.click(await screen.findByRole("button", { name: "Phone: +359 88 123" }));
    const input = screen.getByRole("textbox", { name: "Phone" });
    await user.clear(input);
    await user.type(input, "+359 88 999{Enter}");
    expect(await screen.findByRole("button", { name: "Phone: +359 88 999" })).toBeInTheDocument();
    expect(patches()).toEqual([{ path: "/employees/me", body: { phone: "+359 88 999" } }]);
    expect(toasts()).toEqual(["success: Updated successfully"]);
    expect(screen.queryByRole("textbox", { name: "Phone" })).not.toBeInTheDocument();
  });

  it("keeps the editor and the typed value when the save is refused", async () => {
    refuseChanges = true;
    const { user } = renderDrawer();
    await user.click(await screen.findByRole("button", { name: /^Email:/ }));
    const input = screen.getByRole("textbox", { name: "Email" });
    await user.clear(input);
    await user.type(input, "ana@new.test");
    await user.click(screen.getByRole("button", { name: "Save" }));
    await act(async () => undefined);
    expect(toasts()).toEqual(["error: Failed to update"]);
    expect(screen.getByRole("textbox", { name: "Email" })).toHaveValue("ana@new.test");
  });

  it("sends nothing for an unchanged value, and Escape puts the value back", async () => {
    const { user } = renderDrawer();
    await user.click(await screen.findByRole("button", { name: "Phone: +359 88 123" }));
    await user.keyboard("{Enter}");
    expect(screen.queryByRole("textbox", { name: "Phone" })).not.toBeInTheDocument();
    await user.click(screen.getByRole("button", { name: "Phone: +359 88 123" }));
    await user.type(screen.getByRole("textbox", { name: "Phone" }), "0{Escape}");
    expect(screen.getByRole("button", { name: "Phone: +359 88 123" })).toBeInTheDocument();
    expect(screen.getByRole("dialog", { name: "Ana Petrova" })).toBeInTheDocument();
    expect(patches()).toEqual([]);
  });

  it("saves the address as one object", async () => {
    const { user } = renderDrawer();
    await user.click(await screen.findByRole("tab", { name: "Personal" }));
    await user.click(screen.getByRole("button", { name: "Edit Address" }));
    const city = screen.getByRole("textbox", { name: "City" });
    await user.clear(city);
    await user.type(city, "Plovdiv");
    await user.type(screen.getByRole("textbox", { name: "Postal Code" }), "4000");
    await user.click(screen.getByRole("button", { name: "Save" }));
    await screen.findByRole("button", { name: "Edit Address" });
    expect(patches()).toEqual([
      { path: "/employees/me", body: { address: { street: "1 Vitosha Blvd", city: "Plovdiv", state: "", postal_code: "4000", country: "BG" } } },
    ]);
  });

  it("adds skills trimmed and once, removes one, and sends the whole list", async () => {
    const { user } = renderDrawer();
    await user.click(await screen.findByRole("tab", { name: "Achievements" }));
    await user.click(screen.getByRole("button", { name: "Edit Skills" }));
    const text = screen.getByRole("textbox", { name: "Add a skill..." });
    await user.type(text, "  React {Enter}");
    await user.type(text, "React{Enter}");
    await user.type(text, "   {Enter}");
    await user.type(text, "SQL{Enter}");
    await user.click(screen.getByRole("button", { name: "Remove Figma" }));
    expect(within(screen.getByRole("list", { name: "Skills" })).getAllByRole("listitem").map((li) => li.textContent)).toEqual(["React", "SQL"]);
    await user.click(screen.getByRole("button", { name: "Save" }));
    await screen.findByRole("button", { name: "Edit Skills" });
    expect(patches()).toEqual([{ path: "/employees/me", body: { skills: ["React", "SQL"] } }]);
  });

  it("cancelling a list edit restores the list", async () => {
    const { user } = renderDrawer();
    await user.click(await screen.findByRole("tab", { name: "Achievements" }));
    await user.click(screen.getByRole("button", { name: "Edit Skills" }));
    await user.type(screen.getByRole("textbox", { name: "Add a skill..." }), "Go{Enter}");
    await user.click(screen.getByRole("button", { name: "Cancel" }));
    expect(within(screen.getByRole("list", { name: "Skills" })).getAllByRole("listitem").map((li) => li.textContent)).toEqual(["Figma"]);
    expect(patches()).toEqual([]);
  });
});
