// What the bar's state cell, counter and break button show, derived from the
// timer engine's state and the signed-in employee. Pure; the texts are keys
// of the `timer` namespace.
import type { ActivityState } from "../../../timer/hours-map";
import type { TrackingMode } from "../../../timer/timer-store";

export type BarFacts = {
  activityState: ActivityState;
  isRunning: boolean;
  hasClassified: boolean;
  userBreak: boolean;
  trackingMode: TrackingMode;
};

export const STATE_LABEL_KEYS: Record<ActivityState, string> = {
  productive: "activityState.productive",
  idle: "activityState.idle",
  break: "activityState.break",
  overtime: "activityState.overtime",
  off_work: "activityState.offWork",
};

export const STATE_ORDER: ActivityState[] = ["productive", "idle", "break", "overtime", "off_work"];

// The state whose label shows in the cell, or the key of the waiting text.
export function stateCell(
  f: BarFacts,
  employee: { onboarding_completed: boolean; placement_pending: boolean } | null,
): { state: ActivityState } | { waitingKey: string } {
  if (f.isRunning && f.hasClassified) return { state: f.activityState };
  if (employee?.placement_pending) return { waitingKey: "awaitingRole" };
  return { waitingKey: employee?.onboarding_completed ? "starting" : "onboarding" };
}

export function showsCounter(f: BarFacts): boolean {
  return f.isRunning && f.hasClassified && f.activityState !== "off_work";
}

export type BreakButton = { active: boolean; disabled: boolean; titleKey: string };

export function breakButton(f: BarFacts): BreakButton {
  const manual = f.trackingMode === "manual";
  const state = f.activityState;
  const active = state === "break" || f.userBreak || (manual && state === "off_work");
  const disabled = !manual && !f.userBreak && (state === "off_work" || state === "overtime");
  if (disabled) return { active, disabled, titleKey: state === "off_work" ? "tooltipOffWork" : "tooltipOvertimeNoBreaks" };
  return { active, disabled, titleKey: active ? "tooltipEndBreak" : "tooltipBreak" };
}
