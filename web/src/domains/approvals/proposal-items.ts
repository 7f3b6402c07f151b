// The items of work, plan and project proposals as the dialog reads them:
// only well-formed entries, plan items grouped by milestone, and what became
// of each item once decided. Pure.
import type { ApprovalRecord } from "./approval-record";

type Payload = Record<string, unknown> | null | undefined;

const isObject = (value: unknown): value is Record<string, unknown> =>
  typeof value === "object" && value !== null && !Array.isArray(value);

export type WorkItem = { task_id: string; task_title?: string; assignee_id?: unknown; assignee_name?: string; reason?: string };

export function workProposalItems(payload: Payload): WorkItem[] {
  const items = payload?.items;
  if (!Array.isArray(items)) return [];
  return items.filter((item): item is WorkItem => isObject(item) && typeof item.task_id === "string");
}

export type PlanSubtask = { title?: string; description?: string; assignee_id?: unknown; assignee_name?: string; due_date?: string };

export type PlanItem = {
  item_id: string;
  title?: string;
  description?: string;
  assignee_id?: unknown;
  assignee_name?: string;
  due_date?: string;
  suggested_estimate_hours?: number;
  milestone?: unknown;
  milestone_id?: unknown;
  milestone_title?: string;
  after?: unknown;
  subtasks?: unknown;
};

export function planProposalItems(payload: Payload): PlanItem[] {
  const items = payload?.items;
  if (!Array.isArray(items)) return [];
  return items.filter((item): item is PlanItem => isObject(item) && typeof item.item_id === "string");
}

export function planSubtasks(item: PlanItem): PlanSubtask[] {
  return Array.isArray(item.subtasks) ? item.subtasks.filter((s): s is PlanSubtask => isObject(s) && "title" in s) : [];
}

export type PlanMilestone = { title?: string; description?: string; start_date?: string; due_date?: string };

export type PlanGroup = { milestone: PlanMilestone | null; items: PlanItem[] };

// New milestones first, in their order; existing milestones as their first
// item names them; items without a milestone last. Empty groups dropped.
export function groupPlanItems(payload: Payload): PlanGroup[] {
  const milestones = Array.isArray(payload?.milestones) ? payload.milestones.filter(isObject) : [];
  const groups: PlanGroup[] = milestones.map((m) => ({ milestone: m as PlanMilestone, items: [] }));
  const existing = new Map<string, PlanGroup>();
  const loose: PlanGroup = { milestone: null, items: [] };
  for (const item of planProposalItems(payload)) {
    const index = item.milestone;
    if (typeof index === "number" && groups[index] && index < milestones.length) {
      groups[index].items.push(item);
      continue;
    }
    const milestoneId = item.milestone_id;
    if (milestoneId !== undefined && milestoneId !== null && milestoneId !== "") {
      const key = String(milestoneId);
      let group = existing.get(key);
      if (!group) {
        group = { milestone: { title: item.milestone_title ?? "", existing: true } as PlanMilestone, items: [] };
        existing.set(key, group);
        groups.push(group);
      }
      group.items.push(item);
      continue;
    }
    loose.items.push(item);
  }
  return [...groups, loose].filter((group) => group.items.length > 0);
}

export function isExistingMilestone(milestone: PlanMilestone | null): boolean {
  return Boolean((milestone as { existing?: boolean } | null)?.existing);
}

export type ItemOutcome =
  | { kind: "not-approved" }
  | { kind: "done" }
  | { kind: "skipped"; reason: string }
  | null;

function idsOf(list: unknown): string[] {
  return Array.isArray(list) ? list.map((v) => String(v)) : [];
}

// What happened to one item once the request is decided. `doneField` is
// `assigned` for work proposals and `created` for plans and projects.
export function itemOutcome(request: ApprovalRecord, id: string, doneField: "assigned" | "created"): ItemOutcome {
  if (request.status === "pending") return null;
  const approvedItems = request.approved_items;
  if (request.status !== "approved" || (Array.isArray(approvedItems) && !idsOf(approvedItems).includes(id))) {
    return { kind: "not-approved" };
  }
  const result = isObject(request.execution_result) ? request.execution_result : {};
  if (idsOf(result[doneField]).includes(id)) return { kind: "done" };
  const skipped = Array.isArray(result.skipped) ? result.skipped.filter(isObject) : [];
  const skip = skipped.find((s) => String(s.task_id ?? s.item_id ?? "") === id);
  if (skip) return { kind: "skipped", reason: typeof skip.reason === "string" ? skip.reason : "error" };
  return null;
}

const WORK_SKIP_KEYS: Readonly<Record<string, string>> = {
  already_assigned: "workProposalSkipAlreadyAssigned",
  closed: "workProposalSkipClosed",
  not_found: "workProposalSkipNotFound",
  off_team: "workProposalSkipOffTeam",
};

export function skipReasonKey(panel: "work" | "plan", reason: string): string {
  if (reason === "off_team") return "workProposalSkipOffTeam";
  if (panel === "work") return WORK_SKIP_KEYS[reason] ?? "workProposalSkipError";
  return "planProposalSkipError";
}

// The work help text names the AI itself when every task goes to it.
export function proposesItself(items: readonly WorkItem[], requesterId: unknown): boolean {
  return items.length > 0 && items.every((item) => String(item.assignee_id ?? "") === String(requesterId ?? ""));
}
