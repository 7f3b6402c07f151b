// The fonts every PDF export writes with, and their way to the PDF writer.
// Liberation Sans has the metrics of Helvetica, so the page layout is the one
// the PDF standard font gives, and it has the Cyrillic that Bulgarian texts
// need. The build copies the files from the system's fonts-liberation package
// into the app's own origin (vite.config.ts); the page fetches them the first
// time a PDF is made and keeps them for the rest of its life, so the app's
// start never pays for them. A failed load is not kept: the next export tries
// again. Browser main thread only.

export const PDF_FONT_FAMILY = "LiberationSans";

export type PdfFontStyle = "normal" | "bold";

// The build emits these names under PDF_FONT_DIR; keep the two lists alike.
export const PDF_FONT_FILES: readonly { style: PdfFontStyle; file: string }[] = [
  { style: "normal", file: "LiberationSans-Regular.ttf" },
  { style: "bold", file: "LiberationSans-Bold.ttf" },
];
export const PDF_FONT_DIR = "fonts";

// The bytes of one font file, given its address on the page's origin.
export type FontFileReader = (url: string) => Promise<ArrayBuffer>;

// `data` is a binary string: the form the PDF library's file store takes.
export type PdfFont = { style: PdfFontStyle; file: string; data: string };

// The part of a PDF document that takes fonts.
export type PdfFontTarget = {
  addFileToVFS(file: string, data: string): unknown;
  addFont(file: string, family: string, style: string): unknown;
};

async function fetchFontFile(url: string): Promise<ArrayBuffer> {
  const response = await fetch(url);
  if (!response.ok) throw new Error(`${response.status} ${response.statusText}`.trim());
  return response.arrayBuffer();
}

let reader: FontFileReader = fetchFontFile;
let loaded: Promise<PdfFont[]> | null = null;

// Tests read the files from disk; also forgets what was loaded.
export function setPdfFontReader(next: FontFileReader | null): void {
  reader = next ?? fetchFontFile;
  loaded = null;
}

function pdfFontUrl(file: string): string {
  return `${import.meta.env.BASE_URL}${PDF_FONT_DIR}/${file}`;
}

const TRUETYPE_MAGIC = [0x00, 0x01, 0x00, 0x00];

function binaryString(bytes: Uint8Array): string {
  let out = "";
  for (let i = 0; i < bytes.length; i += 0x8000) {
    out += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  }
  return out;
}

async function loadOne(style: PdfFontStyle, file: string): Promise<PdfFont> {
  const url = pdfFontUrl(file);
  let bytes: Uint8Array;
  try {
    bytes = new Uint8Array(await reader(url));
  } catch (error) {
    const reason = error instanceof Error ? error.message : String(error);
    throw new Error(`the PDF font ${url} could not be loaded (${reason})`);
  }
  // A server that answers a missing file with the app's page would otherwise
  // reach the PDF library as a font.
  if (!TRUETYPE_MAGIC.every((b, i) => bytes[i] === b)) {
    throw new Error(`the PDF font ${url} could not be loaded (not a TrueType font)`);
  }
  return { style, file, data: binaryString(bytes) };
}

export function loadPdfFonts(): Promise<PdfFont[]> {
  if (loaded) return loaded;
  const attempt = Promise.all(PDF_FONT_FILES.map(({ style, file }) => loadOne(style, file)));
  loaded = attempt;
  attempt.catch(() => {
    if (loaded === attempt) loaded = null;
  });
  return attempt;
}

export function installPdfFonts(doc: PdfFontTarget, fonts: readonly PdfFont[]): void {
  for (const font of fonts) {
    doc.addFileToVFS(font.file, font.data);
    doc.addFont(font.file, PDF_FONT_FAMILY, font.style);
  }
}
