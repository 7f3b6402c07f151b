// The "reports to" chips on the active person's line of managers, each at
// the middle of its drawn arrow, placed over the canvas in screen units and
// never catching the pointer.
import { useStore } from "@xyflow/react";
import { useLayoutEffect, useState, type RefObject } from "react";
import { useTranslation } from "react-i18next";

export type ReportsToLabelsProps = { edgeIds: readonly string[]; container: RefObject<HTMLElement | null> };

type Chip = { id: string; x: number; y: number };

type Transform = [number, number, number];

const transformOf = (s: { transform: Transform }) => s.transform;
// With no chips to place, the labels follow no move of the view: each frame
// of a glide would otherwise draw them, and place nothing, twice.
const STILL: Transform = [0, 0, 1];
const stillTransform = () => STILL;
const NO_CHIPS: Chip[] = [];

export function ReportsToLabels({ edgeIds, container }: ReportsToLabelsProps) {
  const { t } = useTranslation("organization");
  const [x, y, zoom] = useStore(edgeIds.length > 0 ? transformOf : stillTransform);
  const [chips, setChips] = useState<Chip[]>(NO_CHIPS);
  useLayoutEffect(() => {
    const root = container.current;
    if (!root || edgeIds.length === 0) {
      setChips(NO_CHIPS);
      return;
    }
    const out: Chip[] = [];
    for (const id of edgeIds) {
      const path = root.querySelector<SVGPathElement>(`path.org-chart-edge[data-id="${CSS.escape(id)}"]`);
      if (!path || typeof path.getTotalLength !== "function") continue;
      const point = path.getPointAtLength(path.getTotalLength() / 2);
      out.push({ id, x: point.x * zoom + x, y: point.y * zoom + y });
    }
    setChips(out);
  }, [edgeIds, container, x, y, zoom]);
  if (chips.length === 0) return null;
  return (
    <div className="pointer-events-none absolute inset-0 z-10 overflow-hidden" aria-hidden="true">
      {chips.map((chip) => (
        <span
          key={chip.id}
          data-testid="org-reports-to"
          className="absolute rounded-full border border-border bg-card px-1.5 py-0.5 text-[10px] whitespace-nowrap text-muted-foreground shadow-sm"
          style={{ left: chip.x, top: chip.y, transform: `translate(-50%, -50%) scale(${zoom})` }}
        >
          {t("chart.reportsTo")}
        </span>
      ))}
    </div>
  );
}
