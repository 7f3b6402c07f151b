import { screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { MemoryRouter } from "react-router";
import { beforeEach, describe, expect, it, vi } from "vitest";

import type { FakeReply } from "../../api/testing/fake-http";
import { list, serviceTestEnv, signInAs, toastMessages } from "../../test/service-env";
import type { ClientStatusBoardProps } from "./board/client-status-board";
import { ClientsPage } from "./clients-page";

vi.setConfig({ testTimeout: 20_000 });

// The board's drag is its own; here each card offers its drops as buttons.
vi.mock("./board/client-status-board", () => ({
  ClientStatusBoard: ({ clients, statuses, onMove }: ClientStatusBoardProps) => (
    <div>
      {clients.flatMap((c) =>
        statuses.map((s) => (
          <button key={`${c.id}-${s.id}`} type="button" onClick={() => onMove(c.id, c.status, s.name.toLowerCase())}>
            {`drop ${c.name} on ${s.name}`}
          </button>
        )),
      )}
      <button type="button" onClick={() => onMove("c-harbor", "active", "vanished")}>
        drop on a removed status
      </button>
    </div>
  ),
}));

const env = serviceTestEnv();

beforeEach(() => {
  Object.assign(env.routes, {
    "GET /client-statuses": list([
      { _id: "s-act", name: "Active", order: 0, is_system: true, system_type: "active" },
      { _id: "s-arc", name: "Archived", order: 1, is_system: true, system_type: "archived" },
    ]),
    "GET /clients": list([
      { _id: "c-harbor", name: "Harbor Foods", status_id: "s-act" },
      { _id: "c-mill", name: "Old Mill", status_id: "s-arc" },
    ]),
    "PATCH /clients/c-harbor": (): FakeReply => ({ status: 200, body: { data: {} } }),
  });
});

const owner = () => signInAs({ id: "e1", name: "Elena", access_level: 1 });
const viewer = () => signInAs({ id: "e2", name: "Georgi", access_level: 3, effective_permissions: { "clients.manage.own_dept": "view" } });

async function openBoard() {
  env.render(
    <MemoryRouter initialEntries={["/clients"]}>
      <ClientsPage />
    </MemoryRouter>,
  );
  await screen.findByText("2 clients");
  await userEvent.click(screen.getByRole("radio", { name: "Board" }));
}

describe("moving a client on the board", () => {
  it("asks before archiving and sends only the new status once confirmed", async () => {
    owner();
    await openBoard();
    await userEvent.click(screen.getByRole("button", { name: "drop Harbor Foods on Archived" }));
    const dialog = await screen.findByRole("alertdialog", { name: "Archive client" });
    expect(within(dialog).getByText(/^Archive Harbor Foods\?/)).toBeTruthy();
    expect(env.writes()).toEqual([]);
    await userEvent.click(within(dialog).getByRole("button", { name: "Archive" }));
    await waitFor(() => expect(env.writes()).toEqual([["PATCH /clients/c-harbor", { status_id: "s-arc" }]]));
  });

  it("closing the question sends nothing; a move out of archived needs no question", async () => {
    owner();
    await openBoard();
    await userEvent.click(screen.getByRole("button", { name: "drop Harbor Foods on Archived" }));
    await userEvent.click(within(await screen.findByRole("alertdialog", { name: "Archive client" })).getByRole("button", { name: "Cancel" }));
    await userEvent.click(screen.getByRole("button", { name: "drop Old Mill on Active" }));
    await waitFor(() => expect(env.writes()).toEqual([["PATCH /clients/c-mill", { status_id: "s-act" }]]));
  });

  it("reports a removed status and a failed change", async () => {
    owner();
    env.routes["PATCH /clients/c-harbor"] = (): FakeReply => ({ status: 500, body: { message: "down" } });
    await openBoard();
    await userEvent.click(screen.getByRole("button", { name: "drop on a removed status" }));
    expect(toastMessages()).toContain("Status not found");
    await userEvent.click(screen.getByRole("button", { name: "drop Harbor Foods on Active" }));
    await waitFor(() => expect(toastMessages()).toContain("Failed to update client status"));
  });

  it("a viewer without the edit right sees no create action and sends nothing", async () => {
    viewer();
    await openBoard();
    expect(screen.queryByRole("button", { name: "New client" })).toBeNull();
    await userEvent.click(screen.getByRole("button", { name: "drop Harbor Foods on Archived" }));
    await userEvent.click(screen.getByRole("button", { name: "drop Old Mill on Active" }));
    expect(screen.queryByRole("alertdialog")).toBeNull();
    expect(env.writes()).toEqual([]);
  });
});
