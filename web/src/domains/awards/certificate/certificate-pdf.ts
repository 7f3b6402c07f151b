// Plays a certificate's drawing operations on the PDF writer. The writer and
// the fonts load on the first certificate (never with the app's start); the
// fonts are the ones the page's texts are drawn in, embedded, so Bulgarian
// labels and names come out readable.
import type { jsPDF } from "jspdf";

import {
  PDF_FONT_FAMILY,
  PDF_SERIF_FONT_FAMILY,
  installPdfFonts,
  loadPdfFonts,
  pdfFontFile,
} from "../../../ui/export/pdf-fonts";
import type { CertificateContent } from "./certificate-content";
import {
  buildCertificateOps,
  CERTIFICATE_FONTS,
  type CertificateFont,
  type CertificateMetrics,
  type CertificateOp,
  type Point,
} from "./certificate-ops";

const familyOf = (font: CertificateFont) => (font.family === "serif" ? PDF_SERIF_FONT_FAMILY : PDF_FONT_FAMILY);

function useFont(doc: jsPDF, font: CertificateFont, size: number): void {
  doc.setFont(familyOf(font), font.style);
  doc.setFontSize(size);
}

function metricsOf(doc: jsPDF): CertificateMetrics {
  return {
    measure(text, font, size) {
      useFont(doc, font, size);
      return doc.getTextWidth(text);
    },
    wrap(text, font, size, width) {
      useFont(doc, font, size);
      return doc.splitTextToSize(text, width) as string[];
    },
  };
}

const styleOf = (stroke: unknown, fill: unknown) => (fill && stroke ? "FD" : fill ? "F" : "S");

function polygon(doc: jsPDF, points: readonly Point[], style: string): void {
  const [first, ...rest] = points;
  if (!first) return;
  const steps: [number, number][] = [];
  let [px, py] = first;
  for (const [x, y] of rest) {
    steps.push([x - px, y - py]);
    [px, py] = [x, y];
  }
  doc.lines(steps, first[0], first[1], [1, 1], style, true);
}

export function playCertificateOps(doc: jsPDF, ops: readonly CertificateOp[]): void {
  for (const op of ops) {
    if (op.kind === "text") {
      useFont(doc, op.font, op.size);
      doc.setTextColor(...op.color);
      const options = { charSpace: op.spacing, ...(op.align === "left" ? {} : { align: op.align }) };
      doc.text(op.text, op.x, op.y, options);
      continue;
    }
    if (op.stroke) doc.setDrawColor(...op.stroke);
    const fill = "fill" in op ? op.fill : null;
    if (fill) doc.setFillColor(...fill);
    doc.setLineWidth(op.lineWidth);
    if (op.kind === "rect") doc.roundedRect(op.x, op.y, op.w, op.h, op.radius, op.radius, "S");
    else if (op.kind === "line") doc.line(op.x1, op.y1, op.x2, op.y2);
    else if (op.kind === "circle") doc.circle(op.x, op.y, op.r, styleOf(op.stroke, fill));
    else polygon(doc, op.points, styleOf(op.stroke, fill));
  }
}

export async function renderCertificatePdf(content: CertificateContent): Promise<Uint8Array> {
  const toFile = (f: CertificateFont) => pdfFontFile(familyOf(f), f.style);
  const [{ jsPDF: Writer }, fonts] = await Promise.all([import("jspdf"), loadPdfFonts(CERTIFICATE_FONTS.map(toFile))]);
  const doc = new Writer({ unit: "mm", format: "a4", orientation: "portrait" });
  installPdfFonts(doc, fonts);
  doc.setProperties({ title: content.title, creator: "Corvane" });
  playCertificateOps(doc, buildCertificateOps(content, metricsOf(doc)));
  return new Uint8Array(doc.output("arraybuffer"));
}
