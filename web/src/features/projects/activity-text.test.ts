import i18next from "i18next";
import { beforeAll, describe, expect, it } from "vitest";

import { loadTestTranslations } from "../../test/test-i18n";
import { activityActor, activityText, localizeActivityText, quotedRuns, textOrFallback } from "./activity-text";

beforeAll(async () => {
  await loadTestTranslations("en");
  // Status names as a company may spell them, with key and namespace
  // separators inside.
  for (const [lng, labels] of [
    ["en", { "v1.2 Ready": "v1.2 Ready", "QA: Sign-off": "QA: Sign-off" }],
    ["bg", { "v1.2 Ready": "Готово за v1.2", "QA: Sign-off": "Одобрение от QA" }],
  ] as const) {
    i18next.addResourceBundle(lng, "systemLabels", { status: labels }, true, true);
  }
});

const en = () => i18next.getFixedT("en");
const bg = () => i18next.getFixedT("bg");

describe("localizeActivityText", () => {
  it.each<[string, string, string, string?]>([
    ["a task's creation", 'Task "Login form" created', 'Задача "Login form" е създадена'],
    ["a subtask's deletion", 'Subtask "Wire API" deleted', 'Подзадача "Wire API" е изтрита'],
    ["a milestone's completion, spaces around the title", 'Milestone  "Beta"\tcompleted', 'Етап "Beta" е завършен', 'Milestone "Beta" completed'],
    ["a project's creation", 'Project "Harbor" created', 'Проект "Harbor" е създаден'],
    ["a status name in a task text, as a task status", 'Task "Review" completed', 'Задача "Преглед" е завършена'],
    ["a general status in a task text when no task status has it", 'Task "On Hold" created', 'Задача "На изчакване" е създадена'],
    ["a change between quoted statuses", 'Status changed from "Not Started" to "In Progress"', 'Статусът е променен от "Не е започната" на "В процес"'],
    ["the lower-case change phrase", 'Priority and status changed from "On Hold" to "Completed"', 'Priority and статусът е променен от "На изчакване" на "Завършена"'],
    ["an unquoted status at the end of the line", "Status changed to In Progress", "Статусът е променен на В процес"],
    ["only the first line's status", "Status changed to Completed\nStatus changed to On Hold", "Статусът е променен на Завършена\nStatus changed to On Hold"],
    ["a member joining with a role", "Ann Lee added to project as Designer", "Ann Lee добавен към проекта като Designer"],
    ["a member leaving", "Ann Lee removed from project", "Ann Lee премахнат от проекта"],
    ["the move to production", "Transitioned to production status: Active", "Преминат към производствен статус: Active"],
    ["a client-visible note", "Note added (client-visible)", "Добавена бележка (видима за клиента)"],
    ["an internal note's deletion", "Note deleted (internal)", "Изтрита бележка (вътрешна)"],
    ["a reassignment", 'Task "Logo" reassigned to Ann', 'Задача "Logo" преназначена на Ann'],
    ["the bare project phrase", "Project created", "Проектът е създаден"],
    ["an action code as words", "budget updated", "budget updated"],
    ["a word inside another word", "Tasks Projected", "Tasks Projected"],
    ["a status name holding a dot", 'Status changed from "v1.2 Ready" to "QA: Sign-off"', 'Статусът е променен от "Готово за v1.2" на "Одобрение от QA"'],
    ["a title holding replacement patterns", 'Task "Pay $& and $1 now" created', 'Задача "Pay $& and $1 now" е създадена'],
    ["a title holding English phrases", 'Milestone "Task created: Project archived" created', 'Етап "Task created: Project archived" е създаден'],
    ["a title holding a key path and a nesting call", 'Task "common:save $t(common:delete)" deleted', 'Задача "common:save $t(common:delete)" е изтрита'],
    ["an empty text", "", ""],
  ])("%s", (_name, text, bulgarian, english = text) => {
    expect(localizeActivityText(text, en())).toBe(english);
    expect(localizeActivityText(text, bg())).toBe(bulgarian);
  });

  it("returns a missing text as empty", () => {
    expect(localizeActivityText(undefined, bg())).toBe("");
    expect(localizeActivityText(null, bg())).toBe("");
  });
});

describe("the actor and text of an entry", () => {
  it.each<[string, Parameters<typeof activityActor>[0], string]>([
    ["a name, trimmed", { user: "  Ann Lee " }, "Ann Lee"],
    ["an empty name", { user: " " }, "Unknown user"],
    ["a bare record id", { user: "65a1b2c3d4e5f60718293a4b" }, "Unknown user"],
    ["no name at all", {}, "Unknown user"],
    ["an AI employee", { user: "Scout", actor_kind: "ai" }, "Scout (AI employee)"],
  ])("%s", (_name, entry, shown) => {
    expect(activityActor(entry, en())).toBe(shown);
  });

  it("falls back to the action code with spaces when there are no details", () => {
    expect(activityText({ action: "note_added" }, en())).toBe("note added");
    expect(activityText({ action: "x", details: 'Task "A" created' }, bg())).toBe('Задача "A" е създадена');
    expect(textOrFallback(42, "none")).toBe("none");
  });
});

describe("quotedRuns", () => {
  it.each<[string, string, Array<[string, boolean]>]>([
    ["no quotes", "Project archived", [["Project archived", false]]],
    ["a title in the middle", 'Task "A" created', [["Task ", false], ["A", true], [" created", false]]],
    ["markup as plain text", '"<b>x</b>" and "y"', [["<b>x</b>", true], [" and ", false], ["y", true]]],
    ["an unpaired quote", 'say "hi', [['say "hi', false]]],
  ])("%s", (_name, text, runs) => {
    expect(quotedRuns(text).map((r) => [r.text, r.quoted])).toEqual(runs);
  });
});
