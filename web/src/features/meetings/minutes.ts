// The minutes of an ended meeting: the draft opened for writing or
// correcting them, and what a save sends.
import { MEETING_MINUTES_LIMITS } from "../../domains/schedule/meeting-keys";

export type ActionItem = { text: string; assignee_employee_id: string | null; task_id?: string | null; project_id?: string | null; [key: string]: unknown };
export type MeetingMinutes = { summary?: string; decisions?: string[]; action_items?: ActionItem[]; written_at?: string };
export type MinutesDraft = { summary: string; decisions: string[]; action_items: ActionItem[] };
export type MeetingPerson = { id: string; name: string; kind?: string };

export function minutesDraft(minutes: MeetingMinutes | null | undefined): MinutesDraft {
  const decisions = minutes?.decisions?.length ? [...minutes.decisions] : [""];
  return { summary: minutes?.summary ?? "", decisions, action_items: (minutes?.action_items ?? []).map((item) => ({ ...item })) };
}

export function minutesPayload(draft: MinutesDraft): MinutesDraft {
  return {
    summary: draft.summary.trim(),
    decisions: draft.decisions.map((d) => d.trim()).filter(Boolean),
    action_items: draft.action_items
      .map((item) => ({ ...item, text: item.text.trim(), assignee_employee_id: item.assignee_employee_id || null }))
      .filter((item) => item.text),
  };
}

export const canAddDecision = (draft: MinutesDraft) => draft.decisions.length < MEETING_MINUTES_LIMITS.decisions;
export const canAddActionItem = (draft: MinutesDraft) => draft.action_items.length < MEETING_MINUTES_LIMITS.actionItems;

// Observers are offered only when the item already falls to them.
export function assigneeChoices(people: readonly MeetingPerson[], observerIds: ReadonlySet<string>, current: string | null): Array<{ id: string; label: string }> {
  return people
    .filter((p) => !observerIds.has(p.id) || p.id === current)
    .map((p) => ({ id: p.id, label: p.kind === "ai" ? `${p.name} (AI)` : p.name }));
}

export function actionItemHref(item: Pick<ActionItem, "task_id" | "project_id">): string | undefined {
  if (!item.task_id) return undefined;
  return item.project_id ? `/projects/${item.project_id}` : "/tasks";
}
