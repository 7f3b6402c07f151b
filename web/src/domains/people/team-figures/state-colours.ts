// The colours of the four timer states in every chart, legend and bar of the
// team and department pages, from the design tokens so both themes apply;
// and hours written floored to whole minutes (7h 30m, 15m, 0m).
import { formatTooltipHours } from "../../../lib/hour-chart";
import type { State } from "./performance-figures";
import type { ShareTone } from "./performance-figures";

export const STATE_COLOURS: Record<State, string> = {
  productive: "var(--color-productive)",
  idle: "var(--color-idle)",
  break: "var(--color-break)",
  overtime: "var(--color-overtime)",
};

export const STATE_LABEL_KEYS: Record<State, string> = {
  productive: "chartProductive",
  idle: "chartIdle",
  break: "chartBreak",
  overtime: "chartOvertime",
};

export const TONE_CLASSES: Record<ShareTone, string> = {
  productive: "text-[var(--color-productive)]",
  idle: "text-[var(--color-idle)]",
  error: "text-destructive",
};

export const formatHoursFloor = formatTooltipHours;
