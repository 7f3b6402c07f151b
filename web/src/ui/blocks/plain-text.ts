// Turns plain text from people and services into blocks (headings,
// paragraphs, bulleted and numbered lists) without reading it as markup.
// Pure.

export type TextBlock =
  | { type: "heading"; text: string }
  | { type: "p"; text: string }
  | { type: "ul"; items: string[] }
  | { type: "ol"; items: string[]; start?: number };

// A dash bullet: a hyphen and white space at the line's start or after
// sentence punctuation and white space.
const DASH_BULLET = /(^|[:.;!?…]\s+)-\s+/gu;
// A further split point inside such a line: " - " before an upper-case letter.
const DASH_BEFORE_CAPITAL = /\s-\s+(?=\p{Lu})/gu;
const BULLET_ITEM = /^[-*•]\s+(.*)$/u;
const NUMBERED_ITEM = /^(\d{1,3})[.)]\s+(.*)$/u;

function textBlock(text: string): TextBlock {
  return text.endsWith(":") ? { type: "heading", text } : { type: "p", text };
}

// The intro and the items of a line with at least two dash bullets, else null.
function splitInlineBullets(line: string): { intro: string; items: string[] } | null {
  const bullets = [...line.matchAll(DASH_BULLET)].map((m) => m.index + m[1]!.length);
  if (bullets.length < 2) return null;
  const capitals = [...line.matchAll(DASH_BEFORE_CAPITAL)].map((m) => m.index + 1);
  const cuts = [...new Set([...bullets, ...capitals])].sort((a, b) => a - b);
  const intro = line.slice(0, cuts[0]).trim();
  const items = cuts
    .map((start, i) => line.slice(start, cuts[i + 1] ?? line.length).replace(/^-\s+/u, "").trim())
    .filter((item) => item !== "");
  return items.length >= 2 ? { intro, items } : null;
}

export function plainTextBlocks(text: string): TextBlock[] {
  const blocks: TextBlock[] = [];
  let list: Extract<TextBlock, { type: "ul" | "ol" }> | null = null;

  const addItem = (kind: "ul" | "ol", item: string, number?: number) => {
    if (!list || list.type !== kind) {
      list = kind === "ul" ? { type: "ul", items: [] } : { type: "ol", items: [] };
      if (kind === "ol" && number !== undefined && number !== 1) (list as { start?: number }).start = number;
      blocks.push(list);
    }
    list.items.push(item);
  };

  for (const raw of text.replace(/\r\n?/g, "\n").split("\n")) {
    const line = raw.trim();
    if (line === "") {
      list = null;
      continue;
    }
    const inline = splitInlineBullets(line);
    if (inline) {
      if (inline.intro !== "") {
        blocks.push(textBlock(inline.intro));
        list = null;
      }
      for (const item of inline.items) addItem("ul", item);
      continue;
    }
    const bullet = BULLET_ITEM.exec(line);
    if (bullet) {
      addItem("ul", bullet[1]!);
      continue;
    }
    const numbered = NUMBERED_ITEM.exec(line);
    if (numbered) {
      addItem("ol", numbered[2]!, Number(numbered[1]));
      continue;
    }
    blocks.push(textBlock(line));
    list = null;
  }
  return blocks;
}
