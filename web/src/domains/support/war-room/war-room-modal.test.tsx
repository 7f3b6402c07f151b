import { screen } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";

import { envelope } from "../../../api/testing/fake-http";
import { list, serviceTestEnv, signInAs } from "../../../test/service-env";

// The live channel is not under test here: a socket that never connects.
vi.mock("../../../realtime/socket", () => {
  const socket = { connected: false, on: () => socket, off: () => socket, emit: () => socket, connect: () => socket };
  return { getSocket: () => socket, currentSocket: () => null };
});

import { WarRoomModal } from "./war-room-modal";

const env = serviceTestEnv();

const ROOM = {
  _id: "r1",
  title: "Checkout bridge",
  room_number: "WR-1",
  roles: [{ key: "scribe", label: "Scribe" }],
  participants: [
    { actor_kind: "employee", actor_id: "user-1", name: "Elena", left_at: "2026-01-01T10:00:00Z" },
    { actor_kind: "contact", actor_id: "c-1", name: "Maria" },
  ],
};

function show(room: Record<string, unknown>, canEdit: boolean) {
  env.routes["GET /war-rooms/r1"] = () => envelope(room);
  env.routes["GET /war-rooms/r1/events"] = list([{ _id: "e1", created_at: "2026-01-01T09:00:00Z", action: "opened", description: "" }]);
  signInAs({ id: "emp-1", name: "Elena", platform_user_id: "user-1", access_level: 1 });
  return env.render(<WarRoomModal roomId="r1" open onClose={() => undefined} canEdit={canEdit} />);
}

describe("the war room modal", () => {
  it.each([
    ["an open room with edit", { status: "open" }, true, { join: 1, close: 1, reopen: 0, summary: 0 }],
    ["a closed room with edit", { status: "closed", close_summary: "Fixed.\nRetried." }, true, { join: 0, close: 0, reopen: 1, summary: 1 }],
    ["an open room to follow", { status: "open" }, false, { join: 0, close: 0, reopen: 0, summary: 0 }],
    ["a closed room to follow", { status: "closed", close_summary: "Fixed." }, false, { join: 0, close: 0, reopen: 0, summary: 1 }],
  ])("%s", async (_what, fields, canEdit, shown) => {
    show({ ...ROOM, ...fields }, canEdit);
    await screen.findByText("opened");
    expect({
      join: screen.queryAllByRole("heading", { name: "Join this room" }).length,
      close: screen.queryAllByRole("button", { name: "Close room" }).length,
      reopen: screen.queryAllByRole("button", { name: "Reopen" }).length,
      summary: screen.queryAllByTestId("war-room-close-summary").length,
    }).toEqual(shown);
    // Who is in the room is seen either way; a member who left is not counted.
    expect(screen.getByText("In the room (1)")).toBeTruthy();
    expect(screen.getByText("Client")).toBeTruthy();
  });
});
