import { afterEach, describe, expect, it, vi } from "vitest";

import { useToastStore } from "../../../ui/toast/toast-store";
import { awardMailtoUrl, downloadAwardPdf, shareAwardByEmail, type CertificateToasts } from "./certificate-actions";
import { contentOf } from "./certificate-fixture";
import type { CertificatePlatform } from "./certificate-platform";

const TOASTS: CertificateToasts = {
  allFiles: "All Files",
  draftOpened: "Rich email draft opened",
  plainFallback: "Opened a plain-text email (rich draft unavailable on this system)",
  mailFailed: "Could not open email client",
  saved: "Download card",
  saveFailed: "Download failed",
  errorTitle: "Error",
};

const content = contentOf({ title: "Q3 — Top Seller!", reward_points: 120 });

function platform(overrides: Partial<CertificatePlatform> = {}) {
  const calls: unknown[][] = [];
  const record =
    <A extends unknown[], R>(name: string, answer: R) =>
    async (...args: A) => {
      calls.push([name, ...args]);
      return answer;
    };
  const fake: CertificatePlatform = {
    tempDir: record("tempDir", "/tmp/user"),
    joinPath: async (...parts) => {
      calls.push(["joinPath", ...parts]);
      return parts.join("/");
    },
    writeTextFile: record("writeTextFile", undefined),
    openPath: record("openPath", undefined),
    openMailto: record("openMailto", undefined),
    chooseSavePath: record("chooseSavePath", "/home/ana/cert.pdf"),
    writeBytes: record("writeBytes", undefined),
    ...overrides,
  };
  return { fake, calls };
}

const toasts = () => useToastStore.getState().toasts.map(({ type, message, title }) => ({ type, message, title }));
const fail = (message: string) => () => Promise.reject(new Error(message));

afterEach(() => {
  useToastStore.setState({ toasts: [] });
  vi.restoreAllMocks();
});

describe("shareAwardByEmail", () => {
  it("writes the draft to the temporary folder and opens it", async () => {
    const { fake, calls } = platform();
    await shareAwardByEmail(content, TOASTS, fake);
    const path = "/tmp/user/corvane-award-q3-top-seller-a1b2c3.eml";
    expect(calls.map((c) => c[0])).toEqual(["tempDir", "joinPath", "writeTextFile", "openPath"]);
    expect(calls[2]).toEqual(["writeTextFile", path, expect.stringMatching(/^Subject: =\?UTF-8\?B\?.*\r\nX-Unsent: 1\r\n/)]);
    expect(calls[3]).toEqual(["openPath", path]);
    expect(toasts()).toEqual([{ type: "success", message: TOASTS.draftOpened, title: undefined }]);
  });

  it.each([
    ["no temporary folder", { tempDir: fail("no temp") }],
    ["a failed write", { writeTextFile: fail("denied") }],
    ["no program for .eml files", { openPath: fail("no handler") }],
  ])("falls back to a mailto: address on %s", async (_, overrides) => {
    const warn = vi.spyOn(console, "warn").mockImplementation(() => undefined);
    const { fake, calls } = platform(overrides);
    await shareAwardByEmail(content, TOASTS, fake);
    expect(calls.at(-1)).toEqual(["openMailto", awardMailtoUrl(content)]);
    expect(warn).toHaveBeenCalledWith("[awards] .eml share failed, falling back to mailto:", expect.any(Error));
    expect(toasts()).toEqual([{ type: "info", message: TOASTS.plainFallback, title: undefined }]);
  });

  it.each([
    ["the draft's own failure", fail("no temp"), "no temp"],
    ["the generic text when the failure said nothing", () => Promise.reject(new Error("")), TOASTS.mailFailed],
  ])("reports %s when the mailto: address fails too", async (_, tempDir, message) => {
    vi.spyOn(console, "warn").mockImplementation(() => undefined);
    const { fake } = platform({ tempDir, openMailto: fail("no mail program") });
    await shareAwardByEmail(content, TOASTS, fake);
    expect(toasts()).toEqual([{ type: "error", message, title: "Error" }]);
  });

  it("puts the subject and the plain text into the mailto: address, encoded", () => {
    const url = awardMailtoUrl(contentOf({ title: "A & B?" }));
    expect(url.startsWith("mailto:?subject=Achievement%3A%20A%20%26%20B%3F&body=A%20%26%20B%3F%0A")).toBe(true);
    expect(decodeURIComponent(url.split("&body=")[1]!)).toContain("CORVANE · NO. A1B2C3");
  });
});

describe("downloadAwardPdf", () => {
  const pdf = new Uint8Array([37, 80, 68, 70]);

  it("saves the drawn PDF where the user chooses", async () => {
    const { fake, calls } = platform();
    await downloadAwardPdf(content, TOASTS, fake, async () => pdf);
    expect(calls).toEqual([
      ["chooseSavePath", "corvane-award-q3-top-seller-a1b2c3.pdf", [{ name: "PDF", extensions: ["pdf"] }, { name: "All Files", extensions: ["*"] }]],
      ["writeBytes", "/home/ana/cert.pdf", pdf],
    ]);
    expect(toasts()).toEqual([{ type: "success", message: "Download card", title: undefined }]);
  });

  it("ends silently when the dialog is cancelled, without drawing", async () => {
    const render = vi.fn(async () => pdf);
    const { fake, calls } = platform({ chooseSavePath: async () => null });
    await downloadAwardPdf(content, TOASTS, fake, render);
    expect(render).not.toHaveBeenCalled();
    expect(calls).toEqual([]);
    expect(toasts()).toEqual([]);
  });

  it.each([
    ["a drawing failure", {}, () => Promise.reject(new Error("the PDF font could not be loaded")), "the PDF font could not be loaded"],
    ["a failed write", { writeBytes: fail("disk full") }, async () => pdf, "disk full"],
    ["a failure without words", { writeBytes: () => Promise.reject(new Error("")) }, async () => pdf, "Download failed"],
  ])("reports %s", async (_, overrides, render, message) => {
    const { fake } = platform(overrides);
    await downloadAwardPdf(content, TOASTS, fake, render);
    expect(toasts()).toEqual([{ type: "error", message, title: "Error" }]);
  });
});
