import { readFileSync } from "node:fs";
import { resolve } from "node:path";

import { ReactFlow, ReactFlowProvider } from "@xyflow/react";
import { cleanup, render, screen } from "@testing-library/react";
import { useLayoutEffect, useState } from "react";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";

import { loadTestTranslations } from "../../../test/test-i18n";
import { permissionChecks } from "../../people/permissions/permission-checks";
import type { OrgChartLayout } from "../chart/types";
import { CardLooksContext, createCardLooks } from "./card-looks";
import type { EnrichContext } from "./enrich";
import { ORG_NODE_TYPES } from "./node-types";
import { useChartModel, type Selection } from "./use-chart-model";

// Counts each card's drawing by the employee it draws: its contents, and
// its frame, which alone follows the card's look.
const drawn = vi.hoisted(() => new Map<string, number>());
const framed = vi.hoisted(() => new Map<string, number>());
vi.mock("./card-looks", async (original) => {
  const real = await original<typeof import("./card-looks")>();
  return {
    ...real,
    useCardLook: (empId: string) => {
      framed.set(empId, (framed.get(empId) ?? 0) + 1);
      return real.useCardLook(empId);
    },
  };
});
vi.mock("./card-rules", async (original) => {
  const real = await original<typeof import("./card-rules")>();
  return {
    ...real,
    cardButtonsOf: (card: { empId?: string } & Parameters<typeof real.cardButtonsOf>[0]) => {
      drawn.set(card.empId ?? "", (drawn.get(card.empId ?? "") ?? 0) + 1);
      return real.cardButtonsOf(card);
    },
  };
});

class NoResize {
  observe() {}
  unobserve() {}
  disconnect() {}
}

const layout: OrgChartLayout = {
  nodes: [
    { id: "dept-d1", type: "departmentGroup", position: { x: 0, y: 0 }, width: 600, height: 300, data: { deptId: "d1", execTeamId: null } },
    { id: "team-t1", type: "teamGroup", parentId: "dept-d1", extent: "parent", position: { x: 20, y: 40 }, width: 560, height: 200, data: { teamId: "t1", deptId: "d1" } },
    { id: "emp-a", type: "employeeCard", parentId: "team-t1", extent: "parent", position: { x: 10, y: 40 }, width: 250, height: 116, data: { empId: "a", teamId: "t1", deptId: "d1" } },
    { id: "emp-b", type: "employeeCard", parentId: "team-t1", extent: "parent", position: { x: 290, y: 40 }, width: 250, height: 116, data: { empId: "b", teamId: "t1", deptId: "d1" } },
    { id: "emp-c", type: "employeeCard", parentId: "team-t1", extent: "parent", position: { x: 10, y: 180 }, width: 250, height: 116, data: { empId: "c", teamId: "t1", deptId: "d1" } },
  ],
  edges: [],
};

const contextOf = (names: { a: string; b: string; c?: string }): EnrichContext => ({
  departments: [{ id: "d1", name: "Ops" }],
  teams: [{ id: "t1", name: "Core", department_id: "d1", manager_id: "a" }],
  employees: [
    { id: "a", name: names.a, team_id: "t1", department_id: "d1", access_level: 4 },
    { id: "b", name: names.b, team_id: "t1", department_id: "d1", access_level: 5, reports_to: "a" },
    { id: "c", name: names.c ?? "Cy Rey", team_id: "t1", department_id: "d1", access_level: 5, reports_to: "a" },
  ],
  roles: [],
  pendingTransfers: new Map(),
  pendingCounts: new Map(),
  checks: permissionChecks({ access_level: 1 }),
  userId: "a",
  canHireAi: false,
  aiPermissions: () => ({}),
  t: (key) => key,
});

const NONE: Selection = { clicked: null, hovered: null, byClick: false, search: "" };

function Chart({ ctx, selection = NONE }: { ctx: EnrichContext; selection?: Selection }) {
  const model = useChartModel(layout, ctx, selection);
  const [looks] = useState(createCardLooks);
  useLayoutEffect(() => looks.set(model.looks), [looks, model.looks]);
  return (
    <div style={{ width: 800, height: 600 }} data-dimming={model.dimming}>
      <CardLooksContext.Provider value={looks}>
        <ReactFlow nodes={model.nodes} nodeTypes={ORG_NODE_TYPES} />
      </CardLooksContext.Provider>
    </div>
  );
}

const DIM_OF_OPACITY: Record<string, string | null> = { "": null, "1": null, "0.2": "faded", "0.15": "searched" };

