import { ReactFlow, ReactFlowProvider } from "@xyflow/react";
import { cleanup, render } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";

import { keepGivenSizes } from "./given-sizes";
import type { Arrow } from "./chart-arrows";
import { ChartEdges } from "./tree-fork-edge";

// Counts each arrow's drawing by its id: an arrow works out its look once
// a drawing.
const drawn = vi.hoisted(() => new Map<string, number>());
vi.mock("./edge-styles", async (original) => {
  const real = await original<typeof import("./edge-styles")>();
  return {
    ...real,
    edgeLook: (...args: Parameters<typeof real.edgeLook>) => {
      if (args[3]) drawn.set(args[3], (drawn.get(args[3]) ?? 0) + 1);
      return real.edgeLook(...args);
    },
  };
});

class NoResize {
  observe() {}
  unobserve() {}
  disconnect() {}
}
beforeAll(() => vi.stubGlobal("ResizeObserver", NoResize));
afterEach(cleanup);

const arrow = (id: string, kind: Arrow["kind"]): Arrow => ({ id, kind, points: [{ x: 0, y: 100 }, { x: 0, y: 0 }], marker: { width: 16, height: 16 } });
const arrows = [arrow("a", "same-team"), arrow("b", "cross-team"), arrow("c", "cross-dept")];

const Chart = ({ highlighted }: { highlighted: ReadonlySet<string> | null }) => (
  <ReactFlowProvider>
    <div style={{ width: 800, height: 600 }}>
      <ReactFlow nodes={[]}>
        <ChartEdges arrows={arrows} highlighted={highlighted} theme="dark" />
      </ReactFlow>
    </div>
  </ReactFlowProvider>
);

describe("the chart's arrows", () => {
  // Each step from the one before: only the arrows whose highlight changed
  // draw again; the others fade by the layer's mark.
  it("a highlighted line draws again only the arrows it takes in or lets go", () => {
    const view = render(<Chart highlighted={null} />);
    const layer = () => view.container.querySelector<SVGElement>("svg.org-chart-edges")!;
    // The lit arrows, each drawn 2.5 wide and dashed.
    const lit = () =>
      [...view.container.querySelectorAll<SVGPathElement>("path.org-chart-edge[data-lit]")]
        .filter((p) => p.style.strokeWidth === "2.5" && p.style.strokeDasharray === "6 3")
        .map((p) => p.getAttribute("data-id"));
    expect([...view.container.querySelectorAll("path.org-chart-edge")].map((p) => [p.getAttribute("data-id"), p.getAttribute("style")])).toEqual([
      ["a", "stroke: rgb(224, 224, 224); stroke-width: 1;"],
      ["b", "stroke: rgb(224, 224, 224); stroke-width: 1; stroke-dasharray: 2 2.5;"],
      ["c", "stroke: rgb(224, 224, 224); stroke-width: 1; stroke-dasharray: 6 3;"],
    ]);
    const steps: [string, ReadonlySet<string> | null, string[], string[]][] = [
      ["a line of two", new Set(["a", "b"]), ["a", "b"], ["a", "b"]],
      ["the same line again", new Set(["a", "b"]), ["a", "b"], []],
      ["a shorter line", new Set(["b"]), ["b"], ["a"]],
      ["no line", null, [], ["b"]],
    ];
    for (const [name, highlighted, shownLit, redrawn] of steps) {
      const before = new Map(drawn);
      view.rerender(<Chart highlighted={highlighted} />);
      expect(lit(), name).toEqual(shownLit);
      expect(layer().hasAttribute("data-lit"), name).toBe(highlighted !== null);
      expect(["a", "b", "c"].filter((id) => drawn.get(id) !== before.get(id)), name).toEqual(redrawn);
    }
  });
});

describe("the canvas's measure of the nodes", () => {
  it("is passed on only for a node drawn at another size than it was given", () => {
    const measured: string[][] = [];
    const element = (width: number, height: number) => ({ offsetWidth: width, offsetHeight: height }) as HTMLDivElement;
    let state = {
      nodeLookup: new Map([
        ["kept", { measured: { width: 250, height: 116 } }],
        ["grown", { measured: { width: 250, height: 116 } }],
      ]),
      updateNodeInternals: (updates: Map<string, unknown>) => void measured.push([...updates.keys()]),
    };
    const store = { getState: () => state, setState: (part: Partial<typeof state>) => void (state = { ...state, ...part }) };
    keepGivenSizes(store as never);
    const updates = new Map([
      ["kept", { id: "kept", nodeElement: element(250, 116), force: true }],
      ["grown", { id: "grown", nodeElement: element(250, 140), force: true }],
      ["new", { id: "new", nodeElement: element(10, 10), force: true }],
    ]);
    state.updateNodeInternals(updates);
    state.updateNodeInternals(new Map([["kept", { id: "kept", nodeElement: element(250.4, 116), force: true }]]));
    expect(measured).toEqual([["grown", "new"]]);
  });
});
