// The zoom control and the Today button above a calendar timeline: zoom out,
// the scale as a percentage of the first scale (named by `zoom` when given),
// zoom in, Today. The texts are the caller's, each timeline keeping its own
// namespace.
import { ZoomIn, ZoomOut } from "lucide-react";

import { cn } from "../../lib/cn";
import { buttonSecondary, iconButton } from "../design/recipes";
import type { TimelineZoom } from "./use-timeline-zoom";

export type TimelineZoomBarProps = {
  zoom: TimelineZoom;
  labels: { zoomOut: string; zoomIn: string; today: string; zoom?: string };
};

export function TimelineZoomBar({ zoom, labels }: TimelineZoomBarProps) {
  return (
    <>
      <button type="button" className={iconButton} title={labels.zoomOut} aria-label={labels.zoomOut} disabled={!zoom.canZoomOut} onClick={zoom.zoomOut}>
        <ZoomOut aria-hidden="true" className="h-4 w-4" />
      </button>
      <span className="w-12 text-center text-xs tabular-nums" aria-label={labels.zoom} data-zoom-percent="">
        {zoom.percent}%
      </span>
      <button type="button" className={iconButton} title={labels.zoomIn} aria-label={labels.zoomIn} disabled={!zoom.canZoomIn} onClick={zoom.zoomIn}>
        <ZoomIn aria-hidden="true" className="h-4 w-4" />
      </button>
      <button type="button" className={cn(buttonSecondary, "h-8 px-3 text-xs")} onClick={zoom.scrollToToday}>
        {labels.today}
      </button>
    </>
  );
}
