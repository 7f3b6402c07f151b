// The PDF bytes of a performance report. The PDF library and the export
// fonts (which carry the Cyrillic of Bulgarian labels) load with the first
// report, never with the page.
import { format } from "date-fns";

import { drawPdfPlan } from "../../../../ui/export/export-pdf";
import { installPdfFonts, loadPdfFonts } from "../../../../ui/export/pdf-fonts";
import { layoutPerformancePdf, type PerformancePdfInput } from "./performance-pdf-layout";

export async function renderPerformancePdf(input: Omit<PerformancePdfInput, "generatedAt">): Promise<Uint8Array> {
  const [{ jsPDF }, fonts] = await Promise.all([import("jspdf"), loadPdfFonts()]);
  const doc = new jsPDF({ unit: "mm", format: "a4", orientation: "portrait" });
  installPdfFonts(doc, fonts);
  drawPdfPlan(doc, layoutPerformancePdf({ ...input, generatedAt: format(new Date(), "yyyy-MM-dd HH:mm") }));
  return new Uint8Array(doc.output("arraybuffer"));
}
