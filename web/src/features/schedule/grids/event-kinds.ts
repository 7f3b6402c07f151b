// How each kind of calendar item looks, the shift bands' colours, and the
// day tints every grid uses.
import type { CSSProperties } from "react";

import type { ScheduleEntry } from "../entries";

export type KindStyle = { key: string; labelKey: string; pluralKey: string; color: string };

export const EVENT_KINDS: readonly KindStyle[] = [
  { key: "shift", labelKey: "eventShift", pluralKey: "eventShiftPlural", color: "#6F8FB0" },
  { key: "meeting", labelKey: "eventMeeting", pluralKey: "eventMeetingPlural", color: "#6F8FB0" },
  { key: "training", labelKey: "eventTraining", pluralKey: "eventTrainingPlural", color: "#8B6FAE" },
  { key: "task", labelKey: "eventTask", pluralKey: "eventTaskPlural", color: "#6B9A6E" },
  { key: "break", labelKey: "eventBreak", pluralKey: "eventBreakPlural", color: "#B56B5B" },
  { key: "time-off", labelKey: "eventTimeOff", pluralKey: "eventTimeOffPlural", color: "#C9A765" },
  { key: "other", labelKey: "eventOther", pluralKey: "eventOtherPlural", color: "#8A8A82" },
];

const OTHER = EVENT_KINDS[EVENT_KINDS.length - 1] as KindStyle;

export function eventKindStyle(kind: string): KindStyle {
  return EVENT_KINDS.find((k) => k.key === kind) ?? OTHER;
}

// A hex colour at a share of opacity.
export function tint(hex: string, share: number): string {
  const alpha = Math.round(Math.min(1, Math.max(0, share)) * 255)
    .toString(16)
    .padStart(2, "0");
  return `${hex}${alpha}`;
}

export function kindBoxStyle(kind: string): CSSProperties {
  const { color } = eventKindStyle(kind);
  return { backgroundColor: tint(color, 0.15), borderColor: tint(color, 0.3), color: "var(--color-foreground)" };
}

const PENDING_AMBER = "#C9A765";
export const PENDING_STYLE: CSSProperties = {
  backgroundColor: tint(PENDING_AMBER, 0.06),
  borderColor: PENDING_AMBER,
  borderStyle: "dashed",
  borderWidth: 1,
};

export function entryBoxStyle(entry: Pick<ScheduleEntry, "type" | "pending">): CSSProperties {
  return entry.pending ? { ...kindBoxStyle(entry.type), ...PENDING_STYLE } : kindBoxStyle(entry.type);
}

export const SHIFT_BAND_COLORS: Readonly<Record<string, string>> = {
  blue: "#6F8FB0",
  green: "#6B9A6E",
  red: "#B56B5B",
  purple: "#8B6FAE",
  orange: "#B56B5B",
  yellow: "#C9A765",
  pink: "#C77A91",
  cyan: "#5AA29A",
};

export const bandColor = (name: string) => SHIFT_BAND_COLORS[name] ?? (SHIFT_BAND_COLORS.blue as string);

export const HOLIDAY_ROSE = "#C77A91";
