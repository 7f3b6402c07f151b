import { describe, expect, it } from "vitest";

import { CDN_HINT_HOSTS, QA_TESTER_TEMPLATE } from "../templates";
import {
  cdnOverflow,
  commitTypedHost,
  isAllowedHost,
  readCdnHintHidden,
  storeCdnHintHidden,
  suggestedCdnHosts,
  withCdnHosts,
} from "./hosts";

const many = (count: number) => Array.from({ length: count }, (_, i) => `site${i}.example.com`);

describe("commitTypedHost", () => {
  it.each([
    { typed: "HTTPS://Docs.Example.COM:8443/a/b?q=1#x", shown: [], expected: { ok: true, hosts: ["docs.example.com"] } },
    { typed: "  shop.example.org  ", shown: ["a.example.com"], expected: { ok: true, hosts: ["a.example.com", "shop.example.org"] } },
    { typed: "user:pw@api.example.net", shown: [], expected: { ok: true, hosts: ["api.example.net"] } },
    { typed: "bücher.example", shown: [], expected: { ok: true, hosts: ["xn--bcher-kva.example"] } },
    { typed: "a.example.com", shown: ["a.example.com"], expected: { ok: true, hosts: ["a.example.com"] } },
    { typed: "   ", shown: ["a.example.com"], expected: { ok: true, hosts: ["a.example.com"] } },
    { typed: "192.168.1.20", shown: [], expected: { ok: false, error: "invalid" } },
    { typed: "localhost", shown: [], expected: { ok: false, error: "invalid" } },
    { typed: "example.com.", shown: [], expected: { ok: false, error: "invalid" } },
    { typed: "*.example.com", shown: [], expected: { ok: false, error: "invalid" } },
    { typed: "https://", shown: [], expected: { ok: false, error: "invalid" } },
    { typed: "-bad.example.com", shown: [], expected: { ok: false, error: "invalid" } },
    { typed: "new.example.com", shown: many(30), expected: { ok: false, error: "max" } },
    { typed: "site0.example.com", shown: many(30), expected: { ok: true, hosts: many(30) } },
  ])("$typed", ({ typed, shown, expected }) => {
    expect(commitTypedHost(shown, typed)).toEqual(expected);
  });
});

describe("isAllowedHost", () => {
  it.each([
    ["docs.example.com", true],
    ["a.b.c.example.co", true],
    ["x.xn--p1ai", true],
    ["Docs.example.com", false],
    ["example", false],
    ["example.c", false],
    ["ex_ample.com", false],
    [`${"a".repeat(64)}.com`, false],
  ])("%s is %s", (host, allowed) => {
    expect(isAllowedHost(host)).toBe(allowed);
  });
});

describe("the CDN suggestion", () => {
  const base = { canManage: true, templateKey: QA_TESTER_TEMPLATE, unsaved: false, hidden: false, saved: ["a.example.com"] };

  it.each([
    { name: "a managing viewer of a QA tester sees all missing", input: base, expected: [...CDN_HINT_HOSTS] },
    { name: "hosts already saved drop out", input: { ...base, saved: [...CDN_HINT_HOSTS.slice(0, 1), "a.example.com"] }, expected: CDN_HINT_HOSTS.slice(1) },
    { name: "no manage right", input: { ...base, canManage: false }, expected: [] },
    { name: "another template", input: { ...base, templateKey: "website_designer" }, expected: [] },
    { name: "an unsaved edit", input: { ...base, unsaved: true }, expected: [] },
    { name: "hidden", input: { ...base, hidden: true }, expected: [] },
  ])("$name", ({ input, expected }) => {
    expect(suggestedCdnHosts(input, QA_TESTER_TEMPLATE)).toEqual(expected);
  });

  it.each([
    { saved: 26, overflow: 2, added: null },
    { saved: 24, overflow: 0, added: 30 },
  ])("with $saved saved hosts the overflow is $overflow", ({ saved, overflow, added }) => {
    const hosts = many(saved);
    expect(cdnOverflow(hosts, CDN_HINT_HOSTS)).toBe(overflow);
    const result = withCdnHosts(hosts);
    expect(result.ok ? result.hosts.length : null).toBe(added);
  });

  it("keeps the hidden mark per AI employee and survives a failing storage", () => {
    const store = new Map<string, string>();
    const storage = { getItem: (k: string) => store.get(k) ?? null, setItem: (k: string, v: string) => void store.set(k, v) };
    storeCdnHintHidden(storage, "ai-1");
    expect([readCdnHintHidden(storage, "ai-1"), readCdnHintHidden(storage, "ai-2")]).toEqual([true, false]);
    const broken = { getItem: () => { throw new Error("denied"); }, setItem: () => { throw new Error("full"); } };
    expect(() => storeCdnHintHidden(broken, "ai-1")).not.toThrow();
    expect(readCdnHintHidden(broken, "ai-1")).toBe(false);
  });
});
