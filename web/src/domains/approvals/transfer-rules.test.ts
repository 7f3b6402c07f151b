import { describe, expect, it } from "vitest";

import type { TransferRecord } from "./approval-record";
import { isOwnTransfer, transferTurn } from "./transfer-rules";

const source = { manager_id: "src-mgr" };
const target = { manager_id: "tgt-mgr" };

describe("transfer turns", () => {
  it.each<[string, TransferRecord, string, "source" | "target" | null]>([
    ["source manager while pending", { status: "pending", source_approval: source, target_approval: target }, "src-mgr", "source"],
    ["source manager after the source step", { status: "awaiting_target", source_approval: source, target_approval: target }, "src-mgr", null],
    ["target manager while pending", { status: "pending", source_approval: source, target_approval: target }, "tgt-mgr", null],
    ["target manager at the target step", { status: "awaiting_target", source_approval: source, target_approval: target }, "tgt-mgr", "target"],
    ["anyone once completed", { status: "completed", source_approval: source, target_approval: target }, "tgt-mgr", null],
    ["no source step", { status: "pending", target_approval: target }, "src-mgr", null],
  ])("%s", (_name, transfer, me, turn) => {
    expect(transferTurn(transfer, me)).toBe(turn);
  });

  it("knows the requester's own transfer", () => {
    expect(isOwnTransfer({ requested_by_id: "me" }, "me")).toBe(true);
    expect(isOwnTransfer({ requested_by_id: "me" }, "")).toBe(false);
  });
});
