// What the AI employee's documents work out from the list the service
// sends: the limits, an editor's dirty and too-long state, which document a
// kind or a skill name stands for, and the slug a skill is saved under. Pure.
import type { AiDoc, AiDocVersion } from "../../../api/records/ai-employees";

export const AI_DOC_MAX_CHARS = 200_000;
export const AI_PLAYBOOK_MAX_CHARS = 20_000;
export const AI_SKILL_NAME_MAX = 64;
export const AI_PLAYBOOK_NAME_MAX = 51;
export const AI_LESSONS_DOC_NAME = "lessons";
export const AI_LESSONS_MAX_CHARS = 3_000;
export const AI_SKILL_NAME_MIN = 2;

// Lists come bare or as `{ data }`; anything else is no list.
export function docList<T = AiDoc>(value: unknown): T[] {
  if (Array.isArray(value)) return value as T[];
  const data = (value as { data?: unknown } | null | undefined)?.data;
  return Array.isArray(data) ? (data as T[]) : [];
}

export function versionList(value: unknown): AiDocVersion[] {
  return docList<AiDocVersion>(value);
}

export type DraftState = { dirty: boolean; tooLong: boolean };

export function draftState(saved: string, draft: string, maxLength: number): DraftState {
  return { dirty: draft !== saved, tooLong: draft.length > maxLength };
}

// The persona's document of a kind: the one named after the kind, else the
// first of that kind; saving goes to its name, or to the kind word.
export function personaDoc(docs: readonly AiDoc[], kind: string): { doc: AiDoc | null; name: string } {
  const doc = docs.find((d) => d.kind === kind && d.name === kind) ?? docs.find((d) => d.kind === kind) ?? null;
  return { doc, name: doc?.name ?? kind };
}

const byName = (a: { name: string }, b: { name: string }) => a.name.localeCompare(b.name);

export const isLive = (doc: { body?: string }) => (doc.body ?? "") !== "";

export function skillDocs(docs: readonly AiDoc[]): AiDoc[] {
  return docs.filter((d) => d.kind === "skill").sort(byName);
}

export type ShownSkill = { name: string; doc: AiDoc | null; state: "live" | "retired" | "new" } | null;

// The selection if any, else the first live skill; a selected name may be a
// retired skill or one not written yet.
export function shownSkill(skills: readonly AiDoc[], selected: string | null): ShownSkill {
  const name = selected ?? skills.find(isLive)?.name ?? null;
  if (name === null) return null;
  const doc = skills.find((d) => d.name === name) ?? null;
  return { name, doc, state: !doc ? "new" : isLive(doc) ? "live" : "retired" };
}

export function sortedTeamDocs(docs: readonly AiDoc[]): AiDoc[] {
  return [...docs].sort(byName);
}

// Trimmed, lower-cased, every run of other characters one hyphen, none at
// either end.
export function skillSlug(entry: string): string {
  return entry
    .trim()
    .toLowerCase()
    .replace(/[^a-z0-9]+/g, "-")
    .replace(/^-+|-+$/g, "");
}

export type SlugCheck = { slug: string; duplicate: boolean; addable: boolean };

export function checkSkillName(entry: string, existing: readonly string[], max: number): SlugCheck {
  const slug = skillSlug(entry);
  const duplicate = slug !== "" && existing.includes(slug);
  return { slug, duplicate, addable: slug.length >= AI_SKILL_NAME_MIN && slug.length <= max && !duplicate };
}

// A team skill not written yet is not created blank.
export function playbookSavable(state: DraftState, exists: boolean, draft: string, saving: boolean): boolean {
  return state.dirty && !state.tooLong && !saving && (exists || draft.trim() !== "");
}

export type MemoryDocs = { lessons: AiDoc | null; notes: AiDoc[] };

// The AI's own memory, and its session notes newest first; chat memories
// are not shown.
export function memoryDocs(docs: readonly AiDoc[]): MemoryDocs {
  const memory = docs.filter((d) => d.kind === "memory");
  const lessons = memory.find((d) => d.name === AI_LESSONS_DOC_NAME) ?? null;
  const notes = memory
    .filter((d) => d.name !== AI_LESSONS_DOC_NAME && !d.name.startsWith("chat-"))
    .sort((a, b) => {
      if (!a.updated_at || !b.updated_at) return a.updated_at ? -1 : b.updated_at ? 1 : 0;
      return a.updated_at < b.updated_at ? 1 : a.updated_at > b.updated_at ? -1 : 0;
    });
  return { lessons, notes };
}
