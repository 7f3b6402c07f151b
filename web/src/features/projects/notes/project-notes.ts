// A project's notes as the notes tab shows them: the two audiences, which
// notes are the user's own, the day separators and the export rows. Pure.
import type { ProjectNote } from "../../../api/records/work";
import { exportTimestamp } from "../export-rows";

export type NoteAudience = "internal" | "client";

export type Note = ProjectNote & { is_customer_visible?: boolean; author_type?: string };

export function notesOf(reply: unknown): Note[] {
  return Array.isArray(reply) ? reply.filter((n): n is Note => n !== null && typeof n === "object") : [];
}

const audienceOf = (note: Note): NoteAudience => (note.is_customer_visible === true ? "client" : "internal");

const timeOf = (note: Note) => {
  const time = new Date(note.created_at ?? "").getTime();
  return Number.isNaN(time) ? Infinity : time;
};

export function oldestFirst(notes: readonly Note[]): Note[] {
  return [...notes].sort((a, b) => timeOf(a) - timeOf(b) || 0);
}

export function notesOfAudience(notes: readonly Note[], audience: NoteAudience): Note[] {
  return oldestFirst(notes.filter((note) => audienceOf(note) === audience));
}

export function audienceCounts(notes: readonly Note[]): Record<NoteAudience, number> {
  const counts: Record<NoteAudience, number> = { internal: 0, client: 0 };
  for (const note of notes) counts[audienceOf(note)] += 1;
  return counts;
}

// "Ann Lee (Manager)" and "ann lee" are one person.
export function normalizeAuthorName(name: string): string {
  return name.toLowerCase().replace(/\s*\([^()]*\)\s*$/, "").trim();
}

// Only the company's own people write notes under their session name; a
// client's note may carry any name.
export function isOwnNote(note: Note, userName: string | null | undefined): boolean {
  if (!userName || note.author_type !== "internal") return false;
  return normalizeAuthorName(note.author_name ?? "") === normalizeAuthorName(userName);
}

export type NoteExportRow = { created_at: string; audience: string; author_name: string; content: string };

export function noteExportRows(notes: readonly Note[], audienceLabel: (audience: NoteAudience) => string): NoteExportRow[] {
  return oldestFirst(notes).map((note) => ({
    created_at: exportTimestamp(note.created_at),
    audience: audienceLabel(audienceOf(note)),
    author_name: note.author_name ?? "",
    content: note.content ?? "",
  }));
}
