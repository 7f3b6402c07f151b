import { describe, expect, it } from "vitest";

import {
  destinationTeams,
  memberCandidates,
  proposedManager,
  reasonError,
  transferBlock,
  transferBody,
  transferSituation,
  transferToastKey,
  type TransferLists,
} from "./transfer-rules";

const departments = [
  { id: "d1", name: "Sales", head_id: "h1" },
  { id: "d2", name: "Support", head_id: "h2" },
  { id: "dx", name: "Unassigned", is_system: true },
];
const teams = [
  { id: "t1", name: "Field", department_id: "d1", manager_id: "m" },
  { id: "t2", name: "Desk", department_id: "d2", manager_id: "boss2" },
  { id: "tai", name: "Bots", department_id: "d2", manager_id: "ai2" },
  { id: "tx", name: "Pool", department_id: "dx", is_system: true },
  { id: "e1", name: "Sales execs", department_id: "d1", is_executive_team: true },
  { id: "e2", name: "Support execs", department_id: "d2", is_executive_team: true, manager_id: "boss2" },
];
const people = [
  { id: "m", name: "Mia", team_id: "t1", department_id: "d1" },
  { id: "a", name: "Ann", team_id: "t1", reports_to: "m" },
  { id: "b", name: "Ben", team_id: "t1", reports_to: "m" },
  { id: "c", name: "Cy", team_id: "t2", reports_to: "m" },
  { id: "ai1", name: "Robo", kind: "ai", team_id: "t1" },
  { id: "ai2", name: "Lead bot", kind: "ai", team_id: "tai" },
  { id: "u", name: "Una", team_id: null },
  { id: "p", name: "Pat", team_id: "tx" },
  { id: "hd", email: "head@x.io", team_id: "t1", is_department_head: true },
];

const lists = (over: Partial<TransferLists> = {}): TransferLists => ({
  sourceTeamId: "t1",
  mode: "team-member",
  teams,
  departments,
  activeEmployees: people,
  sourceMembers: people.filter((p) => p.team_id === "t1"),
  ...over,
});
const form = { member_id: "m", destination_team_id: "t2", reports_to: "boss2", successor_manager_id: "a", reason: "  Moves to support  " };
const ids = (rows: readonly { id?: string }[]) => rows.map((r) => r.id);

describe("transfer situation", () => {
  it("a manager with two reporters in the source team must name a successor", () => {
    const s = transferSituation(lists(), "m");
    expect(s.isSourceManager).toBe(true);
    expect(ids(s.successorCandidates)).toEqual(["a", "b", "hd"]);
    expect(ids(s.subordinates)).toEqual(["a", "b"]);
    expect(transferBlock(s, "")).toBe("successorRequiredError");
    expect(transferBlock(s, "a")).toBeNull();
  });

  it("a manager beside only AI members is the last member", () => {
    const only = lists({ sourceMembers: people.filter((p) => p.id === "m" || p.id === "ai1") });
    const s = transferSituation(only, "m");
    expect(s.isLastMember).toBe(true);
    expect(transferBlock(s, "")).toBe("cannotTransferLastMember");
  });

  it("a department head is refused", () => {
    expect(transferBlock(transferSituation(lists(), "hd"), "")).toBe("subjectIsDeptHeadError");
  });

  it("the unassigned pool offers those without a team or in a system team", () => {
    const pool = lists({ sourceTeamId: "__unassigned_dx", sourceMembers: [] });
    expect(ids(memberCandidates(pool))).toEqual(["u", "p"]);
    expect(transferSituation(pool, "u").subordinates).toEqual([]);
  });
});

describe("destinations", () => {
  it.each([
    ["a team member: not the source, no AI-led team, no system team", lists(), ["t2", "e1", "e2"]],
    ["from a system team the system teams stay", lists({ sourceTeamId: "tx" }), ["t1", "t2", "e1", "e2"]],
    ["an executive: other departments' executive teams only", lists({ sourceTeamId: "e1", mode: "executive" }), ["e2"]],
  ])("%s", (_name, input, expected) => {
    expect(ids(destinationTeams(input))).toEqual(expected);
  });

  it.each([
    ["team-member", "e2", "boss2"],
    ["executive", "e2", "h2"],
    ["executive", "t1", "h1"],
    ["team-member", "none", ""],
  ] as const)("%s mode to %s proposes %s", (mode, team, expected) => {
    expect(proposedManager(mode, teams.find((t) => t.id === team), departments)).toBe(expected);
  });
});

describe("transfer body", () => {
  it("carries both sides, the reporters and the chosen successor", () => {
    expect(transferBody(lists(), form, { id: "me", name: "Viewer" })).toEqual({
      employee_id: "m",
      employee_name: "Mia",
      source_team_id: "t1",
      source_team_name: "Field",
      source_department_id: "d1",
      target_team_id: "t2",
      target_team_name: "Desk",
      target_department_id: "d2",
      direction: "outbound",
      reason: "  Moves to support  ",
      requested_by_id: "me",
      requested_by_name: "Viewer",
      metadata: { successor_manager_id: "a", subordinate_ids: ["a", "b"], is_executive_move: false, reports_to_id: "boss2" },
    });
  });

  it("from the unassigned pool has no source and empty optional fields are left out", () => {
    const pool = lists({ sourceTeamId: "__unassigned_dx", sourceMembers: [] });
    const body = transferBody(pool, { ...form, member_id: "hd", reports_to: "", successor_manager_id: "" }, null);
    expect(body).not.toHaveProperty("source_team_id");
    expect(body).not.toHaveProperty("source_team_name");
    expect(body).not.toHaveProperty("source_department_id");
    expect(body.employee_name).toBe("head@x.io");
    expect(body.metadata).toEqual({ subordinate_ids: [], is_executive_move: false });
  });
});

describe("reason and reply", () => {
  it.each([
    ["x".repeat(9), "reasonTooShort"],
    [`   ${"x".repeat(9)}     `, "reasonTooShort"],
    ["x".repeat(10), null],
    ["x".repeat(2000), null],
    ["x".repeat(2001), "reasonTooLong"],
  ])("reason of %j", (reason, expected) => {
    expect(reasonError(reason)).toBe(expected);
  });

  it.each([
    ["completed", "transferCompletedToast"],
    ["awaiting_target", "transferAwaitingTargetToast"],
    ["pending_source", "transferRequestSubmitted"],
    [undefined, "transferRequestSubmitted"],
  ])("status %s", (status, key) => {
    expect(transferToastKey(status)).toBe(key);
  });
});
