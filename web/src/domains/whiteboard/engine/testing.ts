// A board element with the defaults the tools use, for tests and benchmarks.
import type { BoardElement } from "./types";

export function element(over: Partial<BoardElement> & Pick<BoardElement, "type">): BoardElement {
  return {
    element_id: over.element_id ?? `el-${Math.random().toString(36).slice(2, 10)}`,
    x: 0,
    y: 0,
    w: 0,
    h: 0,
    stroke: null,
    fill: null,
    stroke_width: 2,
    opacity: 1,
    font_size: 18,
    rotation: 0,
    z: 0,
    ...over,
  };
}
