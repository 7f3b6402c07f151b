import { screen, waitFor } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";

import { envelope } from "../../api/testing/fake-http";
import { list, serviceTestEnv, signInAs } from "../../test/service-env";

vi.mock("../../realtime/socket", () => {
  const socket = { connected: false, on: () => socket, off: () => socket, emit: () => socket, connect: () => socket };
  return { getSocket: () => socket, currentSocket: () => null };
});

import { WarRoomsTab } from "./war-rooms-tab";

const env = serviceTestEnv();

function show(rooms: unknown[], props: { canEdit?: boolean; deepLinkedId?: string | null; onClearDeepLink?: () => void } = {}) {
  env.routes["GET /war-rooms"] = list(rooms);
  signInAs({ id: "emp-1", name: "Elena", access_level: 1 });
  return env.render(<WarRoomsTab canEdit={props.canEdit ?? true} deepLinkedId={props.deepLinkedId ?? null} onClearDeepLink={props.onClearDeepLink ?? (() => undefined)} />);
}

describe("the war rooms tab", () => {
  it.each([
    ["is shown with rooms and no edit right", [{ _id: "r1", room_number: "WR-1", status: "open" }], false, 1],
    ["is not shown with the edit right", [{ _id: "r1", room_number: "WR-1", status: "open" }], true, 0],
    ["is not shown without rooms", [], false, 0],
  ])("the read-only note %s", async (_what, rooms, canEdit, notes) => {
    show(rooms, { canEdit });
    await screen.findByText(rooms.length ? "1 war room" : "No war rooms yet");
    expect(screen.queryAllByText("You can follow these rooms, but not join or change them.")).toHaveLength(notes);
  });

  it("shows any status but open as closed", async () => {
    show([{ _id: "r1", room_number: "WR-1", status: "archived" }]);
    await screen.findByText("Closed");
  });

  it("opens a linked room at once, even one the list does not hold, and clears the link", async () => {
    const cleared = vi.fn();
    env.routes["GET /war-rooms/r9"] = () => envelope({ _id: "r9", title: "Elsewhere", status: "open" });
    show([{ _id: "r1", room_number: "WR-1", status: "open" }], { deepLinkedId: "r9", onClearDeepLink: cleared });
    await screen.findByRole("dialog", { name: "Elsewhere" });
    await waitFor(() => expect(cleared).toHaveBeenCalled());
  });
});
