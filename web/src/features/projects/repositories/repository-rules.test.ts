import { describe, expect, it } from "vitest";

import { isRepositoryName, matchingRepositories } from "./repository-rules";

describe("isRepositoryName", () => {
  it.each([
    ["web.app_v2-x", true],
    ["  trimmed  ", true],
    ["has space", false],
    ["a".repeat(100), true],
    ["a".repeat(101), false],
    ["", false],
    ["ünï", false],
  ])("%s", (name, ok) => {
    expect(isRepositoryName(name)).toBe(ok);
  });
});

describe("matchingRepositories", () => {
  const repos = [{ full_name: "acme/web-API" }, { full_name: "other/site" }];
  it.each([
    ["api", ["acme/web-API"]],
    ["  SITE ", ["other/site"]],
    ["", ["acme/web-API", "other/site"]],
    ["none", []],
  ])("%s", (search, names) => {
    expect(matchingRepositories(repos, search).map((r) => r.full_name)).toEqual(names);
  });
});
