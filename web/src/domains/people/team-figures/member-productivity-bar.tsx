// One member's period as a thin bar of the states with time and the
// productive share beside it; resting the pointer on the bar lists the
// hours of each state above it.
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import type { TeamMemberActivity } from "./member-activity";
import { activityHours, productivityTone, stateSegments } from "./performance-figures";
import { formatHoursFloor, STATE_COLOURS, STATE_LABEL_KEYS, TONE_CLASSES } from "./state-colours";

export type MemberProductivityBarProps = { perf?: TeamMemberActivity | null; className?: string };

const PANEL_BASE_PX = 32;
const PANEL_LINE_PX = 22;

export function MemberProductivityBar({ perf, className }: MemberProductivityBarProps) {
  const [hovered, setHovered] = useState(false);
  const total = perf?.total_hours ?? 0;
  if (!perf || !(total > 0)) {
    return (
      <div className={cn("flex items-center gap-2", className)}>
        <div className="h-2 flex-1 rounded-full bg-muted" />
        <span className="w-10 text-right text-xs tabular-nums text-muted-foreground">--</span>
      </div>
    );
  }
  const segments = stateSegments(activityHours(perf), total);
  const share = Math.min(100, Math.round(((perf.productive_hours + perf.overtime_hours) / total) * 100));
  return (
    <div className={cn("relative flex items-center gap-2", className)}>
      <div
        className="relative h-2 flex-1 overflow-hidden rounded-full bg-muted"
        onMouseEnter={() => setHovered(true)}
        onMouseLeave={() => setHovered(false)}
      >
        {segments.map((s) => (
          <span
            key={s.state}
            className="absolute inset-y-0"
            style={{ left: `${s.offset}%`, width: `${s.width}%`, background: STATE_COLOURS[s.state] }}
          />
        ))}
      </div>
      <span className={cn("w-10 text-right text-xs font-medium tabular-nums", TONE_CLASSES[productivityTone(share)])}>{`${share}%`}</span>
      {hovered ? <StateHoursTip total={total} segments={segments} /> : null}
    </div>
  );
}

// The hours of each state, read only while the pointer rests on the bar, so
// a long list of bars reads no texts until one is looked at.
function StateHoursTip({ total, segments }: { total: number; segments: ReturnType<typeof stateSegments> }) {
  const { t } = useTranslation("team");
  return (
    <div
      role="tooltip"
      className="pointer-events-none absolute left-1/2 z-20 w-[200px] -translate-x-1/2 rounded-md border border-border bg-card px-3 py-2 text-xs text-card-foreground shadow-floating"
      style={{ top: -(PANEL_BASE_PX + PANEL_LINE_PX * segments.length) }}
    >
      <p className="mb-1 font-medium">{`${formatHoursFloor(total)} ${t("totalWord")}`}</p>
      {segments.map((s) => (
        <p key={s.state} className="flex items-center gap-2">
          <span aria-hidden="true" className="h-2 w-2 rounded-full" style={{ background: STATE_COLOURS[s.state] }} />
          <span className="flex-1">{t(STATE_LABEL_KEYS[s.state])}</span>
          <span className="tabular-nums">{`${formatHoursFloor(s.hours)} (${s.width}%)`}</span>
        </p>
      ))}
    </div>
  );
}
