import { describe, expect, it } from "vitest";

import type { WorkStatus } from "../../../api/records/work";
import { archiveCrossings, clientsPerStatus, moveStatusPatches, newStatusOrder, sendOrderPatches, statusDisplayOrder } from "./status-order";

const sys = (id: string, order: number, system_type: string): WorkStatus => ({ _id: id, name: id, order, is_system: true, system_type });
const custom = (id: string, order?: number): WorkStatus => ({ _id: id, name: id, ...(order === undefined ? {} : { order }) });

const prospective = sys("Prospective", 0, "prospective");
const active = sys("Active", 1, "active");
const archived = sys("Archived", 2, "archived");

describe("newStatusOrder", () => {
  it.each([
    ["just above Archived between system statuses", [prospective, active, archived], 1.5],
    ["Archived the lowest status", [sys("Archived", 5, "archived"), custom("Later", 9)], 4.5],
    ["no archived system status: after the highest", [custom("a", 0), custom("b", 3), custom("c", 7)], 8],
    ["an empty list", [], 0],
    ["a custom status named Archived is no anchor", [custom("x", 1), { ...custom("archived", 4), system_type: "archived" }], 5],
    ["an archived status without order counts as 0", [{ ...archived, order: undefined }, custom("p", -2)], -1],
  ])("%s", (_, statuses, order) => {
    expect(newStatusOrder(statuses)).toBe(order);
  });
});

describe("statusDisplayOrder", () => {
  it("sorts by order, a missing order as 0, equal orders as listed", () => {
    const list = [custom("b", 2), custom("none"), custom("a", 0), custom("c", 2)];
    expect(statusDisplayOrder(list).map((s) => s._id)).toEqual(["none", "a", "b", "c"]);
  });
});

describe("moveStatusPatches", () => {
  it.each([
    ["a custom status moved down past Archived enters the archived zone", [prospective, active, custom("Onboarding", 1.5), archived], "Onboarding", "down", [{ id: "Onboarding", order: 3 }]],
    [
      "two custom statuses between Active and Archived swapped share the gap",
      [active, custom("x", 1.25), custom("y", 1.5), archived],
      "y",
      "up",
      [
        { id: "x", order: 1 + 2 / 3 },
        { id: "y", order: 1 + 1 / 3 },
      ],
    ],
    [
      "a wide gap gives whole numbers after the earlier system status",
      [sys("Active", 1, "active"), custom("x", 4), custom("y", 6), sys("Archived", 10, "archived")],
      "x",
      "down",
      [
        { id: "x", order: 3 },
        { id: "y", order: 2 },
      ],
    ],
    ["a status whose order comes out the same is not sent", [custom("x", 1), custom("y", 1)], "y", "up", [{ id: "y", order: 0 }]],
    ["the first row cannot move up", [custom("x", 0), active], "x", "up", []],
    ["a system status does not move", [prospective, active, archived], "Active", "down", []],
    ["an unknown id sends nothing", [prospective, custom("x", 0.5)], "nope", "up", []],
  ])("%s", (_, statuses, id, direction, patches) => {
    expect(moveStatusPatches(statuses, id, direction as "up" | "down")).toEqual(patches);
  });

  it("leaves statuses whose order stays as they are out of the patches", () => {
    const list = [active, custom("x", 2), custom("y", 3), custom("z", 4)];
    expect(moveStatusPatches(list, "z", "up").map((p) => p.id)).toEqual(["y", "z"]);
  });
});

describe("archiveCrossings", () => {
  const list = [prospective, active, custom("Onboarding", 1.5), archived, custom("Lost", 3)];
  const counts = new Map([
    ["Onboarding", 2],
    ["Lost", 1],
  ]);

  it.each([
    ["a used status carried into the archived zone", [{ id: "Onboarding", order: 3 }], counts, ["Onboarding:2:in"]],
    ["a used status carried out of the archived zone", [{ id: "Lost", order: 1.75 }], counts, ["Lost:1:out"]],
    ["an unused status crossing asks nothing", [{ id: "Onboarding", order: 3 }], new Map(), []],
    ["a move inside one zone asks nothing", [{ id: "Lost", order: 4 }], counts, []],
    ["no patches", [], counts, []],
  ])("%s", (_, patches, clientCounts, crossing) => {
    expect(archiveCrossings(list, patches, clientCounts).map((c) => `${c.status._id}:${c.clients}:${c.intoArchived ? "in" : "out"}`)).toEqual(crossing);
  });
});

describe("clientsPerStatus", () => {
  it("counts clients by status id and skips clients without one", () => {
    expect([...clientsPerStatus([{ status_id: "a" }, { status_id: "a" }, { status_id: "b" }, {}, { status_id: null }])]).toEqual([
      ["a", 2],
      ["b", 1],
    ]);
  });
});

describe("sendOrderPatches", () => {
  it.each([
    ["all land", [], 0],
    ["one of three fails", ["y"], 1],
    ["all fail", ["x", "y", "z"], 3],
  ])("%s", async (_, failing, failed) => {
    const sent: string[] = [];
    const patches = ["x", "y", "z"].map((id, i) => ({ id, order: i }));
    const result = await sendOrderPatches(patches, async (p) => {
      sent.push(p.id);
      if (failing.includes(p.id)) throw new Error("refused");
    });
    expect(result).toEqual({ failed });
    expect(sent).toEqual(["x", "y", "z"]);
  });
});
