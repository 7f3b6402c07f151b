import { describe, expect, it } from "vitest";

import { webAddress } from "./web-address";

describe("a web address read from free text", () => {
  it.each([
    ["https://example.com/a?b=1", "https://example.com/a?b=1"],
    ["  http://example.com  ", "http://example.com/"],
    ["HTTPS://EXAMPLE.COM", "https://example.com/"],
    ["javascript:alert(1)", null],
    ["data:text/html,<b>x</b>", null],
    ["file:///etc/passwd", null],
    ["ftp://example.com", null],
    ["example.com", null],
    ["   ", null],
    ["", null],
    [42, null],
    [null, null],
  ] as const)("%j reads as %j", (value, href) => {
    expect(webAddress(value)?.href ?? null).toBe(href);
  });
});
