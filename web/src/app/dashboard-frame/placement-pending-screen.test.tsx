import "@testing-library/jest-dom/vitest";
import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { act, render, screen, waitFor } from "@testing-library/react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

import { connectTestSession } from "../../test/test-session";
import { envelope, installFakeHttp, type FakeHttp } from "../../api/testing/fake-http";
import "../../test/cleanup";
import { loadTestTranslations } from "../../test/test-i18n";
import { SIGNED_OUT, useAuthStore } from "../../stores/auth-store";
import { buildEmployeeCopy } from "../../stores/employee-copy";
import { PLACEMENT_POLL_MS, PlacementPendingScreen } from "./placement-pending-screen";

beforeAll(() => loadTestTranslations("en"));

const ME = { _id: "me", name: "Mira Petrova", email: "mira@example.com", access_level: 5 };

let http: FakeHttp;
let placed: boolean | "fail";
let client: QueryClient;

beforeEach(() => {
  // Only the poll's interval runs on the fake clock; the requests settle as usual.
  vi.useFakeTimers({ toFake: ["setInterval", "clearInterval"] });
  connectTestSession();
  placed = false;
  http = installFakeHttp((request) => {
    if (request.path !== "/api/v1/employees/me") return { status: 404, body: { message: "Not found" } };
    if (placed === "fail") return { status: 500, body: { message: "down" } };
    return envelope({ ...ME, placement_pending: !placed });
  });
  useAuthStore.setState({ isAuthenticated: true, employee: buildEmployeeCopy({ ...ME, id: "me", placement_pending: true }) });
  client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  client.setQueryData(["projects"], []);
});

afterEach(() => {
  vi.useRealTimers();
  http.restore();
  useAuthStore.setState(SIGNED_OUT);
});

const reads = () => http.requests.filter((r) => r.path === "/api/v1/employees/me").length;

function renderScreen() {
  return render(
    <QueryClientProvider client={client}>
      <PlacementPendingScreen />
    </QueryClientProvider>,
  );
}

describe("PlacementPendingScreen", () => {
  it("greets the member and names the address on file", () => {
    renderScreen();
    expect(screen.getByRole("heading", { name: "Hi Mira — almost ready" })).toBeInTheDocument();
    expect(screen.getByText("Account created")).toBeInTheDocument();
    expect(screen.getByText("mira@example.com")).toBeInTheDocument();
  });

  it("reads the employee every 30 s, ignores a failed read, and marks every query stale once placed", async () => {
    renderScreen();
    await act(async () => vi.advanceTimersByTime(PLACEMENT_POLL_MS - 1));
    expect(reads()).toBe(0);
    await act(async () => vi.advanceTimersByTime(1));
    await waitFor(() => expect(reads()).toBe(1));
    expect(useAuthStore.getState().employee?.placement_pending).toBe(true);

    placed = "fail";
    await act(async () => vi.advanceTimersByTime(PLACEMENT_POLL_MS));
    await waitFor(() => expect(reads()).toBe(2));
    expect(useAuthStore.getState().employee?.placement_pending).toBe(true);
    expect(client.getQueryState(["projects"])?.isInvalidated).toBe(false);

    placed = true;
    await act(async () => vi.advanceTimersByTime(PLACEMENT_POLL_MS));
    await waitFor(() => expect(useAuthStore.getState().employee?.placement_pending).toBe(false));
    await waitFor(() => expect(client.getQueryState(["projects"])?.isInvalidated).toBe(true));
  });

  it("checks at once on Check now, and stops polling when it goes away", async () => {
    const { unmount } = renderScreen();
    await act(async () => screen.getByRole("button", { name: "Check now" }).click());
    await waitFor(() => expect(reads()).toBe(1));
    unmount();
    await act(async () => vi.advanceTimersByTime(PLACEMENT_POLL_MS * 3));
    expect(reads()).toBe(1);
  });
});
