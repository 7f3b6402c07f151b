// `GoalView`: the one shape every goals screen reads. A service goal arrives
// with camel- or snake-case statuses, `_id` or `id`, numbers as text or
// missing, and the owner's team and department sometimes only on the owner;
// this turns it into a record whose every field is present and typed.
import { idText } from "../../api/records/identity";
import { listOf } from "../../api/records/list-reply";
import type { Goal, GoalAwardSnapshot } from "../../api/records/people";
import { numericOr } from "../../lib/finite-number";

export type GoalType = "company" | "department" | "team" | "individual";
export type GoalStatus = "not_started" | "in_progress" | "at_risk" | "overdue" | "completed" | "failed" | "cancelled";
export type GoalCompletionStatus = "successful" | "failed" | "partial";

export type GoalMilestone = {
  id: string;
  goal_id: string;
  title: string;
  description: string;
  target_date: string;
  completed_date: string | null;
  is_completed: boolean;
  order: number;
  created_at: string;
  updated_at: string;
};

export type GoalView = {
  id: string;
  tenant_id: string;
  title: string;
  description: string;
  type: GoalType;
  status: GoalStatus;
  completion_status?: GoalCompletionStatus;
  priority: string;
  owner_id: string;
  owner_name: string;
  owner_avatar_url: string;
  department_id: string | null;
  department_name: string;
  team_id: string | null;
  team_name: string;
  measurement_type: string;
  target_value: number;
  current_value: number;
  start_value: number;
  unit: string;
  progress_percentage: number;
  start_date: string;
  due_date: string;
  completed_at: string | null;
  parent_goal_id: string | null;
  parent_goal_title: string;
  child_goal_count: number;
  milestones: GoalMilestone[];
  aligned_project_ids: string[];
  aligned_kpi_ids: string[];
  tags: string[];
  visibility: string;
  created_by: string;
  created_at: string;
  updated_at: string;
  progress_history: unknown[];
  difficulty: string;
  reward_amount: number;
  tracking_type: string;
  award_snapshot?: GoalAwardSnapshot;
};

type Named = { name?: unknown };
type PersonLookup = Named & { team_id?: unknown; department_id?: unknown };

// Names by id, built once per list load.
export type GoalLookups = {
  employees: ReadonlyMap<string, { name: string; teamId: string; departmentId: string }>;
  teams: ReadonlyMap<string, string>;
  departments: ReadonlyMap<string, string>;
  // The signed-in employee: their own goals are named even while the
  // employee list has not arrived.
  self?: { id: string; name: string };
};

const GOAL_TYPES: readonly GoalType[] = ["company", "department", "team", "individual"];
const COMPLETION_STATUSES: readonly GoalCompletionStatus[] = ["successful", "failed", "partial"];

const STATUS_OF: Record<string, GoalStatus> = {
  notStarted: "not_started",
  not_started: "not_started",
  inProgress: "in_progress",
  in_progress: "in_progress",
  atRisk: "at_risk",
  at_risk: "at_risk",
  completed: "completed",
  cancelled: "cancelled",
  overdue: "overdue",
  failed: "failed",
};

export function goalStatusOf(raw: unknown): GoalStatus {
  return typeof raw === "string" && Object.hasOwn(STATUS_OF, raw) ? (STATUS_OF[raw] as GoalStatus) : "not_started";
}

const text = (value: unknown, fallback = ""): string => (typeof value === "string" ? value : typeof value === "number" ? String(value) : fallback);
const texts = (value: unknown): string[] => (Array.isArray(value) ? value.map((v) => idText(v) || text(v)).filter((v) => v !== "") : []);
const orNull = (value: string): string | null => (value === "" ? null : value);

function recordId(record: { _id?: unknown; id?: unknown }): string {
  return idText(record._id) || idText(record.id);
}

export function buildGoalLookups(employees: unknown, teams: unknown, departments: unknown, self?: { id: string; name: string }): GoalLookups {
  const people = new Map<string, { name: string; teamId: string; departmentId: string }>();
  for (const e of listOf<PersonLookup & { _id?: unknown; id?: unknown }>(employees)) {
    people.set(recordId(e), { name: text(e.name), teamId: idText(e.team_id), departmentId: idText(e.department_id) });
  }
  const names = (list: unknown) => new Map(listOf<Named & { _id?: unknown; id?: unknown }>(list).map((r) => [recordId(r), text(r.name)]));
  return { employees: people, teams: names(teams), departments: names(departments), ...(self ? { self } : {}) };
}

