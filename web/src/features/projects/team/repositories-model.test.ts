import { describe, expect, it } from "vitest";

import {
  createAssignmentBody,
  liveUrlsWith,
  normalizeLiveUrl,
  repositoriesWith,
  repositoriesWithout,
  updateAssignmentBody,
  type LiveUrl,
} from "./repositories-model";

describe("the repository list sent back", () => {
  const linked = [
    { installation_id: 7, repository_id: 1, full_name: "acme/web", linked_at: "2025-01-01", always_ask_by: "emp-1" },
    { installation_id: 7, repository_id: 2, full_name: "acme/api", default_branch: "main" },
  ];
  it.each([
    { name: "linking keeps every field of the others", result: repositoriesWith(linked, { installation_id: 7, repository_id: 3, full_name: "acme/docs" }), ids: [1, 2, 3] },
    { name: "linking a listed one adds nothing", result: repositoriesWith(linked, { installation_id: 7, repository_id: "1" }), ids: [1, 2] },
    { name: "unlinking drops only that one", result: repositoriesWithout(linked, "2"), ids: [1] },
  ])("$name", ({ result, ids }) => {
    expect(result.map((r) => r.repository_id)).toEqual(ids);
    expect(result[0]).toEqual(linked[0]);
  });
});

describe("normalizeLiveUrl", () => {
  it.each([
    ["https://example.com", "https://example.com/"],
    ["  http://example.com/a?b=1  ", "http://example.com/a?b=1"],
    ["https://user:pw@example.com", null],
    ["https://user@example.com", null],
    ["ftp://example.com", null],
    ["example.com", null],
    ["javascript:alert(1)", null],
    [`https://example.com/${"a".repeat(2048)}`, null],
    ["", null],
  ])("%s", (raw, expected) => {
    expect(normalizeLiveUrl(raw)).toBe(expected);
  });
});

describe("liveUrlsWith", () => {
  const ten: LiveUrl[] = Array.from({ length: 10 }, (_, i) => ({ label: `L${i}`, url: `https://e${i}.example/` }));
  it.each([
    { list: [], label: "x".repeat(45), url: "https://a.example", result: { ok: true, list: [{ label: "x".repeat(40), url: "https://a.example/" }] } },
    { list: [], label: "  ", url: "https://a.example", result: { ok: false, error: "invalid" } },
    { list: [], label: "Prod", url: "a.example", result: { ok: false, error: "invalid" } },
    { list: ten, label: "Prod", url: "https://a.example", result: { ok: false, error: "max" } },
  ])("$label / $url", ({ list, label, url, result }) => {
    expect(liveUrlsWith(list, label, url)).toEqual(result);
  });
});

describe("assignment bodies", () => {
  it.each([
    { role: "", phase: undefined, create: { project_id: "p", employee_id: "e", employee_name: "Eve" }, update: {} },
    { role: "  Dev  ", phase: undefined, create: { project_id: "p", employee_id: "e", employee_name: "Eve", role_name: "Dev" }, update: { role_name: "Dev" } },
    {
      role: "   ",
      phase: { id: "ph", name: "Build" },
      create: { project_id: "p", employee_id: "e", employee_name: "Eve", metadata: { phase_id: "ph", phase_name: "Build" } },
      update: { metadata: { phase_id: "ph", phase_name: "Build" } },
    },
  ])("role '$role'", ({ role, phase, create, update }) => {
    expect(createAssignmentBody({ projectId: "p", employeeId: "e", employeeName: "Eve", role, phase })).toEqual(create);
    expect(updateAssignmentBody({ role, phase })).toEqual(update);
  });
});
