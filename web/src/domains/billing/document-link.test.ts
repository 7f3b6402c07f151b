// @vitest-environment jsdom
import { afterEach, describe, expect, it } from "vitest";

import { registerBrowserCommand } from "../../native/bridge";
import { openDocumentUrl, openableDocumentUrl } from "./document-link";

describe("openableDocumentUrl", () => {
  it.each<[unknown, string | null]>([
    ["https://files.example.com/bill.pdf", "https://files.example.com/bill.pdf"],
    ["  http://example.com/r?id=1 ", "http://example.com/r?id=1"],
    ["HTTPS://EXAMPLE.COM/x", "https://example.com/x"],
    ["javascript:alert(1)", null],
    ["JaVaScRiPt:alert(1)", null],
    ["data:text/html;base64,PHNjcmlwdD4=", null],
    ["vbscript:msgbox", null],
    ["file:///etc/passwd", null],
    ["mailto:a@example.com", null],
    ["//example.com/x", null],
    ["receipt.pdf", null],
    ["", null],
    [42, null],
  ])("%s opens as %s", (value, expected) => {
    expect(openableDocumentUrl(value)).toBe(expected);
  });
});

describe("openDocumentUrl", () => {
  let undo: () => void = () => undefined;
  afterEach(() => undo());

  it("hands only web addresses to the opener", () => {
    const opened: unknown[] = [];
    undo = registerBrowserCommand("plugin:opener|open_url", (args) => {
      opened.push(args.url);
      return null;
    });
    openDocumentUrl("javascript:alert(1)");
    openDocumentUrl("https://files.example.com/r.pdf");
    expect(opened).toEqual(["https://files.example.com/r.pdf"]);
  });
});
