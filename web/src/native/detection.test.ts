import { describe, expect, it } from "vitest";

import { STAND_IN_SEEN_APPS, STAND_IN_SEEN_HOSTS, standInCheck } from "./attribution-stand-in";
import {
  checkResultsFor,
  checkRowMessage,
  declaredInputsOf,
  fieldIssues,
  keywordsCoveredByText,
  keywordTokens,
  NEW_PROJECT_CHECK_ID,
  parseDeclaredList,
  parseTaskKeywords,
  placeSuggestions,
  withSuggestion,
  type DeclarationCheckRow,
} from "./detection";

const many = (n: number) => Array.from({ length: n }, (_, i) => `site${i}.example`);

describe("parseDeclaredList", () => {
  it.each<[string, string, string[]]>([
    ["case and spacing repeats fold into one entry", "Editor, editor ,EDITOR", ["editor"]],
    ["newlines separate like commas", "a.com\nb.com,c.com\r\nd.com", ["a.com", "b.com", "c.com", "d.com"]],
    ["empty pieces are dropped", " , ,\n\n, x ,", ["x"]],
    ["the first of repeats keeps its place", "b, a, B, c, a", ["b", "a", "c"]],
    ["blank text gives nothing", "   ", []],
    ["Cyrillic is lower-cased too", "ПРИЛОЖЕНИЯ, bundle", ["приложения", "bundle"]],
  ])("%s", (_name, raw, expected) => {
    expect(parseDeclaredList(raw)).toEqual(expected);
  });

  it("keeps the first 50 entries", () => {
    const parsed = parseDeclaredList(many(60).join(","));
    expect(parsed).toHaveLength(50);
    expect(parsed.at(-1)).toBe("site49.example");
  });

  it("cuts an entry to 200 characters after trimming", () => {
    const [entry] = parseDeclaredList(`   ${"x".repeat(300)}  `);
    expect(entry).toBe("x".repeat(200));
  });

  it("counts repeats after the cut, so two long entries that differ late are one", () => {
    expect(parseDeclaredList(`${"a".repeat(200)}1,${"a".repeat(200)}2`)).toEqual(["a".repeat(200)]);
  });

  it("parseTaskKeywords keeps at most 20 entries", () => {
    expect(parseTaskKeywords(many(30).join("\n"))).toEqual(many(20));
  });
});

describe("keywordTokens", () => {
  it.each<[string, string[]]>([
    ["Release2024 plan-B", ["release", "2024", "plan", "b"]],
    ["v2.0beta3", ["v", "2", "0", "beta", "3"]],
    ["Отчёт_Q3 — финален", ["отчёт", "q", "3", "финален"]],
    ["  ", []],
    ["٣٤abc", ["٣٤abc"]],
  ])("%s", (text, expected) => {
    expect(keywordTokens(text)).toEqual(expected);
  });
});

describe("keywordsCoveredByText", () => {
  it.each<[string, string[], string, string[]]>([
    ["short words are ignored, missing long ones are not", ["release notes", "release api", "release plan"], "Write release notes", ["release notes", "release api"]],
    ["a keyword of short words only always counts", ["ux", "a b c"], "Anything", ["ux", "a b c"]],
    ["digits count as their own word", ["sprint 2024"], "Sprint2024 review", ["sprint 2024"]],
    ["four letters are counted in code points, not UTF-16 units", ["𝒜𝒝𝒞 test"], "test", ["𝒜𝒝𝒞 test"]],
    ["matching is case-blind", ["Billing"], "BILLING screen", ["Billing"]],
    ["part of a word is not the word", ["bill"], "Billing", []],
  ])("%s", (_name, keywords, title, expected) => {
    expect(keywordsCoveredByText(keywords, title)).toEqual(expected);
  });
});

describe("suggestions", () => {
  it("offers seen places not yet declared, at most eight, in the reply's order", () => {
    const seen = [{ value: "Editor", minutes: 5 }, ...Array.from({ length: 10 }, (_, i) => ({ value: `app${i}`, minutes: i }))];
    const offered = placeSuggestions(seen, parseDeclaredList("Editor, editor ,EDITOR, app1"));
    expect(offered.map((s) => s.value)).toEqual(["app0", "app2", "app3", "app4", "app5", "app6", "app7", "app8"]);
  });

  it.each<[string, string, string]>([
    ["an empty field takes the value alone", "", "b.com"],
    ["a blank field takes the value alone", "   ", "b.com"],
    ["a final comma is not doubled", "a.com, ", "a.com, b.com"],
    ["a final comma without space", "a.com,", "a.com, b.com"],
    ["a plain list gains a separator", "a.com", "a.com, b.com"],
  ])("%s", (_name, raw, expected) => {
    expect(withSuggestion(raw, "b.com")).toBe(expected);
  });
});