const countsOf = (seen: Map<string, number>) => ({ a: seen.get("a") ?? 0, b: seen.get("b") ?? 0, c: seen.get("c") ?? 0 });

afterEach(cleanup);

beforeAll(async () => {
  vi.stubGlobal("ResizeObserver", NoResize);
  const sheet = document.createElement("style");
  sheet.textContent = readFileSync(resolve(__dirname, "card-looks.css"), "utf8");
  document.head.append(sheet);
  await loadTestTranslations("en");
});

describe("chart cards", () => {
  it("draws again only the card whose data changed", async () => {
    const first = contextOf({ a: "Ada Lane", b: "Bo Rey" });
    const view = render(
      <ReactFlowProvider>
        <Chart ctx={first} />
      </ReactFlowProvider>,
    );
    expect(await screen.findByText("Bo Rey")).toBeInTheDocument();
    const before = { a: drawn.get("a") ?? 0, b: drawn.get("b") ?? 0 };
    expect(before.a).toBeGreaterThan(0);

    view.rerender(
      <ReactFlowProvider>
        <Chart ctx={{ ...first, employees: [first.employees[0]!, { ...first.employees[1]!, name: "Bo Reyes" }] }} />
      </ReactFlowProvider>,
    );
    expect(await screen.findByText("Bo Reyes")).toBeInTheDocument();
    expect(drawn.get("a")).toBe(before.a);
    expect(drawn.get("b")).toBeGreaterThan(before.b);
  });

  // Each step from the one before: every card shows the look it should
  // have, as the chart's style sheet gives it to the card's box; the cards
  // dimmed take it from the chart's own mark, so only the frames of the
  // cards whose own marks changed (a search's matches, the chosen person's
  // lineage, the chosen card) draw again, and no card's contents do.
  it("a search or a choice draws again only the frames whose own marks changed", async () => {
    drawn.clear();
    framed.clear();
    const ctx = contextOf({ a: "Ada Lane", b: "Bo Rey", c: "Cy Rey" });
    const view = render(
      <ReactFlowProvider>
        <Chart ctx={ctx} />
      </ReactFlowProvider>,
    );
    await screen.findByText("Cy Rey");
    const cardOf = (id: string) => view.container.querySelector<HTMLElement>(`[data-testid='org-employee-card'][data-emp-id='${id}']`)!;
    // The look as the chart's style sheet gives it to the card's box.
    const dimOf = (id: string) => {
      const opacity = getComputedStyle(cardOf(id).closest(".react-flow__node")!).opacity;
      return Object.hasOwn(DIM_OF_OPACITY, opacity) ? DIM_OF_OPACITY[opacity] : `opacity ${opacity}`;
    };
    const steps: [string, Selection, Record<"a" | "b" | "c", string | null>, string[], string][] = [
      ["typing a surname dims the one other", { ...NONE, search: "rey" }, { a: "searched", b: null, c: null }, ["b", "c"], ""],
      ["one more word dims one more", { ...NONE, search: "bo rey" }, { a: "searched", b: null, c: "searched" }, ["c"], ""],
      ["the same text again draws nothing", { ...NONE, search: "bo rey" }, { a: "searched", b: null, c: "searched" }, [], ""],
      ["choosing a match selects it alone", { ...NONE, search: "bo rey", clicked: "b", byClick: true }, { a: "searched", b: null, c: "searched" }, ["a", "b"], "b"],
      ["clearing the search fades the rest of the line", { ...NONE, clicked: "b", byClick: true }, { a: null, b: null, c: "faded" }, ["b"], "b"],
      ["letting go brings every card back", NONE, { a: null, b: null, c: null }, ["a", "b"], ""],
    ];
    for (const [name, selection, dims, redrawn, selected] of steps) {
      const before = { frames: countsOf(framed), contents: countsOf(drawn) };
      view.rerender(
        <ReactFlowProvider>
          <Chart ctx={ctx} selection={selection} />
        </ReactFlowProvider>,
      );
      await vi.waitFor(() => expect({ a: dimOf("a"), b: dimOf("b"), c: dimOf("c") }, name).toEqual(dims));
      const frames = countsOf(framed);
      expect((["a", "b", "c"] as const).filter((id) => frames[id] !== before.frames[id]), name).toEqual(redrawn);
      expect(countsOf(drawn), name).toEqual(before.contents);
      const bordered = (["a", "b", "c"] as const).filter((id) => cardOf(id).className.includes("border-2")).join("");
      expect(bordered, name).toBe(selected);
    }
  });
});
