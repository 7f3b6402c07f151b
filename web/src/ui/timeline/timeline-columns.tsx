// `TimelineColumns`: a timeline's two columns, the names on the left and the
// chart on the right. The chart pane scrolls both ways and drags to pan; the
// names follow its vertical scroll so each stays level with its row. Both
// columns shrink to a short chart, or keep their full height when `fixedHeight`.
import type { PointerEvent as ReactPointerEvent, ReactNode } from "react";

import { cn } from "../../lib/cn";
import { useLevelLabels } from "./use-level-labels";
import type { TimelineZoom } from "./use-timeline-zoom";

export type TimelineColumnsProps = {
  zoom: TimelineZoom;
  labelWidth: number;
  title: ReactNode;
  // The chart's header height, which the names' heading matches.
  headerHeight: number;
  labelsMaxHeight: number;
  paneMaxHeight: number;
  labels: ReactNode;
  fixedHeight?: boolean;
  // What a press on the chart does; panning unless the caller says more.
  onPointerDown?: (e: ReactPointerEvent<HTMLDivElement>) => void;
  onPaneMouseLeave?: () => void;
  children: ReactNode;
};

export function TimelineColumns({ zoom, labelWidth, title, headerHeight, labelsMaxHeight, paneMaxHeight, labels, fixedHeight = false, onPointerDown, onPaneMouseLeave, children }: TimelineColumnsProps) {
  const { labelsRef, follow, labelEvents } = useLevelLabels(zoom.pane, headerHeight);
  return (
    <div className="flex overflow-hidden rounded-md border border-border bg-card">
      <div className="shrink-0 border-r border-border" style={{ width: labelWidth }}>
        <div className="flex items-end border-b border-border px-3 pb-2 text-xs font-semibold tracking-wide text-muted-foreground uppercase" style={{ height: headerHeight }}>
          {title}
        </div>
        <div ref={labelsRef} className="overflow-hidden" style={fixedHeight ? { height: labelsMaxHeight } : { maxHeight: labelsMaxHeight }} {...labelEvents}>
          {labels}
        </div>
      </div>
      <div
        ref={zoom.paneRef}
        data-timeline-pane=""
        className={cn("relative min-w-0 flex-1 overflow-auto select-none", zoom.panning ? "cursor-grabbing" : "cursor-grab")}
        // A focused bar is scrolled into view below the sticky header, not under it.
        style={{ ...(fixedHeight ? { height: paneMaxHeight } : { maxHeight: paneMaxHeight }), scrollPaddingTop: headerHeight }}
        onScroll={follow}
        onPointerDown={onPointerDown ?? zoom.onPanStart}
        onMouseLeave={onPaneMouseLeave}
      >
        {children}
      </div>
    </div>
  );
}
