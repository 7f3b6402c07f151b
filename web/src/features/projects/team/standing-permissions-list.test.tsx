import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeAll, beforeEach, describe, expect, it } from "vitest";

import { connectSession } from "../../../api/session-link";
import { envelope, installFakeHttp, listPage, type FakeHttp, type FakeRequest } from "../../../api/testing/fake-http";
import "../../../components/testing/cleanup";
import { loadTestTranslations } from "../../../components/testing/test-i18n";
import { useToastStore } from "../../../stores/toast-store";
import { StandingPermissionsList } from "./standing-permissions-list";

beforeAll(() => loadTestTranslations("en"));

let http: FakeHttp;
let client: QueryClient;
const served = (r: FakeRequest) => `${r.method} ${r.path.replace(/^.*\/api\/v1/, "")}`;
const GRANTS = [
  { id: "g1", ai_ids: ["ai1"], granted_by: "p1", allow_merge: false, created_at: "2025-03-07T12:00:00Z", status: "active" },
  { id: "g2", ai_ids: ["ai1", "ai2"], granted_by: "p1", allow_merge: true, created_at: "2025-03-07T12:00:00Z", status: "lapsed", lapsed_reason: "repo_public" },
  { id: "g3", ai_ids: ["ai2"], granted_by: "p1", created_at: "2025-03-07T12:00:00Z", revoked_at: "2025-03-08T09:00:00Z" },
  { id: "g4", ai_ids: [], granted_by: "p1", created_at: "2025-03-07T12:00:00Z", status: "lapsed", lapsed_reason: "something_new" },
];

beforeEach(() => {
  connectSession({
    snapshot: () => ({ accessToken: "acc", refreshToken: "ref", tenantId: "t1", isAuthenticated: true }),
    refreshTokens: async () => "rejected",
    clearAuth: () => undefined,
  });
  http = installFakeHttp((r) => {
    const path = served(r);
    if (path === "GET /approval-requests/standing-grants") return envelope(GRANTS);
    if (path === "GET /employees") return listPage([{ _id: "ai1", name: "Vega" }, { _id: "ai2", name: "Orion" }, { _id: "p1", name: "Mira" }], 1, 100, 3);
    return envelope({});
  });
  client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
});

afterEach(() => {
  http.restore();
  useToastStore.setState({ toasts: [] });
});

describe("StandingPermissionsList", () => {
  it("lists the permissions not revoked, lapsed ones with their reason, and revokes one", async () => {
    render(
      <QueryClientProvider client={client}>
        <StandingPermissionsList repositoryId="9001" />
      </QueryClientProvider>,
    );
    await screen.findByText("Covers: Vega, Orion");
    expect(screen.getAllByRole("listitem").map((li) => li.querySelectorAll("p")[2]?.textContent)).toEqual([
      "Active",
      "Lapsed: the repository is public.",
      "Lapsed: it covers nothing",
    ]);
    expect(screen.getByText("Given by Mira · pushes and merges · 7 Mar 2025")).toBeInTheDocument();
    await userEvent.click(screen.getAllByRole("button", { name: "Revoke" })[1]!);
    await waitFor(() => expect(useToastStore.getState().toasts.map((t) => t.message)).toContain("Standing permission revoked."));
    expect(http.requests.filter((r) => r.method === "PATCH").map((r) => [served(r), r.json])).toEqual([["PATCH /approval-requests/standing-grants/g2/revoke", {}]]);
  });
});
