// The minimap's boxes in the chart's own colours: a department in its
// colour, lightly, its teams a shade stronger over it, and each card in its
// department's colour in full, so the minimap shows where each department
// lies and where its people are. Pure.
import type { Node } from "@xyflow/react";

const NEUTRAL = "var(--color-muted-foreground)";

const tint = (colour: string, share: number) => `color-mix(in srgb, ${colour} ${share}%, transparent)`;

export function minimapColourOf(departmentColours: ReadonlyMap<string, string>): (node: Node) => string {
  return (node) => {
    const deptId = (node.data as { deptId?: string }).deptId ?? "";
    const colour = departmentColours.get(deptId) ?? NEUTRAL;
    if (node.type === "departmentGroup") return tint(colour, 30);
    if (node.type === "teamGroup") return tint(colour, 35);
    return colour;
  };
}
