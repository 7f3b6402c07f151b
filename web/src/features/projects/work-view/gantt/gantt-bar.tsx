// One bar of the Gantt chart in its 44 px row: a rounded bar with its
// progress fill, a diamond on a lone due day, or a bar fading out from a
// lone start. Its hover card and its click are the chart's.
import type { MouseEvent as ReactMouseEvent, PointerEvent as ReactPointerEvent } from "react";

import { ROW_HEIGHT } from "../../../../lib/timeline/timeline-geometry";
import { BAR_HEIGHTS, DIAMOND_SIZE, progressFill, type BarColors, type GanttBar, type GanttRow } from "./gantt-geometry";

export type GanttBarViewProps = {
  // The key of its row, which holds keyboard focus while the bar has it.
  rowKey: string;
  row: GanttRow;
  bar: GanttBar;
  colors: BarColors;
  progress: number;
  top: number;
  onClick: (e: ReactMouseEvent) => void;
  onHover: (e: ReactPointerEvent) => void;
  onMove: (e: ReactPointerEvent) => void;
  onLeave: () => void;
};

export function GanttBarView({ rowKey, row, bar, colors, progress, top, onClick, onHover, onMove, onLeave }: GanttBarViewProps) {
  const title = row.item.title ?? "";
  const height = bar.shape === "diamond" ? DIAMOND_SIZE : BAR_HEIGHTS[row.kind];
  const common = {
    type: "button" as const,
    "aria-label": title,
    "data-gantt-bar": row.id,
    "data-row-key": rowKey,
    "data-gantt-shape": bar.shape,
    onClick,
    onPointerEnter: onHover,
    onPointerMove: onMove,
    onPointerLeave: onLeave,
  };
  const place = { left: bar.left, width: bar.width, height, top: top + (ROW_HEIGHT - height) / 2 };

  if (bar.shape === "diamond") {
    return (
      <button
        {...common}
        className="absolute rotate-45 rounded-[2px] border"
        style={{ ...place, backgroundColor: colors.diamond, borderColor: colors.border }}
      />
    );
  }
  if (bar.shape === "open") {
    return (
      <button
        {...common}
        className="absolute rounded-l-md border-y border-l"
        style={{
          ...place,
          backgroundImage: `linear-gradient(to right, ${colors.background}, transparent)`,
          borderColor: colors.border,
          maskImage: "linear-gradient(to right, black 60%, transparent)",
        }}
      />
    );
  }
  return (
    <button {...common} className="absolute overflow-hidden rounded-md border" style={{ ...place, backgroundColor: colors.background, borderColor: colors.border }}>
      {progress > 0 ? (
        <span aria-hidden="true" className="absolute inset-y-0 left-0" style={{ width: `${progressFill(progress)}%`, backgroundColor: colors.progress }} data-gantt-progress="" />
      ) : null}
    </button>
  );
}
