// A stand-in for the approval gate in the dialogs' tests: the band is set
// per test and the approval request is a spy.
import { vi } from "vitest";

import type { ApprovalBand } from "../approval-gate/approval-band";
import type { ApprovalGate } from "../approval-gate/use-approval-gate";

export const gateState: { band: ApprovalBand; label: string } = { band: "direct", label: "" };
export const requestApproval = vi.fn(async () => true);

export function fakeGate(requestLabel: string): ApprovalGate {
  return {
    band: gateState.band,
    requiresApproval: gateState.band === "request",
    canRequest: gateState.band === "request",
    hasPermission: gateState.band === "direct",
    requestLabel,
    rule: undefined,
    requestApproval,
    isPending: false,
  };
}
