import { describe, expect, it } from "vitest";

import { ApiError } from "../../api/api-error";
import type { ApprovalRecord } from "./approval-record";
import { approveArgs, decisionErrorLine, dialogFlags, dialogTitle, initialSelection, payloadEntries, rejectArgs } from "./dialog-rules";

const held: ApprovalRecord = { entity_type: "ai", action: "repo_push", status: "pending", approver_id: "ai-lead", ai_route: { decider_kind: "ai" } };

describe("dialog flags", () => {
  it.each<[string, ApprovalRecord, string, boolean, Partial<ReturnType<typeof dialogFlags>>]>([
    ["held by another AI", held, "me", true, { heldByOtherAi: true, standingAllowed: false }],
    ["held by the AI that opens it", held, "ai-lead", true, { heldByOtherAi: false, standingAllowed: true }],
    ["a push of mine with deciders off", { ...held, approver_id: "me", ai_route: null }, "me", false, { standingAllowed: false, holdOption: null }],
    ["a plan", { entity_type: "ai", action: "propose_plan", status: "pending" }, "me", true, { needsSelection: true, holdOption: "rejectHoldProject" }],
    ["a person's request", { entity_type: "project", action: "propose_plan" }, "me", true, { aiRequest: false, needsSelection: false, holdOption: null }],
  ])("%s", (_name, request, me, decidersOn, expected) => {
    expect(dialogFlags(request, { me, decidersOn })).toMatchObject(expected);
  });
});

describe("what the actions hand over", () => {
  const off = { on: false, aiIds: ["a"], allowMerge: false };
  it.each<[string, ReturnType<typeof approveArgs>, unknown]>([
    ["blank comment and no selection", approveArgs("r1", { needsSelection: false }, new Set(["x"]), "   ", off), { id: "r1" }],
    [
      "selection and trimmed comment",
      approveArgs("r1", { needsSelection: true }, new Set(["t1", "t2"]), " fine ", off),
      { id: "r1", approvedItems: ["t1", "t2"], comment: "fine" },
    ],
    ["standing with one AI", approveArgs("r1", { needsSelection: false }, new Set(), "", { on: true, aiIds: ["a2"], allowMerge: true }), { id: "r1", standing: { ai_ids: ["a2"], allow_merge: true } }],
    ["standing ticked with no AI", approveArgs("r1", { needsSelection: false }, new Set(), "", { on: true, aiIds: [], allowMerge: true }), { id: "r1" }],
  ])("approve: %s", (_name, args, expected) => {
    expect(args).toEqual(expected);
  });

  it.each<[string, ReturnType<typeof rejectArgs>, unknown]>([
    ["hold offered, not ticked", rejectArgs("r1", { holdOption: "rejectHoldRepository" }, "", false), { id: "r1", hold: false }],
    ["hold ticked", rejectArgs("r1", { holdOption: "rejectHoldRepository" }, "no", true), { id: "r1", comment: "no", hold: true }],
    ["no hold offered", rejectArgs("r1", { holdOption: null }, "  ", true), { id: "r1" }],
  ])("reject: %s", (_name, args, expected) => {
    expect(args).toEqual(expected);
  });

  it("starts with every item selected", () => {
    expect([...initialSelection({ action: "propose_plan", payload: { items: [{ item_id: "a" }, { item_id: "b" }] } })]).toEqual(["a", "b"]);
    expect([...initialSelection({ action: "propose_work", payload: { items: [{ task_id: "t" }] } })]).toEqual(["t"]);
    expect([...initialSelection({ action: "pay", payload: {} })]).toEqual([]);
  });
});

describe("the payload table and title", () => {
  it("leaves out hidden and shown-elsewhere keys and words a shell request", () => {
    const request: ApprovalRecord = {
      entity_type: "ai",
      action: "send_mail",
      label: "Shell: run tests",
      payload: { _secret: 1, path: "npm test", target: "this machine", options: { a: 1 } },
    };
    expect(payloadEntries(request, "Ada's computer (AI employee)")).toEqual([
      { key: "path", label: "payloadCommandLabel", value: "npm test" },
      { key: "target", label: null, value: "Ada's computer (AI employee)" },
      { key: "options", label: null, value: '{"a":1}' },
    ]);
    expect(payloadEntries({ entity_type: "ai", action: "repo_merge", payload: { pr_number: 4, extra: "x" } }, "").map((e) => e.key)).toEqual(["extra"]);
    expect(payloadEntries({ entity_type: "project", action: "repo_merge", payload: { pr_number: 4 } }, "").map((e) => e.key)).toEqual(["pr_number"]);
  });

  it("names the AI's computer in the title of an AI request only", () => {
    expect(dialogTitle("Shell: ls (this machine)", true, "Ada's computer")).toBe("Shell: ls · Ada's computer");
    expect(dialogTitle("Shell: ls (this machine)", false, "Ada's computer")).toBe("Shell: ls (this machine)");
  });
});

describe("the error line", () => {
  const attempt = (fields: Partial<Parameters<typeof decisionErrorLine>[0][number]>) => ({
    kind: "approve" as const,
    id: "r1",
    submittedAt: 100,
    status: "error",
    error: new ApiError("", 0),
    ...fields,
  });
  it.each<[string, Parameters<typeof decisionErrorLine>[0], unknown]>([
    ["a conflict", [attempt({ error: new ApiError("Already decided", 409) })], { message: "Already decided" }],
    ["a network failure", [attempt({})], { key: "failedToApprove" }],
    ["a failed rejection", [attempt({ kind: "reject" })], { key: "failedToReject" }],
    ["an attempt before opening", [attempt({ submittedAt: 10 })], null],
    ["another request", [attempt({ id: "r2" })], null],
    ["a later attempt running", [attempt({}), attempt({ submittedAt: 200, status: "pending" })], null],
    ["the later of two at one time", [attempt({ status: "success" }), attempt({ kind: "reject" })], { key: "failedToReject" }],
  ])("%s", (_name, attempts, line) => {
    expect(decisionErrorLine(attempts, "r1", 50)).toEqual(line);
  });
});
