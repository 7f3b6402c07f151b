// Runs under several time zones (see scripts/test-zones.mjs).
import { afterEach, describe, expect, it, vi } from "vitest";

import type { Project, WorkStatus } from "../../api/records/work";
import {
  CLIENT_DECISION_STATUSES,
  DEFAULT_PROPOSAL_STATUSES,
  PROPOSAL_PIPELINE,
  canMoveProposal,
  isProjectLate,
  isProjectOverdue,
  projectGroup,
  projectStatusName,
  proposalStatusName,
  proposalStatusesOrDefault,
  proposalTargets,
  productionStatusOf,
} from "./proposal-pipeline";

describe("proposal moves", () => {
  it.each<[string, string, boolean]>([
    ["Proposal Submitted", "Under Review", true],
    ["Proposal Submitted", "Structure Proposed", false],
    ["Under Review", "Budget Proposed", true],
    ["Under Review", "Client Approved", false],
    ["Structure Proposed", "Structure Approved", true],
    ["Structure Approved", "Budget Proposed", true],
    ["Structure Approved", "Structure Proposed", false],
    ["Budget Proposed", "Client Approved", true],
    ["Client Approved", "Under Review", false],
    ["Client Approved", "Revisions Requested", false],
    ["Client Rejected", "Revisions Requested", true],
    ["Client Rejected", "Under Review", false],
    ["Revisions Requested", "Under Review", true],
    ["Revisions Requested", "Budget Proposed", false],
    ["Company Stage", "Under Review", false],
    ["constructor", "Under Review", false],
  ])("%s → %s allowed: %s", (from, to, allowed) => {
    expect(canMoveProposal(from, to)).toBe(allowed);
  });

  it("gives the first successor first, and nothing for an unknown or final status", () => {
    expect(proposalTargets("Under Review")[0]).toBe("Structure Proposed");
    expect(proposalTargets("Client Approved")).toEqual([]);
    expect(proposalTargets("toString")).toEqual([]);
    expect(proposalTargets(undefined)).toEqual([]);
  });

  it("keeps every target a known status and the branches off the main line", () => {
    const known = new Set(DEFAULT_PROPOSAL_STATUSES.map((s) => s.name));
    for (const from of known) for (const to of proposalTargets(from)) expect(known.has(to), `${from} → ${to}`).toBe(true);
    expect(PROPOSAL_PIPELINE).not.toContain("Client Rejected");
    expect(PROPOSAL_PIPELINE).not.toContain("Revisions Requested");
    expect(CLIENT_DECISION_STATUSES).not.toContain("Under Review");
  });
});

describe("built-in proposal statuses", () => {
  it("are the eight statuses in order, only the first default, only the rejection closed", () => {
    expect(DEFAULT_PROPOSAL_STATUSES.map((s) => [s.id, s.order])).toEqual([
      ["pp-1", 0],
      ["pp-2", 1],
      ["pp-3", 2],
      ["pp-8", 3],
      ["pp-4", 4],
      ["pp-5", 5],
      ["pp-6", 6],
      ["pp-7", 7],
    ]);
    expect(DEFAULT_PROPOSAL_STATUSES.filter((s) => s.is_default).map((s) => s.name)).toEqual(["Proposal Submitted"]);
    expect(DEFAULT_PROPOSAL_STATUSES.filter((s) => s.is_closed).map((s) => s.name)).toEqual(["Client Rejected"]);
    expect(DEFAULT_PROPOSAL_STATUSES.every((s) => s.is_system && s.category === "proposal")).toBe(true);
  });

  it("stand in only when the service has no proposal status", () => {
    const production: WorkStatus = { _id: "p", name: "Active", category: "active" };
    const own: WorkStatus = { _id: "q", name: "Sent", category: "proposal" };
    expect(proposalStatusesOrDefault([production])).toBe(DEFAULT_PROPOSAL_STATUSES);
    expect(proposalStatusesOrDefault(undefined)).toBe(DEFAULT_PROPOSAL_STATUSES);
    expect(proposalStatusesOrDefault([production, own])).toEqual([own]);
  });
});

