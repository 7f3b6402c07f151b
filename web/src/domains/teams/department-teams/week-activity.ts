// A team's week as the department teams dialog draws it: the seconds of each
// timer state summed over the rows of the team-activity summary (whatever
// the rows stand for), turned into hours, the bar's segments and the
// productive share. Pure.
import { listOf } from "../../../api/records/list-reply";
import { formatHoursMinutes } from "../../../lib/format-duration";
import { productivityTone, STATES, stateSegments, type ShareTone, type StateHours, type StateSegment } from "../../people/team-figures/performance-figures";

export type WeekActivity = { hours: StateHours; total: number; segments: StateSegment[]; share: number; tone: ShareTone };

const seconds = (value: unknown) => (typeof value === "number" && Number.isFinite(value) && value > 0 ? value : 0);

function rowsOf(reply: unknown): Record<string, unknown>[] {
  return listOf<unknown>(reply).filter((r): r is Record<string, unknown> => r !== null && typeof r === "object");
}

// Null for no reply or a week without tracked time: the bar is then empty.
export function weekActivity(reply: unknown): WeekActivity | null {
  const hours: StateHours = { productive: 0, idle: 0, break: 0, overtime: 0 };
  for (const row of rowsOf(reply)) for (const state of STATES) hours[state] += seconds(row[state]) / 3600;
  const total = STATES.reduce((sum, state) => sum + hours[state], 0);
  if (!(total > 0)) return null;
  const share = Math.min(100, Math.round(((hours.productive + hours.overtime) / total) * 100));
  return { hours, total, segments: stateSegments(hours, total), share, tone: productivityTone(share) };
}

// Whole hours and the remaining minutes rounded (1h 30m, 45m, 2h).
export function formatHoursRounded(hours: number): string {
  const whole = Math.floor(hours);
  return formatHoursMinutes(whole, (hours - whole) * 60);
}
