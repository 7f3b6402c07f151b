// What a PDF reader would extract from a PDF the front end wrote: every shown
// string, decoded through the ToUnicode map of the embedded font it is drawn
// with. A string in a font without such a map (a standard font, which has no
// Cyrillic) comes back as U+FFFD, so unreadable text shows.

/** @param {Uint8Array} bytes @returns {string[]} */
export function pdfShownText(bytes) {
  const pdf = new TextDecoder("latin1").decode(bytes);
  /** @type {Map<string, string>} */
  const objects = new Map();
  for (const m of pdf.matchAll(/(\d+) 0 obj([\s\S]*?)endobj/g)) objects.set(m[1], m[2]);
  /** @type {Map<string, Map<string, string>>} */
  const maps = new Map();
  for (const [, name, ref] of pdf.matchAll(/\/(F\d+) (\d+) 0 R/g)) {
    const cmapRef = /\/ToUnicode (\d+) 0 R/.exec(objects.get(ref) ?? "")?.[1];
    /** @type {Map<string, string>} */
    const map = new Map();
    for (const [, cid, unicode] of (objects.get(cmapRef ?? "") ?? "").matchAll(/<([0-9a-f]{4})><([0-9a-f]{4})>/g)) {
      map.set(cid, String.fromCharCode(parseInt(unicode, 16)));
    }
    maps.set(name, map);
  }
  /** @type {string[]} */
  const shown = [];
  /** @type {Map<string, string>} */
  let font = new Map();
  for (const [, name, hex, literal] of pdf.matchAll(/\/(F\d+) [\d.]+ Tf|<([0-9a-f]*)> Tj|\(((?:\\.|[^\\)])*)\) Tj/g)) {
    if (name) font = maps.get(name) ?? new Map();
    else if (hex !== undefined) shown.push((hex.match(/.{4}/g) ?? []).map((cid) => font.get(cid) ?? "\uFFFD").join(""));
    else if (literal !== undefined) shown.push("\uFFFD".repeat(literal.length));
  }
  return shown;
}
