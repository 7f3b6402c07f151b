// Markdown read as the words it shows, for one-line previews of a body that
// is drawn as markdown elsewhere. The marks go, a link keeps its text and an
// image its alternative text, and whatever HTML the text holds stays the
// text it is, as in the drawn body. Previews are often cut short by the
// service, so a link or an emphasis that the cut left open loses its marks
// too ("[Open the r…" reads "Open the r…").

// Code spans and escaped characters are set aside while the marks go, so
// that what they hold is shown as written.
const KEEP_START = 0xe000;
const KEPT = /[\ue000-\uf8ff]/gu;

function setAside(text: string, kept: string[]): string {
  const keep = (value: string) => {
    kept.push(value);
    return String.fromCharCode(KEEP_START + kept.length - 1);
  };
  return text
    .replace(KEPT, keep)
    // A fence's own lines carry no words; the code between them is kept.
    .replace(/^[ \t]*(`{3,}|~{3,}).*$/gmu, "")
    .replace(/(`+)([^`]|[^`][\s\S]*?[^`])\1(?!`)/gu, (_m, _ticks: string, code: string) => keep(code.trim() || code))
    .replace(/\\([!-/:-@[-`{-~])/gu, (_m, c: string) => keep(c))
    .replace(/`+/gu, "");
}

const BLOCK_MARKS: ReadonlyArray<[RegExp, string]> = [
  // Rules and a table's alignment row carry no words.
  [/^\s*([-*_])(?:\s*\1){2,}\s*$/u, ""],
  [/^\s*\|?\s*:?-+:?\s*(\|\s*:?-+:?\s*)*\|?\s*$/u, ""],
  [/^(\s*>)+\s?/u, ""],
  [/^\s{0,3}#{1,6}(?:\s+(.*?))?(?:\s+#+)?\s*$/u, "$1"],
  [/^\s*(?:[-*+]|\d{1,9}[.)])\s+(\[[ xX]\]\s+)?/u, ""],
];

function withoutBlockMarks(line: string): string {
  let out = line;
  for (const [mark, by] of BLOCK_MARKS) out = out.replace(mark, by);
  // A table row's cells, side by side.
  if (/^\s*\|.*\|\s*$/u.test(out)) out = out.trim().slice(1, -1).split("|").map((cell) => cell.trim()).join("  ");
  return out;
}

const INLINE_MARKS: ReadonlyArray<[RegExp, string]> = [
  // Images and links, whole or cut inside their address, and links by
  // reference; an automatic link shows its address.
  [/!?\[([^\]]*)\]\((?:[^()\n]|\([^()\n]*\)?)*\)?/gu, "$1"],
  [/!?\[([^\]]*)\]\[[^\]]*\]?/gu, "$1"],
  [/<((?:https?:|mailto:)[^>\s]*)>/giu, "$1"],
  // Emphasis in pairs; underscores only at a word's edges, as markdown reads them.
  [/(\*\*|__)(?=\S)([\s\S]*?\S)\1/gu, "$2"],
  [/~~(?=\S)([\s\S]*?\S)~~/gu, "$1"],
  [/\*(?=[^\s*])([^*]*?[^\s*])\*/gu, "$1"],
  [/(^|[^\p{L}\p{N}_])_(?=[^\s_])([^_]*?[^\s_])_(?![\p{L}\p{N}_])/gu, "$1$2"],
  // What a cut left open: a bracket never closed, and marks with no partner
  // that open or close a word.
  [/!?\[(?![^\]]*\])/gu, ""],
  [/(\*\*|__|~~)(?=\S)|(?<=\S)(\*\*|__|~~)/gu, ""],
  [/(^|\s)\*(?=[^\s*])/gu, "$1"],
];

function withoutInlineMarks(text: string): string {
  let out = text;
  for (const [mark, by] of INLINE_MARKS) out = out.replace(mark, by);
  return out;
}

/** The words a markdown text shows, on one line with single spaces. */
export function markdownPlainText(markdown: string | null | undefined): string {
  if (!markdown) return "";
  const kept: string[] = [];
  const lines = setAside(markdown, kept).split(/\r\n|\r|\n/u).map(withoutBlockMarks);
  const text = withoutInlineMarks(lines.join("\n"));
  return text
    .replace(KEPT, (c) => kept[c.charCodeAt(0) - KEEP_START] ?? "")
    .replace(/\s+/gu, " ")
    .trim();
}
