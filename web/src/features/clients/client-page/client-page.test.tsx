import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { MemoryRouter, Route, Routes } from "react-router";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

import { fakeHttpEachTest } from "../../../test/fake-http-each-test";
import { envelope, listPage, type FakeReply, type FakeRequest } from "../../../api/testing/fake-http";
import { SIGNED_OUT, useAuthStore } from "../../../stores/auth-store";
import { buildEmployeeCopy } from "../../../stores/employee-copy";
import "../../../test/cleanup";
import { loadTestTranslations } from "../../../test/test-i18n";
import { ClientPage } from "./client-page";

vi.setConfig({ testTimeout: 20_000 });
beforeAll(() => loadTestTranslations("en"));

let client: FakeReply | (() => FakeReply);
const served = (r: FakeRequest) => `${r.method} ${r.path.replace(/^.*\/api\/v1/, "")}`;
const http = fakeHttpEachTest((r) => (served(r) === "GET /clients/c1" ? (typeof client === "function" ? client() : client) : listPage([], 1, 100, 0)));
let queries: QueryClient;

beforeEach(() => {
  queries = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  useAuthStore.setState({ isAuthenticated: true, employee: buildEmployeeCopy({ id: "me", name: "Elena", access_level: 1 }) });
});
afterEach(() => {
  queries.clear();
  useAuthStore.setState(SIGNED_OUT);
});

function renderPage() {
  render(
    <QueryClientProvider client={queries}>
      <MemoryRouter initialEntries={["/clients/c1"]}>
        <Routes>
          <Route path="/clients/:clientId" element={<ClientPage />} />
          <Route path="/clients" element={<h1>Client list</h1>} />
        </Routes>
      </MemoryRouter>
    </QueryClientProvider>,
  );
}

describe("the client page", () => {
  it("names the client in its heading once it is read", async () => {
    client = envelope({ _id: "c1", name: "Harbor Foods" });
    renderPage();
    expect(screen.getByRole("status")).toHaveTextContent("Loading");
    expect(await screen.findByRole("heading", { level: 1, name: "Harbor Foods" })).toBeInTheDocument();
  });

  it("a client that is not there says so and leads back to the list", async () => {
    client = { status: 404, body: { message: "Not found" } };
    renderPage();
    expect(await screen.findByText("Client not found")).toBeInTheDocument();
    await userEvent.click(screen.getByRole("button", { name: "Back to clients" }));
    expect(screen.getByRole("heading", { name: "Client list" })).toBeInTheDocument();
  });

  it("a failed read says so, not that the client is gone, and the retry reads it", async () => {
    let calls = 0;
    client = () => (++calls === 1 ? { status: 500, body: { message: "down" } } : envelope({ _id: "c1", name: "Harbor Foods" }));
    renderPage();
    expect(await screen.findByText("The client could not be loaded.")).toBeInTheDocument();
    expect(screen.queryByText("Client not found")).toBeNull();
    await userEvent.click(screen.getByRole("button", { name: "Try Again" }));
    expect(await screen.findByRole("heading", { level: 1, name: "Harbor Foods" })).toBeInTheDocument();
    await waitFor(() => expect(http.requests.filter((r) => served(r) === "GET /clients/c1")).toHaveLength(2));
  });
});
