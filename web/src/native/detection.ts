// Where a project's work happens: the websites, programs and window-title
// words it declares, as one parse rule for every place that edits them, and
// the keyword matching the task dialog uses to say which keywords its title
// already covers. Also the pieces of the declaration check the detection
// panels show. Pure.
import type { DeclarationCheckRow, DeclarationField, DeclaredInput, SeenPlace } from "./attribution-places";

export type { DeclarationCheckRow, DeclarationField, DeclaredInput, SeenPlace } from "./attribution-places";

export const DECLARED_ENTRY_MAX_LENGTH = 200;
export const DECLARED_LIST_MAX_ENTRIES = 50;
export const TASK_KEYWORDS_MAX_ENTRIES = 20;
const KEYWORD_TOKEN_MIN_CHARS = 4;

function parseList(raw: string, limit: number): string[] {
  const entries: string[] = [];
  const seen = new Set<string>();
  for (const piece of raw.split(/[\n,]/)) {
    const entry = piece.trim().toLowerCase().slice(0, DECLARED_ENTRY_MAX_LENGTH);
    if (entry === "" || seen.has(entry)) continue;
    seen.add(entry);
    entries.push(entry);
    if (entries.length === limit) break;
  }
  return entries;
}

export function parseDeclaredList(raw: string | null | undefined): string[] {
  return parseList(raw ?? "", DECLARED_LIST_MAX_ENTRIES);
}

export function parseTaskKeywords(raw: string | null | undefined): string[] {
  return parseList(raw ?? "", TASK_KEYWORDS_MAX_ENTRIES);
}

// Words of a text as attribution compares them: lower-cased, split at
// anything that is not a letter or a number, and a run of ASCII digits kept
// apart from the letters around it ("release2024" is "release" and "2024").
export function keywordTokens(text: string): string[] {
  return text
    .toLowerCase()
    .split(/[^\p{L}\p{N}]+/u)
    .filter((piece) => piece !== "")
    .flatMap((piece) => piece.match(/[0-9]+|[^0-9]+/g) ?? []);
}

const codePoints = (token: string) => [...token].length;

// The keywords whose every word of four or more characters is a word of the
// text; words shorter than that are dropped by attribution, so a keyword
// made only of them always counts as covered.
export function keywordsCoveredByText(keywords: readonly string[], text: string): string[] {
  const words = new Set(keywordTokens(text));
  return keywords.filter((keyword) =>
    keywordTokens(keyword)
      .filter((token) => codePoints(token) >= KEYWORD_TOKEN_MIN_CHARS)
      .every((token) => words.has(token)),
  );
}

// The project being created has no id yet; it is checked under one that no
// real project has.
export const NEW_PROJECT_CHECK_ID = "__wizard_draft__";

type Declaring = { id?: unknown; _id?: unknown; name?: unknown; attribution?: { domains?: unknown; apps?: unknown; keywords?: unknown } | null };

const recordId = (value: unknown) => (typeof value === "string" ? value : typeof value === "number" ? String(value) : "");
const textList = (value: unknown) => (Array.isArray(value) ? value.filter((v): v is string => typeof v === "string") : []);

// Every project that declares anything, as the check takes them.
export function declaredInputsOf(projects: readonly Declaring[]): DeclaredInput[] {
  return projects.flatMap((project) => {
    const domains = textList(project.attribution?.domains);
    const apps = textList(project.attribution?.apps);
    const keywords = textList(project.attribution?.keywords);
    if (domains.length + apps.length + keywords.length === 0) return [];
    const id = recordId(project.id) || recordId(project._id);
    return [{ project_id: id, project_name: typeof project.name === "string" ? project.name : "", domains, apps, keywords }];
  });
}

export type CheckResults = ReadonlyMap<string, DeclarationCheckRow>;

export const checkKey = (field: DeclarationField, value: string) => `${field}\u0000${value}`;

// The rows of one project that need saying; a later row of the same field
// and value replaces an earlier one.
export function checkResultsFor(rows: readonly DeclarationCheckRow[], projectId: string): CheckResults {
  const results = new Map<string, DeclarationCheckRow>();
  for (const row of rows) {
    if (row.project_id !== projectId || row.status === "ok") continue;
    results.set(checkKey(row.field, row.value), row);
  }
  return results;
}

export function fieldIssues(results: CheckResults, field: DeclarationField, entries: readonly string[]): DeclarationCheckRow[] {
  return entries.flatMap((entry) => {
    const row = results.get(checkKey(field, entry));
    return row ? [row] : [];
  });
}

export const SUGGESTIONS_SHOWN = 8;

// Seen places not yet declared, in the native side's order.
export function placeSuggestions(seen: readonly SeenPlace[], entries: readonly string[]): SeenPlace[] {
  const declared = new Set(entries);
  return seen.filter((place) => !declared.has(place.value.toLowerCase())).slice(0, SUGGESTIONS_SHOWN);
}

export function withSuggestion(raw: string, value: string): string {
  if (raw.trim() === "") return value;
  return `${raw.replace(/,\s*$/, "")}, ${value}`;
}

type Message = { key: string; defaultValue: string; values?: Record<string, string> };

const CODE_MESSAGES: Readonly<Record<string, Omit<Message, "values"> & { detailAs?: string }>> = {
  loopback: { key: "projects:detectionInertLoopback", defaultValue: "a local address cannot say which project it is, so it is never used" },
  not_a_host: { key: "projects:detectionInertNotAHost", defaultValue: "enter the site name on its own, without https:// or a path" },
  bare_domain: {
    key: "projects:detectionInertBareDomain",
    defaultValue: "matches only this exact address — the browser reported {{host}}, so declare that instead",
    detailAs: "host",
  },
  browser: { key: "projects:detectionInertBrowser", defaultValue: "a browser holds the work of every project, so it is never used to name one" },
  ambiguous: {
    key: "projects:detectionInertAmbiguous",
    defaultValue: "also declared on {{project}} — while two projects claim it, it is ignored for both",
    detailAs: "project",
  },
  short_app: { key: "projects:detectionHintShortApp", defaultValue: "under five letters, so it has to match the program name exactly" },
  keyword_short: { key: "projects:detectionInertKeywordShort", defaultValue: "words shorter than four letters are dropped" },
  unseen: { key: "projects:detectionHintUnseen", defaultValue: "not seen on this computer yet — fine if your team uses it elsewhere" },
};

// The text of a finding: its own message, or the native side's words for a
// finding this front end has no text for.
export function checkRowMessage(row: Pick<DeclarationCheckRow, "code" | "detail">): Message | { text: string } {
  const known = Object.hasOwn(CODE_MESSAGES, row.code) ? CODE_MESSAGES[row.code] : undefined;
  if (!known) return { text: row.detail };
  const { detailAs, ...message } = known;
  return detailAs ? { ...message, values: { [detailAs]: row.detail } } : message;
}
