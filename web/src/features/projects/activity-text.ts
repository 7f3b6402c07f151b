// The words of a project's activity log in the user's language. The service
// writes each entry as an English sentence ("Task "Login form" created",
// "Status changed to In Progress"); `localizeActivityText` swaps the known
// phrases and the quoted status names for translated ones and leaves titles,
// names and numbers as the service wrote them. Titles are user text: they
// are never read as a translation key, a replacement pattern or markup.
// Pure apart from the translation function it is handed.
import type { TFunction } from "i18next";

// A 24-character hexadecimal record id stands where the service had no name.
const RECORD_ID = /^[0-9a-f]{24}$/i;

export function textOrFallback(text: unknown, fallback: string): string {
  if (typeof text !== "string") return fallback;
  const trimmed = text.trim();
  return trimmed === "" || RECORD_ID.test(trimmed) ? fallback : trimmed;
}

export type ActivityEntry = {
  timestamp?: string;
  user?: string;
  action?: string;
  details?: string;
  actor_kind?: string;
};

export function activityEntriesOf(log: unknown): ActivityEntry[] {
  if (!Array.isArray(log)) return [];
  return log.filter((entry): entry is ActivityEntry => entry !== null && typeof entry === "object");
}

// Who did it: the name, "Unknown user" for a missing one, and a mark for an
// AI employee.
export function activityActor(entry: ActivityEntry, t: TFunction): string {
  const name = textOrFallback(entry.user, t("projects:unknownActor", { defaultValue: "Unknown user" }));
  return entry.actor_kind === "ai" ? `${name} ${t("projects:aiActorSuffix", { defaultValue: "(AI employee)" })}` : name;
}

// What happened, as stored: the sentence, else the action code as words.
export function activitySourceText(entry: ActivityEntry): string {
  if (typeof entry.details === "string" && entry.details !== "") return entry.details;
  return typeof entry.action === "string" ? entry.action.replace(/_/g, " ") : "";
}

export function activityText(entry: ActivityEntry, t: TFunction): string {
  return localizeActivityText(activitySourceText(entry), t);
}

type LabelGroup = "status" | "taskStatus";

// A status label read from the group's whole table, never through a key
// path built from the name: a name may hold "." or ":", which a key path
// would read as nesting or a namespace.
function statusLabel(t: TFunction, group: LabelGroup, name: string): string | undefined {
  const table: unknown = t(group, { ns: "systemLabels", returnObjects: true, nsSeparator: false, defaultValue: {} });
  if (!table || typeof table !== "object" || !Object.hasOwn(table, name)) return undefined;
  const label = (table as Record<string, unknown>)[name];
  return typeof label === "string" && label !== "" ? label : undefined;
}

const WORD = "[\\p{L}\\p{N}_]";
const escapeRegExp = (text: string) => text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");

// A phrase as a whole-word pattern: no letter, digit or underscore may touch
// an end that is itself one.
function wholeWords(phrase: string, flags = "gu"): RegExp {
  const start = new RegExp(`^${WORD}`, "u").test(phrase) ? `(?<!${WORD})` : "";
  const end = new RegExp(`${WORD}$`, "u").test(phrase) ? `(?!${WORD})` : "";
  return new RegExp(`${start}${escapeRegExp(phrase)}${end}`, flags);
}

const ENTITY_PHRASES: ReadonlyArray<[entity: string, verb: string, key: string, english: string]> = [
  ["Task", "created", "taskCreatedPhrase", "Task {{title}} created"],
  ["Task", "deleted", "taskDeletedPhrase", "Task {{title}} deleted"],
  ["Task", "completed", "taskCompletedPhrase", "Task {{title}} completed"],
  ["Subtask", "created", "subtaskCreatedPhrase", "Subtask {{title}} created"],
  ["Subtask", "deleted", "subtaskDeletedPhrase", "Subtask {{title}} deleted"],
  ["Subtask", "completed", "subtaskCompletedPhrase", "Subtask {{title}} completed"],
  ["Milestone", "created", "milestoneCreatedPhrase", "Milestone {{title}} created"],
  ["Milestone", "deleted", "milestoneDeletedPhrase", "Milestone {{title}} deleted"],
  ["Milestone", "completed", "milestoneCompletedPhrase", "Milestone {{title}} completed"],
  ["Project", "created", "projectCreatedPhrase", "Project {{title}} created"],
  ["Project", "deleted", "projectDeletedPhrase", "Project {{title}} deleted"],
];

