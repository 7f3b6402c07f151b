import { describe, expect, it } from "vitest";

import { websiteLabel, websiteToOpen } from "./client-website";

describe("a client's website", () => {
  it.each<[stored: string, opened: string | null, shown: string]>([
    ["https://harbor.example/shop", "https://harbor.example/shop", "harbor.example/shop"],
    ["HTTP://harbor.example", "http://harbor.example/", "harbor.example"],
    ["harbor.example", "https://harbor.example/", "harbor.example"],
    ["  www.harbor.example  ", "https://www.harbor.example/", "www.harbor.example"],
    ["harbor.example:8080/app", "https://harbor.example:8080/app", "harbor.example:8080/app"],
    ["javascript:alert(1)", null, "javascript:alert(1)"],
    ["JavaScript:alert(1)", null, "JavaScript:alert(1)"],
    ["file:///etc/passwd", null, "file:///etc/passwd"],
    ["mailto:sales@harbor.example", null, "mailto:sales@harbor.example"],
    ["corvane-app:open", null, "corvane-app:open"],
    ["", null, ""],
    ["   ", null, ""],
  ])("%j opens as %j", (stored, opened, shown) => {
    expect(websiteToOpen(stored)).toBe(opened);
    expect(websiteLabel(stored)).toBe(shown);
  });
});