describe("project classifiers", () => {
  it.each<[string, Partial<Project>, string, string | undefined, string]>([
    ["a proposal", { project_type: "client", status_details: { name: "Under Review", category: "proposal" } }, "proposals", "Under Review", "Under Review"],
    ["a proposal moved to production", { project_type: "proposal", status_details: { name: "Active", category: "active" } }, "client", undefined, "Active"],
    ["an internal project", { project_type: "internal", status_details: { name: "Active" } }, "internal", undefined, "Active"],
    ["no status details", { project_type: "internal" }, "internal", undefined, "Unknown"],
    ["nothing at all", {}, "client", undefined, "Unknown"],
  ])("%s", (_name, project, group, proposal, status) => {
    expect(projectGroup(project)).toBe(group);
    expect(proposalStatusName(project)).toBe(proposal);
    expect(projectStatusName(project)).toBe(status);
  });
});

describe("overdue and late", () => {
  afterEach(() => vi.useRealTimers());

  const TODAY = "2025-03-05";
  it.each<[string, Partial<Project>, boolean, boolean]>([
    ["ends yesterday", { end_date: "2025-03-04", status_details: { name: "Active" } }, true, true],
    ["ends today", { end_date: "2025-03-05", status_details: { name: "Active" } }, true, true],
    ["ends tomorrow", { end_date: "2025-03-06", status_details: { name: "Active" } }, false, false],
    ["ends today, stored as a UTC midnight stamp", { end_date: "2025-03-05T00:00:00.000Z" }, true, true],
    ["ends tomorrow, stored as a UTC midnight stamp", { end_date: "2025-03-06T00:00:00.000Z" }, false, false],
    ["ended across a year end", { end_date: "2024-12-31" }, true, true],
    ["status Completed", { end_date: "2025-01-01", status_details: { name: "Completed" } }, false, true],
    ["status Cancelled", { end_date: "2025-01-01", status_details: { name: "Cancelled" } }, false, true],
    ["status On Hold", { end_date: "2025-01-01", status_details: { name: "On Hold" } }, true, true],
    ["completed_at set", { end_date: "2025-01-01", completed_at: "2025-01-02T10:00:00Z" }, true, false],
    ["no end date", { status_details: { name: "Active" } }, false, false],
    ["an unreadable end date", { end_date: "soon" }, false, false],
    ["an impossible end date", { end_date: "2025-02-30" }, false, false],
  ])("%s: overdue %s, late %s", (_name, project, overdue, late) => {
    expect(isProjectOverdue(project, TODAY)).toBe(overdue);
    expect(isProjectLate(project, TODAY)).toBe(late);
  });

  it("reads today as the machine's calendar day by default", () => {
    // Late evening of the 4th in the machine's zone: a project ending on the
    // 5th is not yet due, whatever the UTC date is at that moment.
    vi.useFakeTimers({ toFake: ["Date"] });
    vi.setSystemTime(new Date(2025, 2, 4, 23, 30));
    expect(isProjectOverdue({ end_date: "2025-03-05" })).toBe(false);
    expect(isProjectLate({ end_date: "2025-03-05" })).toBe(false);
    vi.setSystemTime(new Date(2025, 2, 5, 0, 30));
    expect(isProjectOverdue({ end_date: "2025-03-05" })).toBe(true);
    expect(isProjectLate({ end_date: "2025-03-05" })).toBe(true);
  });
});

describe("productionStatusOf", () => {
  const proposal: WorkStatus = { _id: "p", name: "Under Review", category: "proposal", is_default: true, order: 0 };
  it.each<[string, WorkStatus[], string | undefined]>([
    ["the default production status", [proposal, { _id: "a", order: 1 }, { _id: "b", order: 2, is_default: true }], "b"],
    ["else the first by order", [{ _id: "late", order: 5 }, proposal, { _id: "early", order: 2 }], "early"],
    ["none when only proposal statuses exist", [proposal], undefined],
  ])("%s", (_name, statuses, expected) => {
    expect(productionStatusOf(statuses)?._id).toBe(expected);
  });
});
