// Turning the service's records into the work context that the native monitor
// classifies and attributes against, cut to the sizes it works with: 50
// projects (declaring ones kept first), 200 tasks, 200 subtasks, 3 incidents,
// and bounded lists and texts. Pure functions.

export type Row = Record<string, unknown>;

export type ProjectCtx = {
  id: string;
  name: string;
  client_name: string | null;
  code: string | null;
  start_date: string | null;
  end_date: string | null;
  attribution: { domains: string[]; keywords: string[]; apps: string[] } | null;
};

export type TaskCtx = {
  id: string;
  title: string;
  project_id: string | null;
  kind: "task" | "subtask";
  in_progress: boolean;
  due_date: string | null;
  start_date: string | null;
  parent_task_id: string | null;
  description: string | null;
  milestone_name: string | null;
  attribution_keywords: string[] | null;
};

export type PickerEntry = {
  id: string;
  title: string;
  projectId: string;
  projectName: string;
  entityType: "task" | "subtask";
  parentTitle: string;
};

export const PROJECT_CAP = 50;
export const TASK_CAP = 200;
export const SUBTASK_CAP = 200;

const idOf = (r: Row | undefined): string | null => {
  const v = r?.id ?? r?._id;
  return v === undefined || v === null || v === "" ? null : String(v);
};

const textOrNull = (v: unknown): string | null => (typeof v === "string" && v !== "" ? v : typeof v === "number" ? String(v) : null);

export function clipText(v: unknown, max: number): string | null {
  if (v === undefined || v === null) return null;
  const s = String(v);
  if (s === "") return null;
  if (s.length <= max) return s;
  let cut = s.slice(0, max);
  const last = cut.charCodeAt(cut.length - 1);
  if (last >= 0xd800 && last <= 0xdbff) cut = cut.slice(0, -1);
  return cut;
}

export const clipText500 = (v: unknown) => clipText(v, 500);

function textList(v: unknown, maxItems: number, clip: (s: unknown) => string | null): string[] {
  if (!Array.isArray(v)) return [];
  const out: string[] = [];
  for (const item of v) {
    const s = clip(item);
    if (s) out.push(s);
    if (out.length >= maxItems) break;
  }
  return out;
}

const clip200 = (s: unknown) => clipText(s, 200);

export function buildProject(p: Row): ProjectCtx | null {
  const id = idOf(p);
  const name = textOrNull(p.name);
  if (!id || !name) return null;
  const a = p.attribution as Row | null | undefined;
  return {
    id,
    name,
    client_name: textOrNull(p.client_name),
    code: textOrNull(p.code),
    start_date: textOrNull(p.start_date),
    end_date: textOrNull(p.end_date),
    attribution:
      a && typeof a === "object"
        ? { domains: textList(a.domains, 50, clip200), keywords: textList(a.keywords, 50, clip200), apps: textList(a.apps, 50, clip200) }
        : null,
  };
}

// Keeps at most `cap` items, the declaring ones first, in the list's order.
export function capDeclaringFirst<T>(items: T[], cap: number, declares: (item: T) => boolean): { kept: T[]; declaringDropped: number } {
  if (items.length <= cap) return { kept: items, declaringDropped: 0 };
  const keep = new Set<number>();
  items.forEach((item, i) => {
    if (keep.size < cap && declares(item)) keep.add(i);
  });
  for (let i = 0; i < items.length && keep.size < cap; i++) keep.add(i);
  const kept = items.filter((_, i) => keep.has(i));
  const declaringDropped = items.filter((item, i) => !keep.has(i) && declares(item)).length;
  return { kept, declaringDropped };
}

export const projectDeclares = (p: ProjectCtx) =>
  !!p.attribution && (p.attribution.domains.length > 0 || p.attribution.apps.length > 0 || p.attribution.keywords.length > 0);

const CLOSED = /completed|cancelled|done/i;

export function isOpen(t: Row): boolean {
  return !CLOSED.test(String(t.status_name ?? ""));
}

export function byDueDate(a: Row, b: Row): number {
  const da = typeof a.due_date === "string" && a.due_date ? a.due_date : "9999";
  const db = typeof b.due_date === "string" && b.due_date ? b.due_date : "9999";
  return da < db ? -1 : da > db ? 1 : 0;
}

function keywords(v: unknown): string[] | null {
  const list = textList(v, 20, (s) => clipText500(clip200(s)));
  return list.length > 0 ? list : null;
}

export function buildTask(t: Row, milestones: Map<string, string>): TaskCtx | null {
  const id = idOf(t);
  const title = textOrNull(t.title);
  if (!id || !title) return null;
  const milestone = t.milestone_id !== undefined && t.milestone_id !== null ? milestones.get(String(t.milestone_id)) : undefined;
  return {
    id,
    title,
    project_id: textOrNull(t.project_id),
    kind: "task",
    in_progress: /progress/i.test(String(t.status_name ?? "")),
    due_date: textOrNull(t.due_date),
    start_date: textOrNull(t.start_date),
    parent_task_id: null,
    description: clipText500(t.description),
    milestone_name: clipText500(milestone),
    attribution_keywords: keywords(t.attribution_keywords),
  };
}

export function buildSubtask(s: Row, parent: Row, milestones: Map<string, string>): TaskCtx | null {
  const base = buildTask({ ...s, milestone_id: parent.milestone_id, attribution_keywords: null }, milestones);
  if (!base) return null;
  return { ...base, kind: "subtask", project_id: textOrNull(parent.project_id), parent_task_id: idOf(parent) };
}

export function buildRules(rules: Row[]): Array<{ pattern: string; match_type: string; label: string }> {
  return rules
    .filter(
      (r) =>
        ["app", "title", "domain"].includes(String(r.match_type)) &&
        (r.label === "productive" || r.label === "idle") &&
        typeof r.pattern === "string",
    )
    .map((r) => ({ pattern: r.pattern as string, match_type: r.match_type as string, label: r.label as string }));
}

export function buildSignals(signals: Row[]) {
  return signals
    .filter(
      (s) =>
        typeof s.signal_value === "string" &&
        s.signal_value.trim() !== "" &&
        typeof s.entity_id === "string" &&
        ["domain", "app", "title_token"].includes(String(s.signal_type)),
    )
    .map((s) => ({
      signal_type: s.signal_type as string,
      signal_value: clip200(s.signal_value)!,
      entity_id: s.entity_id as string,
      project_id: typeof s.project_id === "string" ? s.project_id : null,
      confirmations: typeof s.confirmations === "number" ? s.confirmations : 0,
    }));
}

export const SENIORITY_KEYS: Record<string, string> = {
  "1": "seniority.ceo",
  ceo: "seniority.ceo",
  "2": "seniority.executive",
  cLevelExecutive: "seniority.executive",
  "3": "seniority.manager",
  mLevelExecutive: "seniority.manager",
  "4": "seniority.teamLeader",
  teamLeader: "seniority.teamLeader",
  "5": "seniority.teamMember",
  teamMember: "seniority.teamMember",
};

export function thresholdSecs(minutes: unknown): number | undefined {
  return typeof minutes === "number" && Number.isFinite(minutes) && minutes > 0 ? Math.round(minutes * 60) : undefined;
}
