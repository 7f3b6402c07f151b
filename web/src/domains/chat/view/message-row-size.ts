// A first guess at a message row's height in the conversation, before it is
// drawn and measured, from what the row shows: one line of text in its bubble
// with the time under it and the gap under the row, then an author line, a
// line of reactions, the day's separator and the text's further lines. At the
// usual text size a short message measures just this (rounded as the list
// measures), so most rows need no correction, and no second layout, when
// they come into view. Pure.
import type { ChatMessage } from "../../../api/records/communication";

const ONE_LINE_PX = 71;
const LINE_PX = 20;
const AUTHOR_PX = 20;
const REACTIONS_PX = 26;
const DAY_PX = 36;
// About as many characters as a line of the bubble holds on a usual width.
const CHARS_PER_LINE = 90;

function textLines(body: string): number {
  return body.split("\n").reduce((lines, paragraph) => lines + Math.max(1, Math.ceil(paragraph.length / CHARS_PER_LINE)), 0);
}

export function messageRowGuessPx(message: ChatMessage, showAuthor: boolean, day: boolean): number {
  const deleted = Boolean(message.deleted_at);
  const lines = deleted ? 1 : textLines(message.body ?? "");
  const reactions = !deleted && Array.isArray(message.reactions) && message.reactions.length > 0;
  return ONE_LINE_PX + (lines - 1) * LINE_PX + (showAuthor ? AUTHOR_PX : 0) + (reactions ? REACTIONS_PX : 0) + (day ? DAY_PX : 0);
}
