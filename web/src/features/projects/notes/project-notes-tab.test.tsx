import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { render, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

import type { Project } from "../../../api/records/work";
import { fakeHttpEachTest } from "../../../test/fake-http-each-test";
import { envelope, listPage, type FakeReply, type FakeRequest } from "../../../api/testing/fake-http";
import "../../../test/cleanup";
import { loadTestTranslations } from "../../../test/test-i18n";
import { SIGNED_OUT, useAuthStore } from "../../../stores/auth-store";
import { buildEmployeeCopy } from "../../../stores/employee-copy";
import { useToastStore } from "../../../ui/toast/toast-store";
import { ProjectNotesTab } from "./project-notes-tab";

vi.setConfig({ testTimeout: 20_000 });
beforeAll(() => loadTestTranslations("en"));

const NOTES = [
  { _id: "n1", content: "Kick-off\nwent well", is_customer_visible: false, author_name: "Mira Lead (PM)", author_type: "internal", created_at: "2026-03-02T10:00:00Z" },
  { _id: "n2", content: "Looks good", is_customer_visible: true, author_name: "Mira Lead", author_type: "client", created_at: "2026-03-03T10:00:00Z" },
];

const http = fakeHttpEachTest((r) => {
  if (served(r) === "GET /projects/p1/notes") return listPage(NOTES, 1, 100, NOTES.length);
  if (failWith && r.method !== "GET") return failWith;
  return r.method === "GET" ? listPage([], 1, 100, 0) : envelope({});
});
let client: QueryClient;
let failWith: FakeReply | null = null;
const served = (r: FakeRequest) => `${r.method} ${r.path.replace(/^.*\/api\/v1/, "")}`;
const writes = () => http.requests.filter((r) => r.method !== "GET").map((r) => [served(r), r.json]);
const toasts = () => useToastStore.getState().toasts.map((t) => t.message);

beforeEach(() => {
  failWith = null;
  client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  useAuthStore.setState({ isAuthenticated: true, employee: buildEmployeeCopy({ id: "emp-1", name: "mira lead", access_level: 3 }) });
});

afterEach(() => {
  client.clear();
  useAuthStore.setState(SIGNED_OUT);
  useToastStore.setState({ toasts: [] });
});

function renderTab(project: Partial<Project> = {}, readOnly = false) {
  return render(
    <QueryClientProvider client={client}>
      <ProjectNotesTab project={{ _id: "p1", name: "Q3 / Launch!", project_type: "client", ...project }} readOnly={readOnly} />
    </QueryClientProvider>,
  );
}

const composer = () => screen.getByRole("textbox", { name: "Post note" });

describe("the notes tab", () => {
  it("shows one audience at a time, own notes as You, a client's note never as own", async () => {
    const user = userEvent.setup();
    renderTab();
    await screen.findByText(/Kick-off/);
    expect(screen.getByRole("radio", { name: /Internal\s*1/ })).toBeChecked();
    expect(screen.getByText("You")).toBeInTheDocument();
    expect(screen.queryByText("Looks good")).not.toBeInTheDocument();
    await user.click(screen.getByRole("radio", { name: /Client-visible\s*1/ }));
    expect(screen.getByText("Looks good")).toBeInTheDocument();
    expect(screen.queryByText("You")).not.toBeInTheDocument();
    expect(composer()).toHaveAttribute("placeholder", "Write a client-visible note…");
  });

  it("posts a trimmed draft to the chosen audience and never a blank one", async () => {
    const user = userEvent.setup();
    renderTab();
    await screen.findByText(/Kick-off/);
    const send = screen.getByRole("button", { name: "Post note" });
    await user.type(composer(), "   ");
    expect(send).toBeDisabled();
    await user.keyboard("{Control>}{Enter}{/Control}");
    await user.click(screen.getByRole("radio", { name: /Client-visible/ }));
    await user.type(composer(), " Release is on track ");
    await user.keyboard("{Control>}{Enter}{/Control}");
    await waitFor(() =>
      expect(writes()).toEqual([["POST /projects/p1/notes", { content: "Release is on track", is_customer_visible: true, author_name: "mira lead" }]]),
    );
    await waitFor(() => expect(composer()).toHaveValue(""));
    expect(toasts()).toContain("Note added");
  });

  it.each<[string, FakeReply, string]>([
    ["without words of the service", { status: 500, body: {} }, "Failed to add note"],
    ["with the service's own words", { status: 400, body: { message: "Notes are closed" } }, "Notes are closed"],
  ])("keeps the draft when posting fails %s", async (_name, reply, shown) => {
    failWith = reply;
    const user = userEvent.setup();
    renderTab();
    await screen.findByText(/Kick-off/);
    await user.type(composer(), "Keep me");
    await user.click(screen.getByRole("button", { name: "Post note" }));
    await waitFor(() => expect(toasts()).toContain(shown));
    expect(composer()).toHaveValue("Keep me");
  });

  it("has no audience switch on an internal project and posts internal notes", async () => {
    const user = userEvent.setup();
    renderTab({ project_type: "internal" });
    await screen.findByText(/Kick-off/);
    expect(screen.queryByRole("radiogroup")).not.toBeInTheDocument();
    expect(screen.queryByText("Internal only")).not.toBeInTheDocument();
    expect(composer()).toHaveAttribute("placeholder", "Write a note…");
    await user.type(composer(), "Hello");
    await user.click(screen.getByRole("button", { name: "Post note" }));
    await waitFor(() => expect(writes()[0]?.[1]).toMatchObject({ is_customer_visible: false }));
  });

  it("deletes a note after the danger confirmation", async () => {
    const user = userEvent.setup();
    renderTab();
    await screen.findByText(/Kick-off/);
    await user.click(screen.getByRole("button", { name: "Delete" }));
    const confirm = await screen.findByRole("alertdialog", { name: "Delete Note" });
    await user.click(within(confirm).getByRole("button", { name: "Delete" }));
    await waitFor(() => expect(writes()).toEqual([["DELETE /projects/p1/notes/n1", undefined]]));
    await waitFor(() => expect(toasts()).toContain("Note deleted"));
  });

  it("offers only the export when read-only", async () => {
    renderTab({}, true);
    await screen.findByText(/Kick-off/);
    expect(screen.queryByRole("textbox", { name: "Post note" })).not.toBeInTheDocument();
    expect(screen.queryByRole("button", { name: "Delete" })).not.toBeInTheDocument();
    expect(screen.getByRole("button", { name: "Export" })).toBeEnabled();
  });
});