// Longer phrases stand before the shorter ones they contain.
const FIXED_PHRASES: ReadonlyArray<[phrase: string, key: string, english: string]> = [
  ["added to project as", "addedToProjectAs", "added to project as"],
  ["added to project", "addedToProject", "added to project"],
  ["removed from project", "removedFromProject", "removed from project"],
  ["Transitioned to production status:", "transitionedToProduction", "Transitioned to production status:"],
  ["Project marked as completed", "projectMarkedCompleted", "Project marked as completed"],
  ["Project manager changed", "projectManagerChanged", "Project manager changed"],
  ["Project archived", "projectArchived", "Project archived"],
  ["Project created", "projectCreatedBare", "Project created"],
  ["Proposal submitted", "proposalSubmittedActivity", "Proposal submitted"],
  ["Note added", "noteAddedActivity", "Note added"],
  ["Note deleted", "noteDeletedActivity", "Note deleted"],
];

const PARENTHESISED: ReadonlyArray<[phrase: string, key: string, english: string]> = [
  ["(client-visible)", "noteAudienceClientShort", "client-visible"],
  ["(internal)", "noteAudienceInternalShort", "internal"],
];

const LATER_PHRASES: ReadonlyArray<[phrase: string, key: string, english: string]> = [
  ["Budget updated", "budgetUpdatedActivity", "Budget updated"],
  ["Budget created", "budgetCreatedActivity", "Budget created"],
  ["reassigned to", "reassignedTo", "reassigned to"],
  ["reassigned", "reassignedVerb", "reassigned"],
  ["Milestone", "entityMilestoneWord", "Milestone"],
  ["Task", "entityTaskWord", "Task"],
  ["Subtask", "entitySubtaskWord", "Subtask"],
  ["Project", "entityProjectWord", "Project"],
  ["completed", "completedVerb", "completed"],
  ["created", "createdVerb", "created"],
  ["deleted", "deletedVerb", "deleted"],
];

const TASK_CONTEXT = wholeWords("Task", "u").source + '\\s+"|' + wholeWords("Subtask", "u").source + '\\s+"';
const QUOTED = /"([^"]+)"/g;
// Quoted runs are set aside behind private-use marks between the status
// look-up and the end, so that no phrase rule rewrites words of a title.
const HELD = /\uE000(\d+)\uE001/g;
const TITLE_MARK = "\uE002";

export function localizeActivityText(text: string | null | undefined, t: TFunction): string {
  if (!text) return text ?? "";
  const tr = (key: string, english: string) => t(`projects:${key}`, { defaultValue: english });
  const taskRelated = new RegExp(TASK_CONTEXT, "u").test(text);

  const held: string[] = [];
  let out = text.replace(QUOTED, (_match, name: string) => {
    const label = taskRelated
      ? (statusLabel(t, "taskStatus", name) ?? statusLabel(t, "status", name) ?? name)
      : (statusLabel(t, "status", name) ?? name);
    held.push(label);
    return `"\uE000${held.length - 1}\uE001"`;
  });

  for (const [entity, verb, key, english] of ENTITY_PHRASES) {
    const pattern = new RegExp(`(?<!${WORD})${entity}\\s+("[^"]*")\\s+${verb}(?!${WORD})`, "gu");
    out = out.replace(pattern, (_match, title: string) =>
      t(`projects:${key}`, { defaultValue: english, title: TITLE_MARK }).replace(TITLE_MARK, () => title),
    );
  }

  // Only the first change phrase; the rest of its line is a status name.
  out = out.replace(
    new RegExp(`(?<!${WORD})Status changed to ([^\\n]*)`, "u"),
    (_match, rest: string) => tr("statusChangedToCap", "Status changed to ") + (statusLabel(t, "status", rest) ?? rest),
  );

  out = out.replace(wholeWords("Status changed from "), () => tr("statusChangedFromCap", "Status changed from "));
  out = out.replace(wholeWords("status changed from"), () => tr("statusChangedFrom", "status changed from"));

  for (const [phrase, key, english] of FIXED_PHRASES) out = out.replace(wholeWords(phrase), () => tr(key, english));
  for (const [phrase, key, english] of PARENTHESISED) {
    out = out.replace(new RegExp(escapeRegExp(phrase), "g"), () => `(${tr(key, english)})`);
  }
  for (const [phrase, key, english] of LATER_PHRASES) out = out.replace(wholeWords(phrase), () => tr(key, english));
  out = out.replace(/" to "/g, () => `" ${tr("toWord", "to")} "`);

  return out.replace(HELD, (_match, index: string) => held[Number(index)] ?? "");
}

export type TextRun = { text: string; quoted: boolean };

// A text cut into plain runs and the runs it encloses in double quotes
// (without the quotes), for drawing the quoted ones in a heavier weight. An
// unpaired quote stays in the plain text.
export function quotedRuns(text: string): TextRun[] {
  const runs: TextRun[] = [];
  let last = 0;
  for (const match of text.matchAll(QUOTED)) {
    if (match.index > last) runs.push({ text: text.slice(last, match.index), quoted: false });
    runs.push({ text: match[1]!, quoted: true });
    last = match.index + match[0].length;
  }
  if (last < text.length) runs.push({ text: text.slice(last), quoted: false });
  return runs;
}
