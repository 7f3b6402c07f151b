import { describe, expect, it } from "vitest";

import { awardFileName, awardFileSlug, awardSerial, encodeMimeHeader, escapeHtml, utf8Base64 } from "./certificate-text";

describe("awardSerial", () => {
  it.each([
    ["64f0c0ffeea1b2c3", "NO. A1B2C3"],
    ["abc", "NO. ABC"],
    ["ab", "NO. 000"],
    ["", "NO. 000"],
  ])("%j gives %j", (id, serial) => expect(awardSerial(id)).toBe(serial));
});

describe("award file names", () => {
  it.each([
    ["Q3 — Top Seller!", "q3-top-seller"],
    ["  Deep   Focus  ", "deep-focus"],
    ["?!… —", "award"],
    ["Най-добър служител", "award"],
    ["Най-добър Sales 2026", "sales-2026"],
    ["", "award"],
  ])("the slug of %j is %j", (title, slug) => expect(awardFileSlug(title)).toBe(slug));

  it.each([
    ["Q3 — Top Seller!", "64f0c0ffeea1b2c3", "pdf", "corvane-award-q3-top-seller-a1b2c3.pdf"],
    ["Q3 — Top Seller!", "64f0c0ffeea1b2c3", "eml", "corvane-award-q3-top-seller-a1b2c3.eml"],
    ["!!!", "64f0c0ffeea1b2c3", "pdf", "corvane-award-award-a1b2c3.pdf"],
    ["Star", "x7", "eml", "corvane-award-star-x7.eml"],
    // The id keeps its case, and nothing of it can reach outside the folder.
    ["Star", "a/../B\\c", "pdf", "corvane-award-star-Bc.pdf"],
    ["Star", "", "pdf", "corvane-award-star.pdf"],
  ])("%j with id %j saves as %s: %j", (title, id, extension, name) =>
    expect(awardFileName(title, id, extension as "pdf" | "eml")).toBe(name),
  );
});

describe("escapeHtml", () => {
  it.each([
    ["<b>Ana</b>", "&lt;b&gt;Ana&lt;/b&gt;"],
    [`Tom & "Jerry's"`, "Tom &amp; &quot;Jerry&#39;s&quot;"],
    ["&lt;", "&amp;lt;"],
    ["Мария", "Мария"],
  ])("%j becomes %j", (text, escaped) => expect(escapeHtml(text)).toBe(escaped));
});

describe("utf8Base64", () => {
  it.each([
    ["", ""],
    ["Award", "QXdhcmQ="],
    ["Награда", "0J3QsNCz0YDQsNC00LA="],
    ["★ é", "4piFIMOp"],
  ])("%j encodes as %j", (text, encoded) => {
    expect(utf8Base64(text)).toBe(encoded);
    expect(Buffer.from(encoded, "base64").toString("utf8")).toBe(text);
  });

  it("encodes a long text whole", () => {
    const text = "Ж".repeat(100_000);
    expect(Buffer.from(utf8Base64(text), "base64").toString("utf8")).toBe(text);
  });
});

describe("encodeMimeHeader", () => {
  it.each([
    ["Achievement: Top Seller!", "Achievement: Top Seller!"],
    ["Achievement: Café", "=?UTF-8?B?QWNoaWV2ZW1lbnQ6IENhZsOp?="],
    ["Achievement: Награда", `=?UTF-8?B?${Buffer.from("Achievement: Награда").toString("base64")}?=`],
    // A line break can never start a header of its own.
    ["Hi\r\nBcc: x@example.com", `=?UTF-8?B?${Buffer.from("Hi\r\nBcc: x@example.com").toString("base64")}?=`],
  ])("%j is sent as %j", (text, header) => expect(encodeMimeHeader(text)).toBe(header));
});
