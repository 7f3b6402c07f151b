import { describe, expect, it } from "vitest";

import { buildAwardEml, mimeBoundary } from "./award-eml";
import { buildAwardEmailHtml } from "./award-email-html";
import { buildAwardPlainText } from "./award-plain-text";
import { contentOf } from "./certificate-fixture";

const FULL = {
  title: "Q3 — Top Seller!",
  description: "Closed the most deals.",
  type: "performance",
  issued_at: "2026-03-14T09:00:00Z",
  issued_by_name: "Dana Lee",
  reward_points: 1250,
};

describe("buildAwardPlainText", () => {
  it("lists the award's facts a line each", () => {
    expect(buildAwardPlainText(contentOf(FULL)).split("\n")).toEqual([
      "Q3 — Top Seller!",
      "Legendary · Performance · Corvane",
      "",
      "Closed the most deals.",
      "",
      "Earned March 14, 2026",
      "Recipient: Ана Петрова",
      "Reward: 1,250",
      "CORVANE · NO. A1B2C3",
    ]);
  });

  it("leaves out what the award does not have", () => {
    const text = buildAwardPlainText(contentOf({ _id: "", user_id: "nobody", description: "", issued_at: "", date_earned: "", created_at: "", reward_points: 0 }));
    expect(text.split("\n")).toEqual(["Q3 — Top Seller!", "Common · Achievement · Corvane", ""]);
  });

  it("keeps a title with a tag as typed", () => {
    expect(buildAwardPlainText(contentOf({ title: "<b>Best</b>" }))).toMatch(/^<b>Best<\/b>\n/);
  });
});

describe("buildAwardEmailHtml", () => {
  it("is a whole page for mail programs with the award's facts", () => {
    const html = buildAwardEmailHtml(contentOf(FULL));
    expect(html).toMatch(/^<!DOCTYPE html>\n<html lang="en">/);
    expect(html).toContain('<meta charset="utf-8">');
    expect(html).toContain('<meta name="viewport" content="width=device-width, initial-scale=1">');
    expect(html).toContain("<title>Q3 — Top Seller!</title>");
    expect(html).toContain("Legendary&nbsp;&nbsp;&middot;&nbsp;&nbsp;Performance&nbsp;&nbsp;&middot;&nbsp;&nbsp;Award");
    expect(html).toContain("&#9670;");
    expect(html).toContain("&#9733;");
    for (const fact of ["Earned", "March 14, 2026", "Issued by", "Dana Lee", "Reward", "1,250", "Awarded to", "Ана Петрова", "Engineering / Platform", "NO. A1B2C3"]) {
      expect(html).toContain(fact);
    }
    expect(html).not.toMatch(/<(script|style|link|img)\b/);
  });

  it.each([
    ["the title", { title: "<b>Best</b>" }, "&lt;b&gt;Best&lt;/b&gt;", "<b>Best</b>"],
    ["the description", { description: `<img src=x onerror="alert(1)">` }, "&lt;img src=x onerror=&quot;alert(1)&quot;&gt;", "<img"],
    ["the issuer", { issued_by_name: "O'Hara & <i>Co</i>" }, "O&#39;Hara &amp; &lt;i&gt;Co&lt;/i&gt;", "<i>Co"],
  ])("shows %s as text, never as markup", (_, fields, escaped, raw) => {
    const html = buildAwardEmailHtml(contentOf(fields));
    expect(html).toContain(escaped);
    expect(html).not.toContain(raw);
  });

  it("shows dashes for a missing name, date and points, and no unit line", () => {
    const html = buildAwardEmailHtml(contentOf({ user_id: "nobody", issued_at: "", date_earned: "", created_at: "", reward_points: 0 }));
    expect(html.match(/>—</g)).toHaveLength(3);
    expect(html).not.toContain(" / ");
  });
});

describe("buildAwardEml", () => {
  const boundary = "corvane_m1abc_x9y8z7";
  const parse = (eml: string) => {
    const [head = "", ...rest] = eml.split("\r\n\r\n");
    return { head: head.split("\r\n"), body: rest.join("\r\n\r\n") };
  };
  const htmlPart = (eml: string) => {
    const part = eml.split(`--${boundary}\r\n`)[2] ?? "";
    return part.split("\r\n\r\n")[1]!.split("\r\n").filter((line) => line !== "" && !line.startsWith("--"));
  };

  it("is an unsent multipart draft of the plain text and the HTML page", () => {
    const content = contentOf(FULL);
    const eml = buildAwardEml(content, boundary);
    expect(parse(eml).head).toEqual([
      "Subject: =?UTF-8?B?" + Buffer.from("Achievement: Q3 — Top Seller!").toString("base64") + "?=",
      "X-Unsent: 1",
      "MIME-Version: 1.0",
      `Content-Type: multipart/alternative; boundary="${boundary}"`,
    ]);
    expect(eml).toContain(
      `--${boundary}\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: 8bit\r\n\r\n${buildAwardPlainText(content).replace(/\n/g, "\r\n")}\r\n\r\n--${boundary}\r\nContent-Type: text/html; charset=utf-8\r\nContent-Transfer-Encoding: base64\r\n\r\n`,
    );
    expect(eml.endsWith(`\r\n\r\n--${boundary}--\r\n`)).toBe(true);
    expect(eml.replace(/\r\n/g, "")).not.toMatch(/[\r\n]/);
  });

  it("carries the HTML page byte for byte in base64 lines of at most 76 characters", () => {
    const content = contentOf({ ...FULL, description: "Дълго описание ".repeat(40) });
    const lines = htmlPart(buildAwardEml(content, boundary));
    expect(lines.length).toBeGreaterThan(10);
    expect(lines.every((line) => line.length <= 76)).toBe(true);
    expect(lines.slice(0, -1).every((line) => line.length === 76)).toBe(true);
    expect(Buffer.from(lines.join(""), "base64").equals(Buffer.from(buildAwardEmailHtml(content), "utf8"))).toBe(true);
  });

  it.each([
    ["a plain ASCII title", "Top Seller!", "Subject: Achievement: Top Seller!"],
    ["an accented title", "Café Star", `Subject: =?UTF-8?B?${Buffer.from("Achievement: Café Star").toString("base64")}?=`],
  ])("sends %s as %j", (_, title, subject) => {
    expect(buildAwardEml(contentOf({ title }), boundary).split("\r\n")[0]).toBe(subject);
  });
});

describe("mimeBoundary", () => {
  it("is a fixed prefix, the time in base 36 and six random base-36 characters", () => {
    expect(mimeBoundary(1_700_000_000_000, () => 0.5)).toBe(`corvane_${(1_700_000_000_000).toString(36)}_iiiiii`);
    expect(mimeBoundary()).toMatch(/^corvane_[0-9a-z]+_[0-9a-z]{6}$/);
  });
});
