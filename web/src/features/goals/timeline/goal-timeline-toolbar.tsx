// The strip above the goals timeline: how many goals it draws, what the
// ideal-pace marker and the pace colours mean, and the zoom control.
import { useTranslation } from "react-i18next";

import { GOAL_PACE_ORDER, GOAL_PACE_STYLES } from "../../../domains/goals/goal-helpers/goal-pace";
import { GOAL_PACE_LABELS } from "../../../domains/goals/pace/pace-labels";
import { TimelineZoomBar } from "../../../ui/timeline/timeline-zoom-bar";
import type { TimelineZoom } from "../../../ui/timeline/use-timeline-zoom";

export type GoalTimelineToolbarProps = { count: number; zoom: TimelineZoom };

export function GoalTimelineToolbar({ count, zoom }: GoalTimelineToolbarProps) {
  const { t } = useTranslation("goals");
  return (
    <div className="flex flex-wrap items-center gap-x-3 gap-y-2 rounded-md border border-border bg-card px-3 py-2 text-xs text-muted-foreground">
      <span className="font-medium text-foreground" data-goals-count="">
        {t("timeline.goalsCountShort", { n: count, defaultValue: "{{n}} goals" })}
      </span>
      <span aria-hidden="true" className="h-4 w-px bg-border" />
      <span className="inline-flex items-center gap-1.5">
        <span aria-hidden="true" className="h-3 w-0.5 bg-foreground/70" />
        {t("timeline.idealPaceLabel", { defaultValue: "ideal pace" })}
      </span>
      {GOAL_PACE_ORDER.map((pace) => (
        <span key={pace} className="inline-flex items-center gap-1.5">
          <span aria-hidden="true" className="h-2.5 w-2.5 rounded-sm" style={{ backgroundColor: GOAL_PACE_STYLES[pace].hex }} />
          {t(GOAL_PACE_LABELS[pace].key, { count: 1, defaultValue: GOAL_PACE_LABELS[pace].label })}
        </span>
      ))}
      <span className="flex-1" />
      <span className="flex items-center gap-1">
        <TimelineZoomBar
          zoom={zoom}
          labels={{
            zoomOut: t("timeline.zoomOut", { defaultValue: "Zoom out" }),
            zoomIn: t("timeline.zoomIn", { defaultValue: "Zoom in" }),
            today: t("timeline.todayLabel", { defaultValue: "Today" }),
          }}
        />
      </span>
    </div>
  );
}
