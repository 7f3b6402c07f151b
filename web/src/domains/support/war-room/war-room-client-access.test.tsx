import { screen } from "@testing-library/react";
import { describe, expect, it } from "vitest";

import { list, serviceTestEnv, signInAs } from "../../../test/service-env";
import { WarRoomClientAccess } from "./war-room-client-access";
import { readWarRoom } from "./war-room-record";

const env = serviceTestEnv();

function show(fields: Record<string, unknown>, canEdit = true) {
  env.routes["GET /war-rooms/r1/seats"] = list([
    { _id: "s1", status: "active", contact_id: "c1", name: "Maria", email: "maria@example.test", role_label: "Buyer", can_write: true },
    { _id: "s0", status: "revoked", contact_id: "c2", name: "Dimo", email: "dimo@example.test" },
  ]);
  signInAs({ id: "emp-1", name: "Elena", access_level: 1 });
  return env.render(<WarRoomClientAccess room={readWarRoom({ _id: "r1", client_id: "client-1", client_name: "Harbor", ...fields })} canEdit={canEdit} />);
}

describe("the client access panel", () => {
  it("has nobody to bring in for a room without a client", () => {
    show({ client_id: null });
    expect(screen.getByText("This room is about a record with no client, so there is nobody to bring in.")).toBeTruthy();
    expect(screen.queryAllByRole("button")).toHaveLength(0);
  });

  it.each([
    ["open", false],
    ["closed", true],
  ])("offers letting the client in for a %s room, disabled: %s", (status, disabled) => {
    show({ status });
    expect((screen.getByRole("button", { name: "Let the client in" }) as HTMLButtonElement).disabled).toBe(disabled);
  });

  it.each([
    ["open", true, 1],
    ["closed", true, 0],
    ["open", false, 0],
  ])("lists only active seats; a %s room with edit %s offers bringing someone in %i times", async (status, canEdit, offered) => {
    show({ status, client_participation_enabled: true, client_participation_subject_id: "wrc-1" }, canEdit);
    await screen.findByText("Maria");
    expect(screen.getByText("maria@example.test · Buyer")).toBeTruthy();
    expect(screen.getByText("Can draw")).toBeTruthy();
    expect(screen.queryByText("Dimo")).toBeNull();
    expect(screen.queryAllByRole("button", { name: "Bring someone in" })).toHaveLength(offered);
    expect(screen.queryAllByRole("button", { name: "Remove" })).toHaveLength(canEdit ? 1 : 0);
  });
});
