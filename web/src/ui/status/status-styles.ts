// Colours and labels of statuses, presence, AI employee states, priorities
// and time-entry sources: the tables behind the chips. Pure; label keys are
// in the common namespace.
import { COLOR_PALETTE_BY_ID } from "../../lib/palette";

const palette = (id: keyof typeof COLOR_PALETTE_BY_ID): string => COLOR_PALETTE_BY_ID[id].hex;

const STATUS_GROUPS: ReadonlyArray<readonly [string, readonly string[]]> = [
  [palette("sage"), ["active", "online", "approved", "in-progress", "in progress"]],
  [palette("dusty"), ["open", "planning"]],
  [palette("amber"), ["pending", "waiting", "on_hold", "onhold", "paused"]],
  [palette("teal"), ["reimbursed", "paid", "settled"]],
  [palette("terracotta"), ["rejected", "failed", "error", "overdue"]],
  [palette("slate"), ["completed", "done", "archived", "inactive", "offline", "disabled", "draft", "cancelled"]],
];

// Lower-cased status text to its chip colour.
export const STATUS_COLORS: Readonly<Record<string, string>> = Object.fromEntries(
  STATUS_GROUPS.flatMap(([hex, statuses]) => statuses.map((s) => [s, hex])),
);

export function statusColorOf(status: string | null | undefined, color?: string | null): string {
  if (color) return color;
  const known = STATUS_COLORS[(status ?? "").trim().toLowerCase()];
  return known ?? palette("slate");
}

export type Presence = "productive" | "idle" | "break" | "online" | "offline";

export const PRESENCE_COLORS: Readonly<Record<Presence, string>> = {
  productive: "var(--color-productive, #2F6B3A)",
  idle: "var(--color-idle, #C9A765)",
  break: "var(--color-break, #B56B5B)",
  online: "var(--color-info, #6B8BAE)",
  offline: "var(--color-offline, #6F7B82)",
};

export type ActivityStatus = "productive" | "idle" | "break" | "overtime" | "off_work" | "online" | "offline" | "ready";

export type ActivityBadge = { labelKey: string; color: string; pulse: boolean };

export const ACTIVITY_BADGES: Readonly<Record<ActivityStatus, ActivityBadge>> = {
  productive: { labelKey: "activityProductive", color: PRESENCE_COLORS.productive, pulse: true },
  idle: { labelKey: "activityIdle", color: PRESENCE_COLORS.idle, pulse: true },
  break: { labelKey: "activityBreak", color: PRESENCE_COLORS.break, pulse: true },
  overtime: { labelKey: "activityOvertime", color: "var(--color-overtime, #8B6FAE)", pulse: true },
  off_work: { labelKey: "activityOffWork", color: PRESENCE_COLORS.offline, pulse: false },
  online: { labelKey: "activityOnline", color: PRESENCE_COLORS.online, pulse: false },
  offline: { labelKey: "activityOffline", color: PRESENCE_COLORS.offline, pulse: false },
  ready: { labelKey: "aiStateReady", color: PRESENCE_COLORS.online, pulse: false },
};

export function activityBadgeOf(status: string | null | undefined): ActivityBadge {
  const key = (status ?? "") as ActivityStatus;
  return Object.hasOwn(ACTIVITY_BADGES, key) ? ACTIVITY_BADGES[key] : ACTIVITY_BADGES.offline;
}

export type AiState = "provisioning" | "ready" | "working" | "idle" | "paused" | "suspended" | "error";

const AI_STATES: Readonly<Record<AiState, { presence: Presence; labelKey: string }>> = {
  provisioning: { presence: "online", labelKey: "aiStateProvisioning" },
  ready: { presence: "online", labelKey: "aiStateReady" },
  working: { presence: "productive", labelKey: "aiStateWorking" },
  idle: { presence: "idle", labelKey: "aiStateIdle" },
  paused: { presence: "offline", labelKey: "aiStatePaused" },
  suspended: { presence: "offline", labelKey: "aiStateSuspended" },
  error: { presence: "break", labelKey: "aiStateError" },
};

function knownAiState(state: string | null | undefined): AiState | null {
  return state && Object.hasOwn(AI_STATES, state) ? (state as AiState) : null;
}

export function aiPresenceOf(state: string | null | undefined): Presence {
  const known = knownAiState(state);
  return known ? AI_STATES[known].presence : "offline";
}

export function aiStateStyle(state: string | null | undefined): { labelKey: string; color: string } {
  const known = knownAiState(state);
  const labelKey = known ? AI_STATES[known].labelKey : AI_STATES.paused.labelKey;
  return { labelKey, color: PRESENCE_COLORS[aiPresenceOf(state)] };
}

const MAINTENANCE_STATES: ReadonlySet<string> = new Set(["provisioning", "paused", "suspended", "error"]);

export function isAiMaintenanceState(state: string | null | undefined): boolean {
  return state != null && MAINTENANCE_STATES.has(state);
}

const AI_ACTIVITIES: ReadonlySet<string> = new Set(["productive", "idle", "break", "overtime", "ready"]);

export function normalizeAiActivity(status: string | null | undefined): ActivityStatus {
  return status != null && AI_ACTIVITIES.has(status) ? (status as ActivityStatus) : "ready";
}

export type Priority = "critical" | "urgent" | "high" | "medium" | "low";

export type PriorityStyle = { labelKey: string; className: string; triangle: string };

const PRIORITY_TINTED = "border-transparent bg-terracotta/14 text-terracotta";

export const PRIORITY_STYLES: Readonly<Record<Priority, PriorityStyle>> = {
  critical: { labelKey: "priorityCritical", className: PRIORITY_TINTED, triangle: "var(--color-terracotta)" },
  urgent: { labelKey: "priorityUrgent", className: PRIORITY_TINTED, triangle: "var(--color-terracotta)" },
  high: { labelKey: "priorityHigh", className: "text-amber", triangle: "var(--color-amber)" },
  medium: { labelKey: "priorityMedium", className: "text-dusty", triangle: "var(--color-dusty)" },
  low: { labelKey: "priorityLow", className: "text-slate", triangle: "var(--color-slate)" },
};

// An unlisted value takes the medium look.
export function priorityStyleOf(priority: string | null | undefined): PriorityStyle {
  const key = (priority ?? "").trim().toLowerCase();
  return Object.hasOwn(PRIORITY_STYLES, key) ? PRIORITY_STYLES[key as Priority] : PRIORITY_STYLES.medium;
}

export type TimeSource = "auto" | "manual" | "corrected" | "mixed";

export const TIME_SOURCE_STYLES: Readonly<Record<TimeSource, string>> = {
  auto: "border-muted-foreground/40 bg-muted-foreground/10 text-muted-foreground",
  manual: "border-break/40 bg-break/10 text-break",
  corrected: "border-overtime/40 bg-overtime/10 text-overtime",
  mixed: "border-idle/50 bg-idle/10 text-idle",
};

export function timeSourceStyleOf(source: string | null | undefined): string {
  const key = (source ?? "") as TimeSource;
  return Object.hasOwn(TIME_SOURCE_STYLES, key) ? TIME_SOURCE_STYLES[key] : TIME_SOURCE_STYLES.auto;
}
