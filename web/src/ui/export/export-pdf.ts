// Writes rows as an A4 table PDF that the user places through the save
// dialog. The PDF library and its fonts are loaded only when the first PDF is
// made; without the fonts no PDF is written (the standard PDF fonts have no
// Cyrillic, so Bulgarian text would come out unreadable).
import { format } from "date-fns";
import i18next from "i18next";

import { safeFileName, type ExportColumn, type ExportRow } from "./export-columns";
import { PDF_FONT_FAMILY, installPdfFonts, loadPdfFonts } from "./pdf-fonts";
import { layoutPdfTable, pdfOrientationFor, type PdfOrientation, type PdfPlan } from "./pdf-layout";
import { saveExport } from "./save-export";

export type ExportPdfOptions = {
  title?: string;
  subtitle?: string;
  orientation?: PdfOrientation;
};

export async function renderPdf(
  rows: readonly ExportRow[],
  columns: readonly ExportColumn[],
  fileName: string,
  options: ExportPdfOptions = {},
): Promise<Uint8Array> {
  const [{ jsPDF }, fonts] = await Promise.all([import("jspdf"), loadPdfFonts()]);
  // One document both measures and draws, so the fonts are parsed once.
  const orientation = pdfOrientationFor(columns.length, options.orientation);
  const doc = new jsPDF({ unit: "mm", format: "a4", orientation });
  installPdfFonts(doc, fonts);
  const wrap = (text: string, width: number, size: number, bold: boolean): string[] => {
    doc.setFont(PDF_FONT_FAMILY, bold ? "bold" : "normal");
    doc.setFontSize(size);
    return doc.splitTextToSize(text, width) as string[];
  };
  const plan = layoutPdfTable(
    {
      rows,
      columns,
      title: options.title || fileName,
      subtitle: options.subtitle,
      orientation,
      generatedAt: format(new Date(), "yyyy-MM-dd HH:mm"),
    },
    wrap,
  );
  drawPdfPlan(doc, plan);
  return new Uint8Array(doc.output("arraybuffer"));
}

export type Doc = InstanceType<typeof import("jspdf").jsPDF>;

// Replays a plan's steps in the export fonts, page by page.
export function drawPdfPlan(doc: Doc, plan: PdfPlan): void {
  plan.pages.forEach((steps, index) => {
    if (index > 0) doc.addPage("a4", plan.orientation);
    for (const step of steps) {
      if (step.kind === "band") {
        doc.setFillColor(...step.rgb);
        doc.rect(step.x, step.y, step.width, step.height, "F");
      } else if (step.kind === "rule") {
        doc.setDrawColor(step.gray);
        doc.line(step.x1, step.y, step.x2, step.y);
      } else {
        doc.setFont(PDF_FONT_FAMILY, step.bold ? "bold" : "normal");
        doc.setFontSize(step.size);
        doc.setTextColor(step.gray);
        doc.text(step.text, step.x, step.y);
      }
    }
  });
}

// True when written, false when the user cancelled the save dialog.
export async function exportPdf(
  rows: readonly ExportRow[],
  columns: readonly ExportColumn[],
  fileName: string,
  options: ExportPdfOptions = {},
): Promise<boolean> {
  return saveExport(
    `${safeFileName(fileName)}.pdf`,
    [
      { name: i18next.t("common:fileFilterPdf"), extensions: ["pdf"] },
      { name: i18next.t("common:fileFilterAll"), extensions: ["*"] },
    ],
    () => renderPdf(rows, columns, fileName, options),
  );
}
