// One member's period as a thin bar of the states with time and the
// productive share beside it; resting the pointer on the bar lists the
// hours of each state above it.
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import type { TeamMemberActivity } from "./member-activity";
import { activityHours, productivityTone, stateSegments } from "./performance-figures";
import { NoTimeStateBar, ShareFigure, StateHoursList, StateSegmentsTrack } from "./state-bar-parts";
import { formatHoursFloor, STATE_LABEL_KEYS } from "./state-colours";

export type MemberProductivityBarProps = { perf?: TeamMemberActivity | null; className?: string };

const PANEL_BASE_PX = 32;
const PANEL_LINE_PX = 22;

export function MemberProductivityBar({ perf, className }: MemberProductivityBarProps) {
  const [hovered, setHovered] = useState(false);
  const total = perf?.total_hours ?? 0;
  if (!perf || !(total > 0)) return <NoTimeStateBar className={className} />;
  const segments = stateSegments(activityHours(perf), total);
  const share = Math.min(100, Math.round(((perf.productive_hours + perf.overtime_hours) / total) * 100));
  return (
    <div className={cn("relative flex items-center gap-2", className)}>
      <StateSegmentsTrack segments={segments} className="flex-1" onMouseEnter={() => setHovered(true)} onMouseLeave={() => setHovered(false)} />
      <ShareFigure share={share} tone={productivityTone(share)} />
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
      <StateHoursList heading={`${formatHoursFloor(total)} ${t("totalWord")}`} segments={segments} stateLabel={(state) => t(STATE_LABEL_KEYS[state])} />
    </div>
  );
}
