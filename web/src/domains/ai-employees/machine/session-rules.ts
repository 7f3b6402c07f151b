// What the machine tab's status strip says about an AI employee right now:
// its status and tone, whether it is in a working session, the actions of
// that session, and their sentences. Pure; "now" is always passed in.
import type { AiActivityEntry, AiEmployee } from "../../../api/records/ai-employees";
import type { Presence } from "../../../ui/status/status-styles";

export type TextRef = { key: string; values?: Record<string, string | number> };
export type SessionStatus = { textKey: string; tone: Presence };

const NOT_WORKING: ReadonlySet<string> = new Set(["idle", "break", "off_work", "offline"]);

export function isWorking(activityStatus: string | null | undefined): boolean {
  return !activityStatus || !NOT_WORKING.has(activityStatus);
}

export function isInSession(employee: AiEmployee): boolean {
  return Boolean(employee.ai?.session_reason) && employee.ai?.state !== "paused";
}

// The session start is known only while in session.
export function sessionStartOf(employee: AiEmployee): string | null {
  const at = employee.ai?.last_session_at;
  return isInSession(employee) && typeof at === "string" && at !== "" ? at : null;
}

const MAINTENANCE: Readonly<Record<string, SessionStatus>> = {
  provisioning: { textKey: "common:aiStateProvisioning", tone: "online" },
  suspended: { textKey: "common:aiStateSuspended", tone: "offline" },
  error: { textKey: "common:aiStateError", tone: "break" },
};

type Interval = { start?: unknown; end?: unknown };

function insideShift(intervals: unknown, now: number): boolean {
  if (!Array.isArray(intervals)) return false;
  return intervals.some((interval: Interval) => {
    const start = typeof interval?.start === "string" ? Date.parse(interval.start) : NaN;
    const end = typeof interval?.end === "string" ? Date.parse(interval.end) : NaN;
    return start <= now && now < end;
  });
}

export function aiSessionStatus(employee: AiEmployee, now: number): SessionStatus {
  const ai = employee.ai ?? {};
  const activity = employee.activity_status;
  const working = isWorking(activity);
  if (ai.state === "paused") return { textKey: "team:aiStripPaused", tone: "offline" };
  if (ai.session_reason === "incident") return { textKey: "team:aiSessionReason_incident", tone: working ? "productive" : "idle" };
  if (ai.session_reason) return working ? { textKey: "team:aiStripWorking", tone: "productive" } : { textKey: "team:aiStripWaiting", tone: "idle" };
  const maintenance = typeof ai.state === "string" && Object.hasOwn(MAINTENANCE, ai.state) ? MAINTENANCE[ai.state] : undefined;
  if (maintenance) return maintenance;
  if (ai.idle_reason === "cap_reached") return { textKey: "team:aiStripCapReached", tone: "offline" };
  if (activity === "idle") return { textKey: "common:activityIdle", tone: "idle" };
  if (activity === "break") return { textKey: "common:activityBreak", tone: "break" };
  if (activity === "ready") return { textKey: "common:aiStateReady", tone: "online" };
  if (insideShift(employee.shift_intervals, now)) return { textKey: "common:activityIdle", tone: "idle" };
  return { textKey: "common:aiStateReady", tone: "online" };
}

export type SessionActivity = { rows: AiActivityEntry[]; current: AiActivityEntry | null; since: string | null };

export function currentSessionActivity(rows: readonly AiActivityEntry[], sessionStart: string | null): SessionActivity {
  const start = sessionStart ? Date.parse(sessionStart) : NaN;
  if (Number.isNaN(start)) return { rows: [], current: null, since: null };
  const session = rows.filter((row) => typeof row.at === "string" && Date.parse(row.at) >= start);
  const current = session.find((row) => Boolean(row.task_id)) ?? null;
  if (!current) return { rows: session, current: null, since: null };
  const sameTask = session.filter((row) => row.task_id === current.task_id);
  return { rows: session, current, since: sameTask[sameTask.length - 1]?.at ?? null };
}

export function activityTarget(row: AiActivityEntry): string {
  if (row.task_title) return row.task_title;
  if (row.task_id) return `#${row.task_id.slice(-6)}`;
  return row.target ?? "";
}

export function activityActionText(row: AiActivityEntry): TextRef {
  const title = activityTarget(row);
  switch (row.tool) {
    case "set_task_status":
      return { key: "team:aiStripVerbStatus", values: { title, status: row.status_name || "—" } };
    case "update_task":
      return { key: "team:aiStripVerbEdit", values: { title } };
    case "add_task_note":
      return { key: "team:aiStripVerbNote", values: { title } };
    default:
      return { key: "team:aiStripVerbOther", values: { title, tool: row.tool ?? "" } };
  }
}

// The request returns at most this many rows, so reaching it means "or more".
export const SESSION_ACTIVITY_LIMIT = 50;

export function activityCountText(count: number): TextRef {
  const shown = count >= SESSION_ACTIVITY_LIMIT ? `${count}+` : String(count);
  return { key: "team:aiStripUpdates", values: { count, shown } };
}

// Session time in hours, never below zero.
export function sessionHours(sessionStart: string | null, now: number): number | null {
  if (!sessionStart) return null;
  const start = Date.parse(sessionStart);
  if (Number.isNaN(start)) return null;
  return Math.max(0, now - start) / 3_600_000;
}
