import { describe, expect, it } from "vitest";

import type { AiDoc } from "../../../api/records/ai-employees";
import {
  AI_DOC_MAX_CHARS,
  AI_PLAYBOOK_NAME_MAX,
  AI_SKILL_NAME_MAX,
  checkSkillName,
  docList,
  draftState,
  memoryDocs,
  personaDoc,
  playbookSavable,
  shownSkill,
  skillDocs,
  skillSlug,
} from "./doc-rules";

const doc = (kind: string, name: string, extra: Partial<AiDoc> = {}): AiDoc => ({ kind, name, version: 1, body: "text", ...extra });

describe("a draft's state", () => {
  it.each([
    ["unchanged", "abc", "abc", AI_DOC_MAX_CHARS, { dirty: false, tooLong: false }],
    ["typed", "abc", "abcd", AI_DOC_MAX_CHARS, { dirty: true, tooLong: false }],
    ["emptied", "abc", "", AI_DOC_MAX_CHARS, { dirty: true, tooLong: false }],
    ["exactly at the limit", "", "x".repeat(AI_DOC_MAX_CHARS), AI_DOC_MAX_CHARS, { dirty: true, tooLong: false }],
    ["one past the limit", "", "x".repeat(AI_DOC_MAX_CHARS + 1), AI_DOC_MAX_CHARS, { dirty: true, tooLong: true }],
    ["an unchanged text already too long", "x".repeat(4), "x".repeat(4), 3, { dirty: false, tooLong: true }],
  ])("%s", (_what, saved, draft, max, expected) => {
    expect(draftState(saved, draft, max)).toEqual(expected);
  });

  it.each([
    ["a new skill with a blank draft", "   \n", false, false],
    ["a new skill with text", "# Steps", false, true],
    ["an existing skill saved blank (retiring it)", "  ", true, true],
  ])("a team skill: %s", (_what, draft, exists, savable) => {
    expect(playbookSavable(draftState("", draft, 20_000), exists, draft, false)).toBe(savable);
  });

  it("a team skill is not saved while saving, unchanged or too long", () => {
    expect(playbookSavable(draftState("", "x", 20_000), true, "x", true)).toBe(false);
    expect(playbookSavable(draftState("x", "x", 20_000), true, "x", false)).toBe(false);
    expect(playbookSavable(draftState("", "x".repeat(20_001), 20_000), true, "x".repeat(20_001), false)).toBe(false);
  });
});

describe("skill slugs", () => {
  it.each([
    ["Build a Landing Page!", "build-a-landing-page"],
    ["  --QA  ", "qa"],
    ["Проверка на кода", ""],
    ["a__b  c", "a-b-c"],
    ["Release 2.0 notes", "release-2-0-notes"],
  ])("%j becomes %j", (entry, slug) => {
    expect(skillSlug(entry)).toBe(slug);
  });

  it.each([
    ["a one-letter slug", "x", [], AI_SKILL_NAME_MAX, { slug: "x", duplicate: false, addable: false }],
    ["an empty slug", "Проверка", [], AI_SKILL_NAME_MAX, { slug: "", duplicate: false, addable: false }],
    ["a two-letter slug", "QA", [], AI_SKILL_NAME_MAX, { slug: "qa", duplicate: false, addable: true }],
    ["a 64-character slug", "a".repeat(64), [], AI_SKILL_NAME_MAX, { slug: "a".repeat(64), duplicate: false, addable: true }],
    ["a 52-character slug in the team playbook", "a".repeat(52), [], AI_PLAYBOOK_NAME_MAX, { slug: "a".repeat(52), duplicate: false, addable: false }],
    ["an existing name", "Write release notes", ["write-release-notes"], AI_SKILL_NAME_MAX, { slug: "write-release-notes", duplicate: true, addable: false }],
  ])("%s", (_what, entry, existing, max, expected) => {
    expect(checkSkillName(entry, existing, max)).toEqual(expected);
  });
});

describe("which document is shown", () => {
  it.each([
    ["the one named after the kind", [doc("soul", "draft"), doc("soul", "soul")], "soul", "soul"],
    ["else the first of the kind", [doc("instructions", "b"), doc("instructions", "a")], "instructions", "b"],
    ["else none, saved under the kind word", [doc("skill", "soul")], "soul", null],
  ])("the persona: %s", (_what, docs, kind, shown) => {
    const found = personaDoc(docs, kind);
    expect(found.doc?.name ?? null).toBe(shown);
    expect(found.name).toBe(shown ?? kind);
  });

  const skills = skillDocs([doc("skill", "zeta"), doc("skill", "alpha", { body: "" }), doc("memory", "beta"), doc("skill", "Beta")]);

  it("skills are ordered by name, of kind skill only", () => {
    expect(skills.map((s) => s.name)).toEqual(["alpha", "Beta", "zeta"]);
  });

  it.each([
    ["nothing selected: the first live skill", null, { name: "Beta", state: "live" }],
    ["a retired skill selected", "alpha", { name: "alpha", state: "retired" }],
    ["a name not written yet", "new-one", { name: "new-one", state: "new" }],
  ])("a skill: %s", (_what, selected, expected) => {
    const shown = shownSkill(skills, selected);
    expect({ name: shown?.name, state: shown?.state }).toEqual(expected);
  });

  it("no skill is shown when none is live and none selected", () => {
    expect(shownSkill(skillDocs([doc("skill", "gone", { body: "" })]), null)).toBeNull();
  });

  it("memory: its own memory apart, chat memories hidden, notes newest first and undated last", () => {
    const { lessons, notes } = memoryDocs([
      doc("memory", "old", { updated_at: "2026-01-01T10:00:00Z" }),
      doc("memory", "undated", { updated_at: undefined }),
      doc("memory", "lessons"),
      doc("memory", "chat-conv-1", { updated_at: "2026-12-01T10:00:00Z" }),
      doc("memory", "new", { updated_at: "2026-06-01T10:00:00Z" }),
      doc("skill", "not-memory"),
    ]);
    expect(lessons?.name).toBe("lessons");
    expect(notes.map((n) => n.name)).toEqual(["new", "old", "undated"]);
  });

  it.each([
    ["a bare list", [doc("soul", "soul")], 1],
    ["a data envelope", { data: [doc("soul", "soul")] }, 1],
    ["no list", { message: "nope" }, 0],
    ["nothing", undefined, 0],
  ])("lists: %s", (_what, value, count) => {
    expect(docList(value)).toHaveLength(count);
  });
});
