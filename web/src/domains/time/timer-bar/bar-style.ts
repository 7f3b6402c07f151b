// The timer bar's colours: one per activity state, the offline mark, the
// attribution chip's marks, and the bar's surfaces taken from the design
// system's variables, so both themes apply. Constants only.
import type { ActivityState } from "../../../timer/hours-map";

export const STATE_COLORS: Record<ActivityState, string> = {
  productive: "#2F6B3A",
  idle: "#C9A765",
  break: "#B56B5B",
  overtime: "#8B6FAE",
  off_work: "#6F7B82",
};

export const OFFLINE_COLOR = "#E0A106";

export const ATTRIBUTION_COLORS = {
  challenge: "#B08D57",
  suggestion: "#B08D57",
  pin: "#C9A765",
  matched: "#2F6B3A",
} as const;

export const TIMER_BAR_TOKENS = {
  background: "var(--color-card)",
  shadow: "var(--shadow-floating)",
  divider: "var(--color-border)",
  label: "var(--color-muted-foreground)",
  timerText: "var(--color-foreground)",
  icon: "var(--color-muted-foreground)",
  iconHoverBackground: "var(--color-hover-strong)",
  iconHoverColor: "var(--color-foreground)",
  exitHoverBackground: "color-mix(in srgb, var(--color-destructive) 12%, transparent)",
  breakActiveBackground: `color-mix(in srgb, ${STATE_COLORS.break} 16%, transparent)`,
  frame: "var(--color-border-strong)",
} as const;

// Until the running engine has classified, the bar wears the off-work colour.
export function barStateColor(state: ActivityState, running: boolean, classified: boolean): string {
  return running && classified ? STATE_COLORS[state] : STATE_COLORS.off_work;
}
