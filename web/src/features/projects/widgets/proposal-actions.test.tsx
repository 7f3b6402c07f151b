import { screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import type { Project } from "../../../api/records/work";
import { useAuthStore } from "../../../stores/auth-store";
import { buildEmployeeCopy } from "../../../stores/employee-copy";
import { list, serviceTestEnv, signInAs, toastMessages as toasts } from "../../../test/service-env";
import { ProposalActions } from "./proposal-actions";

vi.setConfig({ testTimeout: 20_000 });

const proposal = (name: string): Project => ({ _id: "p1", name: "Bid", status_details: { name, category: "proposal" } });

let statuses: unknown[];
const env = serviceTestEnv();
const { routes, writes } = env;

beforeEach(() => {
  statuses = [
    { _id: "s-review", name: "Under Review", order: 1, category: "proposal" },
    { _id: "s-approved", name: "Client Approved", order: 5, category: "proposal" },
    { _id: "s-active", name: "Active", order: 10, category: "active", is_default: true },
  ];
  routes["GET /project-statuses"] = () => list(statuses)();
  signInAs({ id: "e1", access_level: 3, effective_permissions: { "projects.details.own_team": "edit" } });
  vi.spyOn(console, "error").mockImplementation(() => undefined);
});

afterEach(() => {
  vi.restoreAllMocks();
});

const show = (project: Project) =>
  env.render(
    <div data-testid="row" onClick={rowClick}>
      <ProposalActions project={project} />
    </div>,
  );
const rowClick = vi.fn();

describe("ProposalActions", () => {
  it("advances to the first successor without reaching the row", async () => {
    show(proposal("Proposal Submitted"));
    await waitFor(() => expect(env.client.getQueryData(["projectStatuses", undefined])).toBeTruthy());
    await userEvent.click(screen.getByRole("button", { name: "Under Review" }));
    await waitFor(() => expect(writes()).toEqual([["PATCH /projects/p1", { status_id: "s-review" }]]));
    expect(rowClick).not.toHaveBeenCalled();
  });

  it("asks before recording the client's approval", async () => {
    show(proposal("Budget Proposed"));
    await waitFor(() => expect(env.client.getQueryData(["projectStatuses", undefined])).toBeTruthy());
    await userEvent.click(screen.getByRole("button", { name: "Client Approved" }));
    expect(writes()).toEqual([]);
    await userEvent.click(screen.getByRole("button", { name: "Record it" }));
    await waitFor(() => expect(writes()).toEqual([["PATCH /projects/p1", { status_id: "s-approved" }]]));
  });

  it("offers only production once approved, and says so when there is no production status", async () => {
    statuses = statuses.filter((s) => (s as { category: string }).category === "proposal");
    show(proposal("Client Approved"));
    await waitFor(() => expect(env.client.getQueryData(["projectStatuses", undefined])).toBeTruthy());
    expect(screen.getAllByRole("button").map((b) => b.textContent)).toEqual(["Production"]);
    await userEvent.click(screen.getByRole("button", { name: "Production" }));
    expect(toasts()).toEqual(["No production status found"]);
    expect(writes()).toEqual([]);
  });

  it("draws nothing for a company's own stage, a production project or a user without the right", () => {
    const { container } = show(proposal("Waiting on legal"));
    expect(container.querySelector("button")).toBeNull();
    show({ _id: "p2", status_details: { name: "Active", category: "active" } });
    useAuthStore.setState({ employee: buildEmployeeCopy({ id: "e2", access_level: 5, effective_permissions: { "projects.details.own_team": "view" } }) });
    show(proposal("Proposal Submitted"));
    expect(screen.queryAllByRole("button")).toEqual([]);
  });
});
