import { describe, expect, it } from "vitest";

import { mergeStatusOrder } from "./status-order";

type S = { _id: string; order?: number; is_system?: boolean };
const sys = (id: string, order?: number): S => ({ _id: id, order, is_system: true });
const custom = (id: string, order = 99): S => ({ _id: id, order });

describe("mergeStatusOrder", () => {
  it.each<[string, S[], S[], Record<string, number>]>([
    ["a run between two system statuses with room", [sys("S"), custom("A"), custom("B"), sys("T")], [sys("S", 0), sys("T", 3)], { A: 1, B: 2 }],
    ["a run squeezed into a narrow gap", [sys("S"), custom("A"), custom("B"), custom("C"), sys("T")], [sys("S", 0), sys("T", 2)], { A: 0.5, B: 1, C: 1.5 }],
    ["a gap exactly as wide as the run is split too", [sys("S"), custom("A"), custom("B"), sys("T")], [sys("S", 0), sys("T", 2)], { A: 2 / 3, B: 4 / 3 }],
    ["a run before the first system status", [custom("A"), custom("B"), sys("S")], [sys("S", 5)], { A: 3, B: 4 }],
    ["a run after the last system status", [sys("S"), custom("A")], [sys("S", 5)], { A: 6 }],
    ["custom statuses only", [custom("A", 7), custom("B", 2), custom("C", 4)], [], { A: 0, B: 1, C: 2 }],
    ["a custom status moved up past the first system status", [custom("A"), sys("S"), sys("T")], [sys("S", 0), sys("T", 1)], { A: -1 }],
    ["system statuses keep their stored order, whatever the edited list says", [{ ...sys("S"), order: 9 }, custom("A"), { ...sys("T"), order: 1 }], [sys("S", 0), sys("T", 4)], { A: 1 }],
    ["a system status the service does not list counts as 0", [sys("X"), custom("A")], [], { A: 1 }],
    ["a system status without an order counts as 0", [custom("A"), sys("S")], [sys("S")], { A: -1 }],
    ["runs in several gaps", [custom("A"), sys("S"), custom("B"), sys("T"), custom("C"), custom("D")], [sys("S", 10), sys("T", 20)], { A: 9, B: 11, C: 21, D: 22 }],
    ["fractional system orders", [sys("S"), custom("A"), sys("T")], [sys("S", 0.5), sys("T", 1)], { A: 0.75 }],
    ["no custom status", [sys("S"), sys("T")], [sys("S", 0), sys("T", 1)], {}],
  ])("%s", (_name, edited, stored, expected) => {
    expect(Object.fromEntries(mergeStatusOrder(edited, stored))).toEqual(expected);
  });
});
