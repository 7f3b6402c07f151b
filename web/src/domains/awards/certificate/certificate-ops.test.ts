import { describe, expect, it } from "vitest";

import type { CertificateContent } from "./certificate-content";
import { contentOf, MEMBER } from "./certificate-fixture";
import { buildCertificateOps, CERTIFICATE_COLORS as C, CERTIFICATE_FONTS, fontsOf, type CertificateMetrics, type CertificateOp } from "./certificate-ops";

// Every character 0.1 mm per point of size; lines broken every 20 characters.
const metrics: CertificateMetrics = {
  measure: (text, _font, size) => [...text].length * size * 0.1,
  wrap: (text) => text.match(/.{1,20}/g) ?? [""],
};

const FULL = {
  title: "Top Seller",
  description: "Closed the most deals",
  type: "performance",
  issued_at: "2026-03-14T09:00:00",
  issued_by_name: "Dana Lee",
  reward_points: 1250,
  monetary_value: 300,
  monetary_currency: "EUR",
};

type TextOp = Extract<CertificateOp, { kind: "text" }>;
const opsOf = (content: CertificateContent) => buildCertificateOps(content, metrics);
const texts = (ops: CertificateOp[]) => ops.filter((op): op is TextOp => op.kind === "text");
const textOp = (ops: CertificateOp[], text: string) => texts(ops).find((op) => op.text === text);
const at = (op: TextOp | undefined) => (op ? { x: +op.x.toFixed(3), y: +op.y.toFixed(3) } : undefined);

