// The chart's selection (the clicked and hovered person, the search text) and
// the canvas's pointer handlers that change it. The handlers are made once:
// the canvas hands them to every node, so a new handler on each keystroke
// would draw every node of the chart again.
import type { Node } from "@xyflow/react";
import { useEffect, useRef, useState } from "react";

import type { EmployeeCardData } from "./card-data";
import type { Selection } from "./use-chart-model";

const NO_SELECTION: Selection = { clicked: null, hovered: null, byClick: false, search: "" };
const HOVER_RELEASE_MS = 80;

const empIdOf = (node: Node) => (node.type === "employeeCard" ? (node.data as EmployeeCardData).empId : null);

export function useChartSelection() {
  const [selection, setSelection] = useState<Selection>(NO_SELECTION);
  const hoverTimer = useRef<ReturnType<typeof setTimeout> | null>(null);
  const [handlers] = useState(() => ({
    onNodeClick: (_: unknown, node: Node) => {
      const id = empIdOf(node);
      setSelection((s) => (id ? { ...s, clicked: s.clicked === id ? null : id, byClick: s.clicked !== id } : { ...s, clicked: null, hovered: null, byClick: false }));
    },
    onNodeMouseEnter: (_: unknown, node: Node) => {
      const id = empIdOf(node);
      if (!id) return;
      if (hoverTimer.current) clearTimeout(hoverTimer.current);
      setSelection((s) => ({ ...s, hovered: id }));
    },
    onNodeMouseLeave: () => {
      if (hoverTimer.current) clearTimeout(hoverTimer.current);
      hoverTimer.current = setTimeout(() => setSelection((s) => ({ ...s, hovered: null })), HOVER_RELEASE_MS);
    },
    onPaneClick: () => setSelection((s) => ({ ...s, clicked: null, hovered: null, byClick: false })),
    onSearch: (text: string) => setSelection((s) => ({ ...s, search: text })),
    onFocused: (employeeId: string) => setSelection((s) => ({ ...s, clicked: employeeId, byClick: false, search: "" })),
  }));
  useEffect(() => () => void (hoverTimer.current && clearTimeout(hoverTimer.current)), []);
  return { selection, ...handlers };
}
