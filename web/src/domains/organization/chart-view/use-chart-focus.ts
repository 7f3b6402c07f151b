// Where the chart looks: the first view once it has cards (the user's own
// card, else the whole chart) and focusing a chosen person.
import type { Node, ReactFlowInstance } from "@xyflow/react";
import { useEffect, useRef } from "react";

import type { EmployeeCardData } from "./card-data";
import { FIT_PADDING } from "./chart-viewport";

const FIRST_VIEW_DELAY_MS = 600;
const FALLBACK_SIZE = { width: 200, height: 80 };

type Flow = Pick<ReactFlowInstance, "setCenter" | "fitView" | "getInternalNode">;

type Box = { x: number; y: number; width: number; height: number };

// `boxOf`: where the layout put a box on the canvas, for a card the canvas
// does not hold yet while the chart first comes in.
export type ChartFocusInput = {
  flow: Flow;
  nodes: readonly Node[];
  userId: string | null;
  onFocused: (employeeId: string) => void;
  boxOf?: (nodeId: string) => Box | undefined;
};

export function cardCentre(flow: Pick<Flow, "getInternalNode">, node: Node, boxOf?: (nodeId: string) => Box | undefined): { x: number; y: number } {
  const internal = flow.getInternalNode(node.id);
  const box = internal ? undefined : boxOf?.(node.id);
  if (box) return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
  const at = internal?.internals.positionAbsolute ?? node.position;
  const width = internal?.measured.width ?? node.width ?? FALLBACK_SIZE.width;
  const height = internal?.measured.height ?? node.height ?? FALLBACK_SIZE.height;
  return { x: at.x + width / 2, y: at.y + height / 2 };
}

export function useChartFocus({ flow, nodes, userId, onFocused, boxOf }: ChartFocusInput) {
  const shown = useRef(false);
  const cardOf = (employeeId: string) => nodes.find((n) => n.type === "employeeCard" && (n.data as EmployeeCardData).empId === employeeId);
  const latest = useRef({ flow, cardOf, boxOf });
  latest.current = { flow, cardOf, boxOf };

  const hasNodes = nodes.length > 0;
  const firstView = useRef<ReturnType<typeof setTimeout> | null>(null);
  useEffect(() => {
    if (!hasNodes || shown.current) return;
    shown.current = true;
    const timer = setTimeout(() => {
      firstView.current = null;
      const { flow: canvas, cardOf: find, boxOf: placed } = latest.current;
      const own = userId ? find(userId) : undefined;
      if (own) {
        const { x, y } = cardCentre(canvas, own, placed);
        void canvas.setCenter(x, y, { zoom: 1, duration: 500 });
      } else {
        void canvas.fitView({ padding: FIT_PADDING });
      }
    }, FIRST_VIEW_DELAY_MS);
    firstView.current = timer;
    return () => clearTimeout(timer);
  }, [hasNodes, userId]);

  // A person without a card (inactive or not placed) is not focused. A
  // person chosen before the first view has come leaves the view where the
  // choice put it. The view starts gliding in the frame after the one that
  // shows the choice: its first step moves the view by nothing one can see,
  // yet draws every card listening to the view again, and in the choice's
  // own frame it would hold back the chosen card and the dimming.
  const glide = useRef<number | null>(null);
  useEffect(() => () => void (glide.current !== null && cancelAnimationFrame(glide.current)), []);
  const focusPerson = (employeeId: string) => {
    const card = cardOf(employeeId);
    if (!card) return;
    if (firstView.current) clearTimeout(firstView.current);
    firstView.current = null;
    const { x, y } = cardCentre(flow, card, boxOf);
    onFocused(employeeId);
    if (glide.current !== null) cancelAnimationFrame(glide.current);
    glide.current = requestAnimationFrame(() => {
      glide.current = null;
      void latest.current.flow.setCenter(x, y, { zoom: 1.2, duration: 400 });
    });
  };

  return { focusPerson };
}