function milestoneOf(raw: unknown, index: number, goalId: string): GoalMilestone {
  const m = (raw && typeof raw === "object" ? raw : {}) as Record<string, unknown>;
  const done = typeof m.is_completed === "boolean" ? m.is_completed : m.completed === true;
  const completed = text(m.completed_date);
  return {
    id: recordId(m) || `ms-${index}`,
    goal_id: goalId,
    title: text(m.title),
    description: text(m.description),
    target_date: text(m.target_date),
    completed_date: completed === "" ? null : completed,
    is_completed: done === true,
    order: typeof m.order === "number" ? m.order : index,
    created_at: text(m.created_at),
    updated_at: text(m.updated_at),
  };
}

function ownerNameOf(ownerId: string, lookups: GoalLookups): string {
  const known = lookups.employees.get(ownerId);
  if (known) return known.name;
  if (lookups.self && ownerId !== "" && lookups.self.id === ownerId) return lookups.self.name;
  return "";
}

export function toGoalView(raw: Goal, lookups: GoalLookups): GoalView {
  const id = recordId(raw);
  const ownerId = idText(raw.user_id) || idText(raw.owner_id);
  const owner = lookups.employees.get(ownerId);
  const departmentId = orNull(idText(raw.department_id) || (owner?.departmentId ?? ""));
  const teamId = orNull(idText(raw.team_id) || (owner?.teamId ?? ""));
  const target = numericOr(raw.target_value);
  const current = numericOr(raw.current_value);
  const completion = raw.completion_status as GoalCompletionStatus | undefined;
  const snapshot = raw.award_snapshot && typeof raw.award_snapshot === "object" ? raw.award_snapshot : undefined;
  return {
    id,
    tenant_id: text(raw.tenant_id),
    title: text(raw.title),
    description: text(raw.description),
    type: GOAL_TYPES.includes(raw.type as GoalType) ? (raw.type as GoalType) : "individual",
    status: goalStatusOf(raw.status ?? "notStarted"),
    ...(completion && COMPLETION_STATUSES.includes(completion) ? { completion_status: completion } : {}),
    priority: text(raw.priority, "medium") || "medium",
    owner_id: ownerId,
    owner_name: ownerNameOf(ownerId, lookups),
    owner_avatar_url: "",
    department_id: departmentId,
    department_name: departmentId ? (lookups.departments.get(departmentId) ?? "") : "",
    team_id: teamId,
    team_name: teamId ? (lookups.teams.get(teamId) ?? "") : "",
    measurement_type: text(raw.measurement_type, "number") || "number",
    target_value: target,
    current_value: current,
    start_value: numericOr(raw.start_value),
    unit: text(raw.unit),
    progress_percentage: target > 0 ? Math.min(100, Math.round((current / target) * 100)) : 0,
    start_date: text(raw.start_date),
    due_date: text(raw.due_date),
    completed_at: text(raw.completed_date) || text(raw.completed_at) || null,
    parent_goal_id: orNull(idText(raw.parent_goal_id)),
    parent_goal_title: text(raw.parent_goal_title),
    child_goal_count: numericOr(raw.child_goal_count),
    milestones: Array.isArray(raw.milestones) ? raw.milestones.map((m, i) => milestoneOf(m, i, id)) : [],
    aligned_project_ids: texts(raw.aligned_project_ids),
    aligned_kpi_ids: texts(raw.aligned_kpi_ids),
    tags: texts(raw.tags),
    visibility: text(raw.visibility, "public") || "public",
    created_by: text(raw.created_by) || text(raw.created_by_name),
    created_at: text(raw.created_at),
    updated_at: text(raw.updated_at),
    progress_history: Array.isArray(raw.progress_history) ? raw.progress_history : [],
    difficulty: text(raw.difficulty, "medium") || "medium",
    reward_amount: numericOr(raw.reward_amount),
    tracking_type: text(raw.tracking_type, "manual") || "manual",
    ...(snapshot ? { award_snapshot: snapshot } : {}),
  };
}

export function toGoalViews(answer: unknown, lookups: GoalLookups): GoalView[] {
  return listOf<Goal>(answer).map((g) => toGoalView(g, lookups));
}
