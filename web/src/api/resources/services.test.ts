// @vitest-environment jsdom
import { describe, expect, it } from "vitest";

import { fakeHttpEachTest } from "../../test/fake-http-each-test";
import { envelope, listPage } from "../testing/fake-http";
import { approvalRequestsApi } from "./communication/approval-requests";
import { changelogApi } from "./communication/changelog";
import { meetingsApi } from "./communication/meetings";
import { employeesApi, teamsApi } from "./people/organisation";
import { eventsApi } from "./time/events";
import { assignedShiftsApi, shiftTemplatesApi } from "./time/shifts";
import { timeEntriesApi } from "./time/time-entries";
import { projectFilesApi } from "./work/project-files";
import { projectsApi } from "./work/projects";

const http = fakeHttpEachTest(() => ({ status: 204 }));


const sentUrls = () => http.requests.map((r) => `${r.method} ${r.path}${r.query.size ? `?${r.query}` : ""}`);

describe("request forms of the services", () => {
  it.each([
    ["deletes an employee permanently", () => employeesApi.delete("e1", true), "DELETE /api/v1/employees/e1?permanent=true"],
    ["deletes an employee softly", () => employeesApi.delete("e1"), "DELETE /api/v1/employees/e1"],
    [
      "deletes one occurrence of a recurring event",
      () => eventsApi.delete("ev1", "this", "2026-03-02T09:00:00.000Z"),
      "DELETE /api/v1/events/ev1?scope=this&occurrence_start=2026-03-02T09%3A00%3A00.000Z",
    ],
    ["deletes the whole event without both", () => eventsApi.delete("ev1", "this"), "DELETE /api/v1/events/ev1"],
    ["escapes an id into its segment", () => employeesApi.getById("../auth/logout"), "GET /api/v1/employees/..%2Fauth%2Flogout"],
    [
      "changes a team member's role",
      () => teamsApi.updateMemberRole("t 1", "e1", { role_id: "r" }),
      "PATCH /api/v1/teams/t%201/members/e1/role",
    ],
    [
      "keeps the empty team segment of an employee without a team",
      () => teamsApi.updateMemberRole("", "e1", { role_id: "r" }),
      "PATCH /api/v1/teams//members/e1/role",
    ],
    [
      "removes a member through its team",
      () => teamsApi.removeMember("t1", "e1", { action: "unassign" }),
      "POST /api/v1/teams/t1/members/e1/remove",
    ],
    ["asks for live approval data", () => approvalRequestsApi.getById("a1", true), "GET /api/v1/approval-requests/a1?live=1"],
  ])("%s", async (_, call, expected) => {
    await call().catch(() => undefined);
    expect(sentUrls()).toEqual([expected]);
  });

  it("marks timer writes of the day's entry with x-timer-agent", async () => {
    http.setHandler(() => envelope({ _id: "te1" }));
    await timeEntriesApi.agentUpdate("te1", { hours: {} });
    await timeEntriesApi.update("te1", { hours: {} });
    expect(http.requests.map((r) => r.headers.get("x-timer-agent"))).toEqual(["1", undefined]);
  });
});

describe("normalisations", () => {
  it("reads shift identifiers that arrive as $oid objects as text", async () => {
    const shift = { _id: { $oid: "64aa" }, employeeId: { $oid: "e1" }, templateId: "t1", date: "2026-03-02" };
    http.setHandler(() => listPage([shift], 1, 100, 1));
    const [read] = await assignedShiftsApi.getAllPages({ date_from: "2026-03-02" });
    expect(read).toEqual({ _id: "64aa", id: "64aa", employeeId: "e1", templateId: "t1", date: "2026-03-02" });

    http.setHandler(() => envelope([{ _id: { $oid: "st1" }, name: "Day" }]));
    await expect(shiftTemplatesApi.getAll()).resolves.toEqual([{ _id: "st1", id: "st1", name: "Day" }]);
  });

  it("reads an employee who reports to themselves without reports_to", async () => {
    http.setHandler(() =>
      listPage(
        [
          { _id: "e1", reports_to: "e1" },
          { _id: "e2", reports_to: "e1" },
        ],
        1,
        100,
        2,
      ),
    );
    await expect(employeesApi.getAll()).resolves.toEqual([
      { _id: "e1", id: "e1" },
      { _id: "e2", id: "e2", reports_to: "e1" },
    ]);
  });

  it("offers a project's budget structure as its budget", async () => {
    const structure = { overall: { estimated_cost: 1000 } };
    http.setHandler(() => envelope({ _id: "p1", budget: 5, budget_structure: structure }));
    await expect(projectsApi.getById("p1")).resolves.toMatchObject({ budget: structure });
  });

  it("gives a meeting session its id as text", async () => {
    http.setHandler(() => envelope({ _id: "s1", status: "live" }));
    await expect(meetingsApi.getSession("s1")).resolves.toMatchObject({ id: "s1", status: "live" });
  });

  it("wraps a bare file list in an envelope of one page", async () => {
    http.setHandler(() => envelope([{ _id: "f1" }]));
    await expect(projectFilesApi.list("p1")).resolves.toEqual({
      data: [{ _id: "f1", id: "f1" }],
      meta: { total: 1, page: 1, limit: 50, totalPages: 1, hasNextPage: false, hasPrevPage: false },
    });
  });
});

describe("the change-log feed", () => {
  it("reads the release host's list without session headers; a non-list is empty; a failure says its status", async () => {
    http.setHandler(() => ({ status: 200, rawBody: JSON.stringify([{ version: "1.26.0", date: "2026-01-01", notes: "x" }]) }));
    await expect(changelogApi.list()).resolves.toHaveLength(1);
    const [sent] = http.requests;
    expect(sent?.url).toBe("https://releases.corvane.example/changelog.json");
    expect(sent?.headers.has("authorization")).toBe(false);
    expect(sent?.headers.has("x-tenant-id")).toBe(false);

    http.setHandler(() => ({ status: 200, rawBody: '{"entries":[]}' }));
    await expect(changelogApi.list()).resolves.toEqual([]);
    http.setHandler(() => ({ status: 503 }));
    await expect(changelogApi.list()).rejects.toThrow("Changelog fetch failed: 503");
  });
});
