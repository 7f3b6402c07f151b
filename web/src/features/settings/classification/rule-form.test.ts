import { describe, expect, it } from "vitest";

import { ApiError } from "../../../api/api-error";
import { catalogueLists, readCatalog, type EmployerRule } from "./catalogue-lists";
import { canSubmitRule, ruleFormOf, rulesMatching, saveFailureKey, submittedRule } from "./rule-form";

describe("the rule form", () => {
  it.each([
    ["", false, false],
    ["a", false, false],
    ["  a ", false, false],
    ["ab", false, true],
    ["  ab  ", false, true],
    ["figma", true, false],
  ])("pattern %j while saving=%s can be submitted: %s", (pattern, saving, allowed) => {
    expect(canSubmitRule(pattern, saving)).toBe(allowed);
  });

  it("submits the trimmed pattern", () => {
    expect(submittedRule({ pattern: "  Acme CRM ", match_type: "title", label: "idle", is_active: false })).toEqual({
      pattern: "Acme CRM",
      match_type: "title",
      label: "idle",
      is_active: false,
    });
  });

  it.each([
    [null, { pattern: "", match_type: "app", label: "productive", is_active: true }],
    [{ id: "r", pattern: "youtube.com", match_type: "domain", label: "idle", is_active: false }, { pattern: "youtube.com", match_type: "domain", label: "idle", is_active: false }],
    [{ id: "r", pattern: "x1" }, { pattern: "x1", match_type: "app", label: "productive", is_active: true }],
  ] as const)("opens from %j", (rule, form) => {
    expect(ruleFormOf(rule)).toEqual(form);
  });

  it.each([
    [new ApiError("A classification rule for this pattern already exists", 409, {}), "rules.toastDuplicate"],
    [new ApiError("pattern must be at least 2 characters", 400, {}), "rules.toastSaveFailed"],
    [new ApiError("Network unavailable", 0, {}), "rules.toastSaveFailed"],
    ["weird", "rules.toastSaveFailed"],
  ])("a refusal %s shows %s", (error, key) => {
    expect(saveFailureKey(error)).toBe(key);
  });

  it("searches patterns by the trimmed, lower-cased text", () => {
    const rules = [{ pattern: "Figma" }, { pattern: "youtube.com" }, {}];
    expect(rulesMatching(rules, "  FIG ")).toEqual([{ pattern: "Figma" }]);
    expect(rulesMatching(rules, "  ")).toHaveLength(3);
  });
});

describe("the explainer's lists", () => {
  const catalog = readCatalog({
    productive_apps: ["code", "figma"],
    idle_apps: ["steam"],
    productive_titles: ["github.com"],
    idle_titles: ["netflix", 7],
    browsers: ["chrome"],
  });
  const rules: EmployerRule[] = [
    { pattern: "youtube.com", match_type: "domain", label: "idle" },
    { pattern: "acme_crm", match_type: "app", label: "productive" },
    { pattern: "standup", match_type: "title", label: "productive" },
  ];

  it("puts the employer's rules first in the list they belong to", () => {
    const lists = catalogueLists(catalog, rules, "");
    expect(lists).toEqual({
      productiveApps: [{ text: "acme_crm", custom: true }, { text: "code", custom: false }, { text: "figma", custom: false }],
      idleApps: [{ text: "steam", custom: false }],
      productiveSites: [{ text: "standup", custom: true }, { text: "github.com", custom: false }],
      idleSites: [{ text: "youtube.com", custom: true }, { text: "netflix", custom: false }],
    });
  });

  it("filters every list by the search", () => {
    const lists = catalogueLists(catalog, rules, " NET ");
    expect(Object.values(lists).flat()).toEqual([{ text: "netflix", custom: false }]);
  });

  it("reads a malformed catalogue as empty", () => {
    expect(catalogueLists(readCatalog("nope"), [], "")).toEqual({ productiveApps: [], idleApps: [], productiveSites: [], idleSites: [] });
  });
});