describe("declaration check results", () => {
  const row = (over: Partial<DeclarationCheckRow>): DeclarationCheckRow => ({ project_id: NEW_PROJECT_CHECK_ID, field: "domains", value: "a.com", status: "unseen", code: "unseen", detail: "", ...over });

  it("keeps the draft's rows that are not ok, a later row replacing an earlier one", () => {
    const results = checkResultsFor(
      [
        row({ value: "a.com", code: "unseen" }),
        row({ value: "b.com", status: "ok", code: "" }),
        row({ project_id: "p1", value: "c.com" }),
        row({ value: "a.com", status: "ambiguous", code: "ambiguous", detail: "Other" }),
        row({ field: "apps", value: "a.com", code: "short_app" }),
      ],
      NEW_PROJECT_CHECK_ID,
    );
    expect(fieldIssues(results, "domains", ["c.com", "b.com", "a.com"]).map((r) => r.code)).toEqual(["ambiguous"]);
    expect(fieldIssues(results, "apps", ["a.com"]).map((r) => r.code)).toEqual(["short_app"]);
  });

  it.each<[string, Partial<DeclarationCheckRow>, unknown]>([
    ["bare_domain names the reported host", { code: "bare_domain", detail: "www.a.com" }, { key: "projects:detectionInertBareDomain", values: { host: "www.a.com" } }],
    ["ambiguous names the other project", { code: "ambiguous", detail: "Harbor shop" }, { key: "projects:detectionInertAmbiguous", values: { project: "Harbor shop" } }],
    ["a known code without values", { code: "short_app", detail: "native words" }, { key: "projects:detectionHintShortApp" }],
    ["an unknown code shows the detail", { code: "rate_limited", detail: "try later" }, { text: "try later" }],
    ["a code named like an object member is unknown", { code: "toString", detail: "d" }, { text: "d" }],
  ])("%s", (_name, over, expected) => {
    const message = checkRowMessage(row(over));
    expect(message).toMatchObject(expected as object);
    if ("key" in (expected as object) && !("values" in (expected as object))) expect(message).not.toHaveProperty("values");
  });

  it("declaredInputsOf takes only projects that declare something, missing lists as empty", () => {
    const projects = [
      { _id: "p1", id: "p1", name: "Shop", attribution: { domains: ["shop.example"] } },
      { _id: "p2", name: "Quiet", attribution: { domains: [], apps: [] } },
      { _id: "p3", name: "Bare" },
      { id: "p4", name: "Words", attribution: { keywords: ["menu", 5] } },
    ];
    expect(declaredInputsOf(projects as never)).toEqual([
      { project_id: "p1", project_name: "Shop", domains: ["shop.example"], apps: [], keywords: [] },
      { project_id: "p4", project_name: "Words", domains: [], apps: [], keywords: ["menu"] },
    ]);
  });
});

describe("the browser stand-in of the declaration check", () => {
  it.each<[string, "domains" | "apps" | "keywords", string, string]>([
    ["a seen host", "domains", "github.com", ""],
    ["a subdomain's parent that was only seen as a subdomain", "domains", "harborfoods.example", "bare_domain"],
    ["a local address", "domains", "localhost", "loopback"],
    ["an address with a scheme", "domains", "https://github.com/x", "not_a_host"],
    ["a host never seen", "domains", "nowhere.example", "unseen"],
    ["a declared browser", "apps", "firefox", "browser"],
    ["a seen program", "apps", "figma", ""],
    ["a short unseen program", "apps", "vim", "short_app"],
    ["a keyword of short words", "keywords", "ux ui", "keyword_short"],
    ["a keyword with a long word", "keywords", "menu ux", ""],
  ])("%s", (_name, field, value, code) => {
    const draft = { project_id: NEW_PROJECT_CHECK_ID, project_name: "Draft", domains: [], apps: [], keywords: [], [field]: [value] };
    const [found] = standInCheck([draft], STAND_IN_SEEN_APPS, STAND_IN_SEEN_HOSTS);
    expect(found?.code).toBe(code);
  });

  it("names the other project of an entry two projects declare", () => {
    const rows = standInCheck(
      [
        { project_id: NEW_PROJECT_CHECK_ID, project_name: "Draft", domains: ["github.com"], apps: [], keywords: [] },
        { project_id: "p1", project_name: "Portal", domains: ["github.com"], apps: [], keywords: [] },
      ],
      STAND_IN_SEEN_APPS,
      STAND_IN_SEEN_HOSTS,
    );
    expect(rows[0]).toMatchObject({ status: "ambiguous", detail: "Portal" });
  });
});
