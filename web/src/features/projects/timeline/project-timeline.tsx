// The projects timeline: every shown project as a bar from its start to its
// end over months and days, zoomed by wheel or buttons, panned by dragging,
// with the line of today.
import { CalendarRange } from "lucide-react";
import { useMemo } from "react";
import { useTranslation } from "react-i18next";

import { entityId } from "../../../api/records/identity";
import { EmptyState } from "../../../ui/blocks/empty-state";
import { TimelineColumns } from "../../../ui/timeline/timeline-columns";
import { TimelineScale, headerHeightFor } from "../../../ui/timeline/timeline-scale";
import { TimelineZoomBar } from "../../../ui/timeline/timeline-zoom-bar";
import { useTimelineZoom } from "../../../ui/timeline/use-timeline-zoom";
import { cn } from "../../../lib/cn";
import { budgetTypeAccent, budgetTypeName, formatShortYearDate } from "../badge-texts";
import { ROW_HEIGHT, VISIBLE_HEIGHT, readDay, todayOffset } from "../../../lib/timeline/timeline-geometry";
import type { RegisterProject } from "../projects-register";
import { barTone, milestoneMarks, projectBar, projectTimelineRange, statusDotColor, type BarTone } from "./project-timeline-geometry";

export type ProjectTimelineProps = {
  projects: readonly RegisterProject[];
  onSelectProject: (project: RegisterProject) => void;
  today: string;
};

const LABEL_COLUMN = 220;

const BAR_TONES: Readonly<Record<BarTone, string>> = {
  completed: "bg-productive/60",
  late: "bg-destructive/60 bg-[repeating-linear-gradient(45deg,transparent_0_6px,rgb(255_255_255/0.25)_6px_12px)]",
  onHold: "bg-idle/50",
  proposal: "bg-muted-foreground/30",
  active: "bg-primary/60",
};

const ACCENT_CHIPS: Readonly<Record<string, string>> = {
  rose: "bg-rose/14 text-rose",
  teal: "bg-teal/14 text-teal",
  plum: "bg-plum/14 text-plum",
  sage: "bg-sage/14 text-sage",
  muted: "bg-muted-foreground/14 text-muted-foreground",
};

const MARK_TONES = { done: "bg-productive", atRisk: "bg-destructive", open: "bg-white/70" } as const;

export function ProjectTimeline({ projects, onSelectProject, today }: ProjectTimelineProps) {
  const { t } = useTranslation("projects");
  const todayDay = readDay(today) ?? 0;
  const range = useMemo(() => projectTimelineRange(projects, todayDay), [projects, todayDay]);
  const zoom = useTimelineZoom({ totalDays: projects.length === 0 ? 0 : range.totalDays, todayOffset: todayOffset(range, todayDay) });

  if (projects.length === 0) {
    return (
      <EmptyState
        icon={CalendarRange}
        title={t("noProjectsToDisplay", { defaultValue: "No projects to display" })}
        description={t("createProjectToSee", { defaultValue: "Create a project to see it on the timeline." })}
      />
    );
  }

  const w = zoom.dayWidth;
  const headerHeight = headerHeightFor(w);
  const bodyHeight = projects.length * ROW_HEIGHT;

  return (
    <div className="space-y-2" data-project-timeline="">
      <div className="flex items-center gap-2 text-sm">
        <span className="text-muted-foreground">{t("timelineProjectsCount", { count: projects.length, defaultValue: "{{count}} projects" })}</span>
        <span className="flex-1" />
        <TimelineZoomBar
          zoom={zoom}
          labels={{
            zoomOut: t("zoomOut", { defaultValue: "Zoom out" }),
            zoomIn: t("zoomIn", { defaultValue: "Zoom in" }),
            today: t("timelineToday", { defaultValue: "Today" }),
          }}
        />
      </div>
      <TimelineColumns
        zoom={zoom}
        labelWidth={LABEL_COLUMN}
        title={t("tabProject", { defaultValue: "Project" })}
        headerHeight={headerHeight}
        labelsMaxHeight={VISIBLE_HEIGHT}
        paneMaxHeight={VISIBLE_HEIGHT + headerHeight}
        labels={projects.map((p) => (
          <button
            key={entityId(p)}
            type="button"
            data-timeline-label=""
            className="flex w-full items-center gap-2 border-b border-border px-3 text-left hover:bg-muted/40"
            style={{ height: ROW_HEIGHT }}
            onClick={() => onSelectProject(p)}
          >
            <span aria-hidden="true" className="h-2 w-2 shrink-0 rounded-full" style={{ backgroundColor: statusDotColor(p.status_details?.name ?? p.status_name) }} />
            {/* The name takes the whole line; the client and the budget type share the second. */}
            <span className="flex min-w-0 flex-1 flex-col gap-0.5">
              <span title={p.name} className="block truncate text-sm leading-tight font-medium">
                {p.name}
              </span>
              <span className="flex min-w-0 items-center gap-1.5">
                {p.client_name ? <span className="min-w-0 truncate text-[11px] text-muted-foreground">{p.client_name}</span> : null}
                {p.budget_structure_type ? (
                  <span
                    title={`${t("budgetTooltipPrefix", { defaultValue: "Budget: " })}${budgetTypeName(p.budget_structure_type, t)}`}
                    className={cn("shrink-0 rounded px-1.5 text-[10px] font-medium", ACCENT_CHIPS[budgetTypeAccent(p.budget_structure_type)])}
                  >
                    {budgetTypeName(p.budget_structure_type, t)}
                  </span>
                ) : null}
              </span>
            </span>
          </button>
        ))}
      >
        <TimelineScale range={range} dayWidth={w} bodyHeight={bodyHeight} todayX={zoom.todayX} todayLabel={t("timelineToday", { defaultValue: "Today" })}>
          {projects.map((p, index) => {
            const bar = projectBar(p, range, w);
            const tone = barTone(p, today);
            const marks = milestoneMarks(p, bar.width, w);
            return (
              <div key={entityId(p)} className="absolute right-0 left-0 border-b border-border/60" style={{ top: index * ROW_HEIGHT, height: ROW_HEIGHT }}>
                <button
                  type="button"
                  data-timeline-bar={entityId(p)}
                  title={`${p.name ?? ""}: ${formatShortYearDate(p.start_date)} - ${formatShortYearDate(p.end_date)}`}
                  className={cn("absolute overflow-hidden rounded text-left", BAR_TONES[tone])}
                  style={{ left: bar.left, width: bar.width, top: 10, height: 24 }}
                  onPointerDown={(e) => e.stopPropagation()}
                  onClick={() => onSelectProject(p)}
                >
                  {tone !== "completed" ? (
                    <span
                      aria-hidden="true"
                      className={cn("absolute inset-y-0 left-0", tone === "late" ? "bg-destructive/40" : "bg-primary/40")}
                      style={{ width: `${Math.min(100, Math.max(0, p.progress_percentage ?? 0))}%` }}
                    />
                  ) : null}
                  {bar.width > 60 ? <span className="relative block truncate px-2 text-[11px] leading-6 font-medium text-white">{p.name}</span> : null}
                </button>
                {marks.map((m) => (
                  <span
                    key={m.key}
                    title={m.title}
                    className={cn("absolute h-2.5 w-2.5 -translate-x-1/2 rotate-45 border border-card", MARK_TONES[m.tone])}
                    style={{ left: bar.left + m.x, top: 17 }}
                  />
                ))}
              </div>
            );
          })}
        </TimelineScale>
      </TimelineColumns>
    </div>
  );
}
