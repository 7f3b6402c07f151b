// The notebook's PNG and PDF exports: the canvas as the service holds it,
// rasterised, offered through the save dialog under the notebook's name.
// The PDF writer is loaded only when the first PDF is made.
import { saveExport } from "../../ui/export/save-export";
import { rasterizeBoard, pdfPlacement } from "./rasterize";
import type { BoardElement } from "../../domains/whiteboard/engine/types";
import { notebookFileName } from "./notebook-look";

export type ExportFormat = "png" | "pdf";

export class NothingToExport extends Error {
  override readonly name = "NothingToExport";
}

function pngBytes(canvas: HTMLCanvasElement): Promise<Uint8Array> {
  return new Promise((resolve, reject) => {
    canvas.toBlob((blob) => {
      if (!blob) {
        reject(new Error("Could not encode the canvas"));
        return;
      }
      blob.arrayBuffer().then((buffer) => resolve(new Uint8Array(buffer)), reject);
    }, "image/png");
  });
}

async function pdfBytes(canvas: HTMLCanvasElement): Promise<Uint8Array> {
  const png = await pngBytes(canvas);
  const { jsPDF } = await import("jspdf");
  const place = pdfPlacement(canvas.width, canvas.height);
  const doc = new jsPDF({ unit: "mm", format: "a4", orientation: place.orientation });
  doc.addImage(png, "PNG", place.x, place.y, place.w, place.h);
  return new Uint8Array(doc.output("arraybuffer"));
}

// True when saved, false when the user cancelled the dialog.
export async function exportNotebook(
  format: ExportFormat,
  title: string,
  elements: readonly BoardElement[],
  options: { root?: Element | null; loadImage?: (key: string) => Promise<string | null> },
): Promise<boolean> {
  if (elements.length === 0) throw new NothingToExport();
  const canvas = await rasterizeBoard(elements, options);
  if (!canvas) throw new NothingToExport();
  const name = notebookFileName(title);
  if (format === "png") return saveExport(`${name}.png`, [{ name: "PNG", extensions: ["png"] }], () => pngBytes(canvas));
  return saveExport(`${name}.pdf`, [{ name: "PDF", extensions: ["pdf"] }], () => pdfBytes(canvas));
}
