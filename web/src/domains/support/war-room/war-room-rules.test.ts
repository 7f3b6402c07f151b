import { describe, expect, it } from "vitest";

import { mergeClientMessage, type ClientMessage } from "./client-messages";
import { activeParticipantCount, hasClientSide, ownParticipant, readWarRoom } from "./war-room-record";
import { nextWarRoomSort, sortWarRooms, type WarRoomSort } from "./war-room-sort";

const msg = (id: string, at: string): ClientMessage => ({ _id: id, created_at: at, author_kind: "client", author_name: "Maria", author_role_label: "", body: id });

describe("client message merge", () => {
  const cached = [msg("a", "2026-01-01T10:00:00Z"), msg("c", "2026-01-01T12:00:00Z")];
  it.each([
    ["a new message lands in time order", cached, msg("b", "2026-01-01T11:00:00Z"), ["a", "b", "c"]],
    ["the echo of one already held is kept once", [...cached, msg("b", "2026-01-01T11:00:00Z")], msg("b", "2026-01-01T11:00:00Z"), ["a", "c", "b"]],
    ["a message without an id is not added", cached, { ...msg("", "2026-01-01T13:00:00Z") }, ["a", "c"]],
    ["nothing held yet", undefined, msg("b", "2026-01-01T11:00:00Z"), ["b"]],
  ] as const)("%s", (_what, list, incoming, ids) => {
    expect((mergeClientMessage(list, incoming) ?? []).map((m) => m._id)).toEqual(ids);
  });

  it("the post's answer and then the live echo give one message", () => {
    const once = mergeClientMessage(cached, msg("n", "2026-01-01T13:00:00Z"));
    expect(mergeClientMessage(once, msg("n", "2026-01-01T13:00:00Z"))?.map((m) => m._id)).toEqual(["a", "c", "n"]);
  });
});

describe("room record", () => {
  it("reads seats as participants when there are no participants, and only then", () => {
    expect(readWarRoom({ _id: "r", seats: [{ employee_id: "emp-1", role_label: "Lead" }] }).participants).toMatchObject([{ employeeId: "emp-1", roleLabel: "Lead", actorKind: "employee" }]);
    expect(readWarRoom({ _id: "r", participants: [], seats: [{ employee_id: "emp-1" }] }).participants).toEqual([]);
  });

  it("counts and finds only present participants", () => {
    const room = readWarRoom({
      participants: [
        { actor_kind: "employee", actor_id: "user-1", name: "Me", left_at: "2026-01-01T00:00:00Z" },
        { actor_kind: "employee", actor_id: "user-2", name: "Georgi" },
        { actor_kind: "contact", actor_id: "user-1", name: "Same id, a contact" },
      ],
    });
    expect(activeParticipantCount(room)).toBe(2);
    expect(ownParticipant(room, { platformUserId: "user-1", employeeId: "emp-1" })).toBeNull();
    expect(ownParticipant(room, { platformUserId: "user-2", employeeId: "" })?.name).toBe("Georgi");
  });

  it.each([
    [{ client_participation_enabled: true, client_participation_subject_id: "wrc-1" }, true],
    [{ client_participation_enabled: true }, false],
    [{ client_participation_subject_id: "wrc-1" }, false],
  ])("client side of %j is %s", (raw, expected) => {
    expect(hasClientSide(readWarRoom(raw))).toBe(expected);
  });
});

describe("war rooms sort", () => {
  const rooms = [
    readWarRoom({ _id: "1", room_number: "WR-2", title: "b", participants: [{ name: "x" }, { name: "y" }, { name: "z", left_at: "t" }], created_at: "2026-01-02" }),
    readWarRoom({ _id: "2", room_number: "WR-10", title: "a", created_at: "2026-01-03" }),
    readWarRoom({ _id: "3", room_number: "WR-1", title: "", participants: [{ name: "x" }], created_at: "2026-01-01" }),
  ];
  const ids = (sort: WarRoomSort) => sortWarRooms(rooms, sort, "en").map((r) => r.id);
  it.each([
    [{ field: "created", dir: "desc" }, ["2", "1", "3"]],
    [{ field: "people", dir: "asc" }, ["2", "3", "1"]],
    [{ field: "people", dir: "desc" }, ["1", "3", "2"]],
    [{ field: "title", dir: "asc" }, ["3", "2", "1"]],
    [{ field: "id", dir: "asc" }, ["3", "2", "1"]],
  ] as const)("%j", (sort, expected) => expect(ids(sort)).toEqual(expected));

  it("keeps the order of equal rooms and leaves the list alone", () => {
    const same = [readWarRoom({ _id: "a" }), readWarRoom({ _id: "b" }), readWarRoom({ _id: "c" })];
    expect(sortWarRooms(same, { field: "client", dir: "asc" }).map((r) => r.id)).toEqual(["a", "b", "c"]);
    expect(rooms.map((r) => r.id)).toEqual(["1", "2", "3"]);
  });

  it("a header click reverses its own field and starts another ascending", () => {
    expect(nextWarRoomSort({ field: "created", dir: "desc" }, "created")).toEqual({ field: "created", dir: "asc" });
    expect(nextWarRoomSort({ field: "created", dir: "desc" }, "people")).toEqual({ field: "people", dir: "asc" });
  });
});
