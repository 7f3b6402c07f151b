// Test helper of the PDF writer's suites.
// What a PDF reader would extract: every shown string, decoded through the
// ToUnicode map of the font it is drawn with. A string drawn in a font that
// has no such map comes back as U+FFFD.
export function readBack(pdf: string): string[] {
  const objects = new Map<string, string>();
  for (const m of pdf.matchAll(/(\d+) 0 obj([\s\S]*?)endobj/g)) objects.set(m[1]!, m[2]!);
  const maps = new Map<string, Map<string, string>>();
  for (const [, name, ref] of pdf.matchAll(/\/(F\d+) (\d+) 0 R/g)) {
    const cmapRef = /\/ToUnicode (\d+) 0 R/.exec(objects.get(ref!) ?? "")?.[1];
    const map = new Map<string, string>();
    for (const [, cid, unicode] of (objects.get(cmapRef ?? "") ?? "").matchAll(/<([0-9a-f]{4})><([0-9a-f]{4})>/g)) {
      map.set(cid!, String.fromCharCode(parseInt(unicode!, 16)));
    }
    maps.set(name!, map);
  }
  const shown: string[] = [];
  let font = new Map<string, string>();
  for (const [, name, hex, literal] of pdf.matchAll(/\/(F\d+) [\d.]+ Tf|<([0-9a-f]*)> Tj|\(((?:\\.|[^\\)])*)\) Tj/g)) {
    if (name) font = maps.get(name) ?? new Map();
    else if (hex !== undefined) shown.push(hex.match(/.{4}/g)!.map((cid) => font.get(cid) ?? "\uFFFD").join(""));
    else if (literal !== undefined) shown.push("\uFFFD".repeat(literal.length));
  }
  return shown;
}
