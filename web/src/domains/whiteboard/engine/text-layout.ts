// Line wrapping and the measured box of a text, over a measuring function so
// that the renderer (canvas) and the tests (a fixed width per character) use
// the same rules.
import { LINE_HEIGHT } from "./types";

export type MeasureText = (text: string) => number;

function breakWord(word: string, width: number, measure: MeasureText): string[] {
  const pieces: string[] = [];
  let piece = "";
  for (const ch of word) {
    if (piece !== "" && measure(piece + ch) > width) {
      pieces.push(piece);
      piece = ch;
    } else {
      piece += ch;
    }
  }
  if (piece !== "") pieces.push(piece);
  return pieces;
}

export function wrapText(text: string, width: number, measure: MeasureText): string[] {
  const paragraphs = text.split(/\r?\n/);
  if (width <= 0) return paragraphs;
  const lines: string[] = [];
  for (const paragraph of paragraphs) {
    if (paragraph === "") {
      lines.push("");
      continue;
    }
    let line = "";
    for (const word of paragraph.split(" ")) {
      const candidate = line === "" ? word : `${line} ${word}`;
      if (measure(candidate) <= width) {
        line = candidate;
        continue;
      }
      if (line !== "") lines.push(line);
      if (measure(word) <= width) {
        line = word;
        continue;
      }
      const pieces = breakWord(word, width, measure);
      line = pieces.pop() ?? "";
      lines.push(...pieces);
    }
    lines.push(line);
  }
  return lines;
}

export function measureTextBox(text: string, fontSize: number, wrapWidth: number, measure: MeasureText): { w: number; h: number } {
  const lines = wrapText(text, wrapWidth, measure);
  const widest = lines.reduce((max, line) => Math.max(max, measure(line)), 0);
  return { w: Math.max(widest, fontSize), h: Math.max(1, lines.length) * fontSize * LINE_HEIGHT };
}
