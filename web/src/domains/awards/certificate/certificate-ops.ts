// The PDF certificate as a list of drawing operations on one A4 page in
// millimetres. Working the layout out as data keeps the geometry testable
// without reading a PDF back; `certificate-pdf.ts` plays the list on the
// PDF writer. Text widths come from the writer's own font metrics (`ctx`).
import { unitLine, type CertificateContent } from "./certificate-content";

export type Rgb = readonly [number, number, number];
export type CertificateFont = { family: "serif" | "sans"; style: "normal" | "bold" | "italic" };
export type Point = readonly [number, number];

export type CertificateOp =
  | { kind: "rect"; x: number; y: number; w: number; h: number; radius: number; stroke: Rgb; lineWidth: number }
  | { kind: "line"; x1: number; y1: number; x2: number; y2: number; stroke: Rgb; lineWidth: number }
  | { kind: "circle"; x: number; y: number; r: number; stroke: Rgb | null; fill: Rgb | null; lineWidth: number }
  | { kind: "polygon"; points: Point[]; stroke: Rgb | null; fill: Rgb | null; lineWidth: number }
  | {
      kind: "text";
      text: string;
      x: number;
      y: number;
      font: CertificateFont;
      size: number;
      color: Rgb;
      spacing: number;
      align: "left" | "center" | "right";
    };

export type CertificateMetrics = {
  // The width in millimetres of a text without letter spacing.
  measure(text: string, font: CertificateFont, size: number): number;
  // The text broken into lines no wider than `width` millimetres.
  wrap(text: string, font: CertificateFont, size: number, width: number): string[];
};

export const PAGE_WIDTH = 210;
export const PAGE_HEIGHT = 297;
const M = 16;
const CX = PAGE_WIDTH / 2;

export const CERTIFICATE_COLORS = {
  ink: [42, 42, 40],
  soft: [91, 90, 85],
  faint: [122, 121, 114],
  strong: [91, 90, 85],
  medium: [168, 162, 148],
  light: [220, 216, 207],
  paper: [242, 240, 235],
  tint: [230, 227, 220],
} as const satisfies Record<string, Rgb>;
const C = CERTIFICATE_COLORS;

const SANS_BOLD: CertificateFont = { family: "sans", style: "bold" };
const SANS: CertificateFont = { family: "sans", style: "normal" };
const SERIF_BOLD: CertificateFont = { family: "serif", style: "bold" };
const SERIF_ITALIC: CertificateFont = { family: "serif", style: "italic" };

// The fonts the page writes with: the only ones the PDF loads and embeds.
export const CERTIFICATE_FONTS: readonly CertificateFont[] = [SANS, SANS_BOLD, SERIF_BOLD, SERIF_ITALIC];

type Spaced = { text: string; font: CertificateFont; size: number; color: Rgb; spacing: number };

export function diamond(x: number, y: number, half: number): Point[] {
  return [
    [x, y - half],
    [x + half, y],
    [x, y + half],
    [x - half, y],
  ];
}

// Five points, the first straight up; the inner corners lie between them.
export function starPoints(x: number, y: number, outer: number, inner: number): Point[] {
  const points: Point[] = [];
  for (let i = 0; i < 10; i += 1) {
    const r = i % 2 === 0 ? outer : inner;
    const angle = -Math.PI / 2 + (i * Math.PI) / 5;
    points.push([x + r * Math.cos(angle), y + r * Math.sin(angle)]);
  }
  return points;
}

