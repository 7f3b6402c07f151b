import { screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeEach, describe, expect, it } from "vitest";

import { envelope } from "../../../api/testing/fake-http";
import { list, served, serviceTestEnv, toastMessages } from "../../../test/service-env";
import { StandingPermissionsList } from "./standing-permissions-list";

const GRANTS = [
  { id: "g1", ai_ids: ["ai1"], granted_by: "p1", allow_merge: false, created_at: "2025-03-07T12:00:00Z", status: "active" },
  { id: "g2", ai_ids: ["ai1", "ai2"], granted_by: "p1", allow_merge: true, created_at: "2025-03-07T12:00:00Z", status: "lapsed", lapsed_reason: "repo_public" },
  { id: "g3", ai_ids: ["ai2"], granted_by: "p1", created_at: "2025-03-07T12:00:00Z", revoked_at: "2025-03-08T09:00:00Z" },
  { id: "g4", ai_ids: [], granted_by: "p1", created_at: "2025-03-07T12:00:00Z", status: "lapsed", lapsed_reason: "something_new" },
];

const env = serviceTestEnv({ fallback: () => envelope({}) });

beforeEach(() => {
  env.routes["GET /approval-requests/standing-grants"] = () => envelope(GRANTS);
  env.routes["GET /employees"] = list([{ _id: "ai1", name: "Vega" }, { _id: "ai2", name: "Orion" }, { _id: "p1", name: "Mira" }]);
});

describe("StandingPermissionsList", () => {
  it("lists the permissions not revoked, lapsed ones with their reason, and revokes one", async () => {
    env.render(<StandingPermissionsList repositoryId="9001" />);
    await screen.findByText("Covers: Vega, Orion");
    expect(screen.getAllByRole("listitem").map((li) => li.querySelectorAll("p")[2]?.textContent)).toEqual([
      "Active",
      "Lapsed: the repository is public.",
      "Lapsed: it covers nothing",
    ]);
    expect(screen.getByText("Given by Mira · pushes and merges · 7 Mar 2025")).toBeInTheDocument();
    await userEvent.click(screen.getAllByRole("button", { name: "Revoke" })[1]!);
    await waitFor(() => expect(toastMessages()).toContain("Standing permission revoked."));
    expect(env.http.requests.filter((r) => r.method === "PATCH").map((r) => [served(r), r.json])).toEqual([["PATCH /approval-requests/standing-grants/g2/revoke", {}]]);
  });
});
