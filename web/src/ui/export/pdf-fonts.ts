// The fonts PDF exports write with, and their way to the PDF writer.
// Liberation Sans and Liberation Serif have the metrics of Helvetica and
// Times, so a page lays out as it would with the PDF standard fonts, and
// they have the Cyrillic that Bulgarian texts need. The build copies the
// files from the system's fonts-liberation package into the app's own origin
// (vite.config.ts); the page fetches each file the first time a PDF needs it
// and keeps it for the rest of its life, so the app's start never pays for
// them. A failed load is not kept: the next export tries again. Browser main
// thread only.

export const PDF_FONT_FAMILY = "LiberationSans";
export const PDF_SERIF_FONT_FAMILY = "LiberationSerif";

export type PdfFontStyle = "normal" | "bold" | "italic";

export type PdfFontFile = { family: string; style: PdfFontStyle; file: string };

// Every file the build emits under PDF_FONT_DIR; keep vite.config.ts alike.
export const PDF_FONT_CATALOGUE: readonly PdfFontFile[] = [
  { family: PDF_FONT_FAMILY, style: "normal", file: "LiberationSans-Regular.ttf" },
  { family: PDF_FONT_FAMILY, style: "bold", file: "LiberationSans-Bold.ttf" },
  { family: PDF_FONT_FAMILY, style: "italic", file: "LiberationSans-Italic.ttf" },
  { family: PDF_SERIF_FONT_FAMILY, style: "normal", file: "LiberationSerif-Regular.ttf" },
  { family: PDF_SERIF_FONT_FAMILY, style: "bold", file: "LiberationSerif-Bold.ttf" },
  { family: PDF_SERIF_FONT_FAMILY, style: "italic", file: "LiberationSerif-Italic.ttf" },
];

// What the table and report exports write with: the sans family's regular
// and bold.
export const PDF_FONT_FILES: readonly PdfFontFile[] = PDF_FONT_CATALOGUE.slice(0, 2);
export const PDF_FONT_DIR = "fonts";

export function pdfFontFile(family: string, style: PdfFontStyle): PdfFontFile {
  const found = PDF_FONT_CATALOGUE.find((f) => f.family === family && f.style === style);
  if (!found) throw new Error(`no PDF font ${family} ${style}`);
  return found;
}

// The bytes of one font file, given its address on the page's origin.
export type FontFileReader = (url: string) => Promise<ArrayBuffer>;

// `data` is a binary string: the form the PDF library's file store takes.
export type PdfFont = PdfFontFile & { data: string };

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
const loaded = new Map<string, Promise<PdfFont>>();

// Tests read the files from disk; also forgets what was loaded.
export function setPdfFontReader(next: FontFileReader | null): void {
  reader = next ?? fetchFontFile;
  loaded.clear();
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

async function loadOne({ family, style, file }: PdfFontFile): Promise<PdfFont> {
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
  return { family, style, file, data: binaryString(bytes) };
}

function loadKept(font: PdfFontFile): Promise<PdfFont> {
  const kept = loaded.get(font.file);
  if (kept) return kept;
  const attempt = loadOne(font);
  loaded.set(font.file, attempt);
  attempt.catch(() => {
    if (loaded.get(font.file) === attempt) loaded.delete(font.file);
  });
  return attempt;
}

export function loadPdfFonts(files: readonly PdfFontFile[] = PDF_FONT_FILES): Promise<PdfFont[]> {
  return Promise.all(files.map(loadKept));
}

export function installPdfFonts(doc: PdfFontTarget, fonts: readonly PdfFont[]): void {
  for (const font of fonts) {
    doc.addFileToVFS(font.file, font.data);
    doc.addFont(font.file, font.family, font.style);
  }
}