describe("buildCertificateOps", () => {
  const ops = opsOf(contentOf(FULL));

  it("frames the page in three rounded rectangles and two corner diamonds", () => {
    expect(ops.filter((op) => op.kind === "rect")).toEqual([
      { kind: "rect", x: 16, y: 16, w: 178, h: 265, radius: 2, stroke: C.medium, lineWidth: 0.3 },
      { kind: "rect", x: 18.5, y: 18.5, w: 173, h: 260, radius: 1.5, stroke: C.strong, lineWidth: 0.6 },
      { kind: "rect", x: 20.2, y: 20.2, w: 169.6, h: 256.6, radius: 1, stroke: C.light, lineWidth: 0.2 },
    ]);
    const corners = ops.filter((op) => op.kind === "polygon").slice(0, 2);
    expect(corners).toEqual([
      { kind: "polygon", points: [[24, 22.6], [25.4, 24], [24, 25.4], [22.6, 24]], stroke: C.strong, fill: C.tint, lineWidth: 0.3 },
      { kind: "polygon", points: [[186, 22.6], [187.4, 24], [186, 25.4], [184.6, 24]], stroke: C.strong, fill: C.tint, lineWidth: 0.3 },
    ]);
  });

  it("centres spaced texts on their width plus the spacing between the characters", () => {
    const eyebrow = "LEGENDARY  ·  PERFORMANCE  ·  AWARD";
    const width = eyebrow.length * 0.9 + 0.8 * (eyebrow.length - 1);
    expect(textOp(ops, eyebrow)).toEqual({
      kind: "text", text: eyebrow, x: 105 - width / 2, y: 40, font: { family: "sans", style: "bold" }, size: 9, color: C.faint, spacing: 0.8, align: "left",
    });
  });

  it("places the texts down the page as the layout steps them", () => {
    expect(
      [
        "Top Seller", "Closed the most deals", "LEGENDARY", "AWARDED TO", "Ана Петрова", "Engineering / Platform",
        "EARNED", "Mar 14, 2026", "ISSUED BY", "Dana Lee", "REWARD", "1,250", "Monetary reward: €300.00", "CORVANE", "NO. A1B2C3",
      ].map((text) => [text, texts(ops).filter((op) => op.text === text).map((op) => +op.y.toFixed(3))]),
    ).toEqual([
      ["Top Seller", [63]],
      // Wrapped at 20 characters: two lines 6 mm apart.
      ["Closed the most deals", []],
      ["LEGENDARY", [131]],
      ["AWARDED TO", [152]],
      ["Ана Петрова", [160]],
      ["Engineering / Platform", [166]],
      ["EARNED", [194]],
      ["Mar 14, 2026", [201]],
      ["ISSUED BY", [194, 258]],
      ["Dana Lee", [201, 251]],
      ["REWARD", [194]],
      ["1,250", [201]],
      ["Monetary reward: €300.00", [212]],
      ["CORVANE", [271]],
      ["NO. A1B2C3", [271]],
    ]);
    expect(texts(ops).filter((op) => op.font.style === "italic" && op.size === 12).map((op) => [op.text, op.y])).toEqual([
      ["Closed the most deal", 79],
      ["s", 85],
    ]);
  });

  it("draws the seal around its centre with the star's first point straight up", () => {
    const seal = ops.filter((op) => op.kind === "circle");
    expect(seal.map((op) => [op.x, op.y, op.r])).toEqual([
      [105, 123, 17], [105, 123, 13], [105, 123, 12], [105, 106, 1.4], [122, 123, 1.4], [105, 140, 1.4], [88, 123, 1.4],
    ]);
    const star = ops.find((op) => op.kind === "polygon" && op.fill === C.soft);
    expect(star?.kind === "polygon" && star.points.length).toBe(10);
    const [tipX, tipY] = star?.kind === "polygon" ? star.points[0]! : [0, 0];
    expect(tipX).toBeCloseTo(105, 9);
    expect(tipY).toBeCloseTo(123 - 1.6 - 5.6, 9);
  });

  it("spreads the three facts over the columns with dividers between them", () => {
    expect(["EARNED", "ISSUED BY", "REWARD"].map((label) => {
      const op = texts(ops).find((t) => t.text === label && t.y === 194)!;
      return +(op.x + (label.length * 0.75 + 0.6 * (label.length - 1)) / 2).toFixed(3);
    })).toEqual([62.333, 105, 147.667]);
    const dividers = ops.filter((op) => op.kind === "line" && op.lineWidth === 0.3);
    expect(dividers.map((op) => op.kind === "line" && [+op.x1.toFixed(3), op.y1, op.y2])).toEqual([
      [83.667, 191, 203],
      [126.333, 191, 203],
    ]);
  });

  it("signs on a 100 mm line and ends with the footer rule", () => {
    const lines = ops.filter((op) => op.kind === "line").map((op) => op.kind === "line" && [op.x1, op.y1, op.x2, op.y2, op.lineWidth]);
    expect(lines).toContainEqual([55, 253, 155, 253, 0.4]);
    expect(lines).toContainEqual([22, 265, 188, 265, 0.2]);
    expect(textOp(ops, "NO. A1B2C3")).toMatchObject({ x: 185, align: "right", size: 8, font: { family: "sans", style: "normal" } });
    expect(at(textOp(ops, "CORVANE"))).toEqual({ x: 25, y: 271 });
  });

  it("writes only with the fonts the PDF embeds", () => {
    expect(fontsOf(ops).every((f) => CERTIFICATE_FONTS.some((c) => c.family === f.family && c.style === f.style))).toBe(true);
  });
});

describe("buildCertificateOps without the optional parts", () => {
  // An issuer stored as an empty name: the service's awards say "System".
  const content = contentOf({ ...FULL, description: "", user_id: "ghost", reward_points: 0, issued_at: "", date_earned: "", created_at: "" }, MEMBER);
  const bare = opsOf({ ...content, issuer: "", issuedByName: "" });

  it("moves the seal up, dashes the missing facts and signs as Corvane", () => {
    expect(bare.find((op) => op.kind === "circle")).toMatchObject({ y: 75 + 14 + 18 });
    expect(texts(bare).filter((op) => op.size === 22 || op.size === 13).map((op) => op.text)).toEqual(["—", "--", "—", "—"]);
    expect(textOp(bare, "Corvane")).toMatchObject({ y: 251, font: { family: "serif", style: "italic" } });
  });

  it("has no unit line and no money for a team member", () => {
    expect(texts(bare).some((op) => op.text.includes("Monetary reward") || op.text.includes(" / "))).toBe(false);
  });
});
