// @vitest-environment jsdom
import { describe, expect, it } from "vitest";

import { fakeHttpEachTest } from "../../../test/fake-http-each-test";
import { aiEmployeesApi } from "./ai-employees";

const http = fakeHttpEachTest(() => ({ status: 204 }));


const sent = () => http.requests.map((r) => `${r.method} ${r.path}${r.query.size ? `?${r.query}` : ""}`);

describe("the AI employee service's requests", () => {
  it.each([
    ["lists every kind of document without a kind", () => aiEmployeesApi.listDocs("a1"), "GET /api/v1/ai-employees/a1/docs"],
    ["lists one kind", () => aiEmployeesApi.listDocs("a1", "skill"), "GET /api/v1/ai-employees/a1/docs?kind=skill"],
    ["asks for assignable roles without a query", () => aiEmployeesApi.assignableRoles(), "GET /api/v1/ai-employees/assignable-roles"],
    [
      "asks for one employee's assignable roles",
      () => aiEmployeesApi.assignableRoles("e1"),
      "GET /api/v1/ai-employees/assignable-roles?employee_id=e1",
    ],
    ["asks for support projects without a query", () => aiEmployeesApi.supportProjects(), "GET /api/v1/ai-employees/support-projects"],
    ["asks for 50 activity entries by default", () => aiEmployeesApi.activity("a1"), "GET /api/v1/ai-employees/a1/activity?limit=50"],
    [
      "keeps a document name with a slash and a space in one segment",
      () => aiEmployeesApi.putDoc("a1", "skill", "deploy/notes v2", "x"),
      "PUT /api/v1/ai-employees/a1/docs/skill/deploy%2Fnotes%20v2",
    ],
    [
      "encodes a non-Latin skill name of a team",
      () => aiEmployeesApi.purgeTeamDoc("t1", "отчет"),
      `DELETE /api/v1/ai-employees/teams/t1/docs/skill/${encodeURIComponent("отчет")}`,
    ],
    ["reads the current month's ledger without a month", () => aiEmployeesApi.ledger("a1"), "GET /api/v1/ai-employees/a1/ledger"],
    ["pauses without a body", () => aiEmployeesApi.pause("a1"), "POST /api/v1/ai-employees/a1/pause"],
  ])("%s", async (_, call, expected) => {
    await call().catch(() => undefined);
    expect(sent()).toEqual([expected]);
  });

  it("sends the seat and on-call switches as { on }", async () => {
    await aiEmployeesApi.setExecutiveSeat("a1", false).catch(() => undefined);
    await aiEmployeesApi.setOnCall("a1", true).catch(() => undefined);
    expect(http.requests.map((r) => [r.method, r.path, r.json])).toEqual([
      ["PUT", "/api/v1/ai-employees/a1/executive-seat", { on: false }],
      ["PUT", "/api/v1/ai-employees/a1/on-call", { on: true }],
    ]);
  });
});