export function buildCertificateOps(content: CertificateContent, ctx: CertificateMetrics): CertificateOp[] {
  const ops: CertificateOp[] = [];
  const { labels } = content;

  const line = (x1: number, y1: number, x2: number, y2: number, stroke: Rgb, lineWidth: number) =>
    ops.push({ kind: "line", x1, y1, x2, y2, stroke, lineWidth });
  const text = (t: Omit<Extract<CertificateOp, { kind: "text" }>, "kind">) => ops.push({ kind: "text", ...t });
  // Spaced text is centred on its drawn width: the glyphs plus the spacing
  // between them, none after the last.
  const spacedAt = (s: Spaced, centre: number, y: number) => {
    const chars = [...s.text].length;
    const width = ctx.measure(s.text, s.font, s.size) + s.spacing * Math.max(0, chars - 1);
    text({ ...s, x: centre - width / 2, y, align: "left" });
  };
  const centred = (value: string, font: CertificateFont, size: number, color: Rgb, y: number) =>
    text({ text: value, x: CX, y, font, size, color, spacing: 0, align: "center" });
  const divider = (y: number, half: number) => {
    line(CX - half, y, CX - 3, y, C.strong, 0.4);
    line(CX + 3, y, CX + half, y, C.strong, 0.4);
    ops.push({ kind: "polygon", points: diamond(CX, y, 1.5), stroke: C.strong, fill: C.tint, lineWidth: 0.4 });
  };

  // Frame.
  const frames: [number, Rgb, number, number][] = [
    [M, C.medium, 0.3, 2],
    [M + 2.5, C.strong, 0.6, 1.5],
    [M + 4.2, C.light, 0.2, 1],
  ];
  for (const [inset, stroke, lineWidth, radius] of frames) {
    ops.push({ kind: "rect", x: inset, y: inset, w: PAGE_WIDTH - 2 * inset, h: PAGE_HEIGHT - 2 * inset, radius, stroke, lineWidth });
  }
  for (const x of [M + 8, PAGE_WIDTH - M - 8]) {
    ops.push({ kind: "polygon", points: diamond(x, M + 8, 1.4), stroke: C.strong, fill: C.tint, lineWidth: 0.3 });
  }

  let y = M + 24;
  const eyebrow = [content.tierLabel, content.typeLabel, "Award"].map((s) => s.toUpperCase()).join("  ·  ");
  spacedAt({ text: eyebrow, font: SANS_BOLD, size: 9, color: C.faint, spacing: 0.8 }, CX, y);

  y += 7;
  divider(y, 38);

  y += 16;
  for (const titleLine of ctx.wrap(content.title, SERIF_BOLD, 34, PAGE_WIDTH - 2 * M - 24)) {
    centred(titleLine, SERIF_BOLD, 34, C.ink, y);
    y += 12;
  }
  if (content.description !== "") {
    y += 4;
    for (const descLine of ctx.wrap(content.description, SERIF_ITALIC, 12, PAGE_WIDTH - 2 * M - 50)) {
      centred(descLine, SERIF_ITALIC, 12, C.soft, y);
      y += 6;
    }
  }

  y += 14;
  const sealY = y + 18;
  ops.push({ kind: "circle", x: CX, y: sealY, r: 17, stroke: C.strong, fill: null, lineWidth: 1 });
  ops.push({ kind: "circle", x: CX, y: sealY, r: 13, stroke: C.strong, fill: null, lineWidth: 0.3 });
  ops.push({ kind: "circle", x: CX, y: sealY, r: 12, stroke: C.light, fill: C.paper, lineWidth: 0.2 });
  for (const [dx, dy] of [[0, -17], [17, 0], [0, 17], [-17, 0]] as const) {
    ops.push({ kind: "circle", x: CX + dx, y: sealY + dy, r: 1.4, stroke: C.strong, fill: C.paper, lineWidth: 0.4 });
  }
  ops.push({ kind: "polygon", points: starPoints(CX, sealY - 1.6, 5.6, 5.6 * 0.42), stroke: null, fill: C.soft, lineWidth: 0 });
  spacedAt({ text: content.tierLabel.toUpperCase(), font: SANS_BOLD, size: 6.5, color: C.faint, spacing: 1 }, CX, sealY + 8);

  y = sealY + 17 + 12;
  spacedAt({ text: labels.pdfAwardedTo.toUpperCase(), font: SANS_BOLD, size: 8.5, color: C.faint, spacing: 0.8 }, CX, y);
  y += 8;
  centred(content.recipientName || "—", SERIF_BOLD, 22, C.ink, y);
  y += 6;
  const units = unitLine(content);
  if (units !== "") {
    centred(units, SERIF_ITALIC, 11, C.soft, y);
    y += 6;
  }

  y += 10;
  divider(y, 36);
  y += 12;

  const columnsWidth = PAGE_WIDTH - 2 * M - 50;
  const columnWidth = columnsWidth / 3;
  const left = CX - columnsWidth / 2;
  const columns: [string, string][] = [
    [labels.earnedWord, content.dateShort || "--"],
    [labels.issuedBy, content.issuer || "—"],
    [labels.reward, content.points || "—"],
  ];
  columns.forEach(([label, value], i) => {
    const centre = left + columnWidth * (i + 0.5);
    if (i > 0) line(left + columnWidth * i, y - 3, left + columnWidth * i, y + 9, C.light, 0.3);
    spacedAt({ text: label.toUpperCase(), font: SANS_BOLD, size: 7.5, color: C.faint, spacing: 0.6 }, centre, y);
    text({ text: value, x: centre, y: y + 7, font: SERIF_BOLD, size: 13, color: C.ink, spacing: 0, align: "center" });
  });

  y += 18;
  if (content.money !== null) centred(`${labels.monetaryReward}: ${content.money}`, SANS, 9, C.soft, y);

  const signatureY = PAGE_HEIGHT - M - 28;
  line(CX - 50, signatureY, CX + 50, signatureY, C.strong, 0.4);
  centred(content.issuedByName === "" ? "Corvane" : content.issuer, SERIF_ITALIC, 11, C.ink, signatureY - 2);
  spacedAt({ text: labels.issuedBy.toUpperCase(), font: SANS_BOLD, size: 7.5, color: C.faint, spacing: 0.6 }, CX, signatureY + 5);

  const footerY = PAGE_HEIGHT - M - 16;
  line(M + 6, footerY, PAGE_WIDTH - M - 6, footerY, C.light, 0.2);
  text({ text: "CORVANE", x: M + 9, y: footerY + 6, font: SANS_BOLD, size: 8.5, color: C.soft, spacing: 1.2, align: "left" });
  text({ text: content.serial, x: PAGE_WIDTH - M - 9, y: footerY + 6, font: SANS, size: 8, color: C.faint, spacing: 0, align: "right" });

  return ops;
}

// The fonts a list of operations writes with, each once.
export function fontsOf(ops: readonly CertificateOp[]): CertificateFont[] {
  const seen = new Map<string, CertificateFont>();
  for (const op of ops) if (op.kind === "text") seen.set(`${op.font.family}/${op.font.style}`, op.font);
  return [...seen.values()];
}
