import { fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

import type { ClientStatusConfig } from "../../../domains/clients/summary/client-configs";
import type { ClientSummary } from "../../../domains/clients/summary/client-summary";
import "../../../test/cleanup";
import { loadTestTranslations } from "../../../test/test-i18n";
import { openExternal } from "../../../native/open-external";
import { ClientStatusBoard } from "./client-status-board";

vi.mock("../../../native/open-external", () => ({ openExternal: vi.fn() }));

vi.setConfig({ testTimeout: 20_000 });
beforeAll(() => loadTestTranslations("en"));

const status = (id: string, name: string, order: number): ClientStatusConfig => ({ id, name, color: "#888888", order, is_system: false, system_type: null });
const STATUSES = [status("s-lead", "Lead", 0), status("s-active", "Active", 1), status("s-archived", "Archived", 2)];

const client = (id: string, name: string, over: Partial<ClientSummary> = {}): ClientSummary => ({
  id,
  name,
  legal_name: name,
  industry: "",
  website: "",
  status: "lead",
  tier: "none",
  status_id: "s-lead",
  tier_id: "",
  account_manager_id: null,
  account_manager_name: "",
  total_revenue: 0,
  lifetime_value: 0,
  internal_costs: 0,
  gross_profit: 0,
  revenue_currency: "EUR",
  active_project_count: 0,
  total_project_count: 0,
  production_count: 0,
  proposal_count: 0,
  communication_preference: "email",
  tags: [],
  updated_at: "2026-02-10T15:30:00.000Z",
  ...over,
});

const CLIENTS = [
  client("c1", "Harbor Foods", { active_project_count: 1, total_project_count: 2, total_revenue: 1200 }),
  client("c2", "Northwind Bakery", { status: "active", website: "northwind.example" }),
  client("c4", "Quill & Co", { status: "active", website: "javascript:alert(document.domain)" }),
  client("c3", "Lost Client", { status: "none" }),
];

// Three columns side by side, 300 px wide, as the board lays them out.
const COLUMN_X: Record<string, number> = { lead: 0, active: 310, archived: 620 };
beforeEach(() => {
  vi.spyOn(Element.prototype, "getBoundingClientRect").mockImplementation(function (this: Element) {
    const key = this.getAttribute("data-col-status");
    const left = key === null ? 10 : (COLUMN_X[key] ?? 0);
    const width = key === null ? 280 : 300;
    return { left, top: 100, right: left + width, bottom: 700, width, height: 600, x: left, y: 100, toJSON: () => ({}) } as DOMRect;
  });
});
afterEach(() => {
  vi.restoreAllMocks();
  vi.mocked(openExternal).mockClear();
});

function renderBoard(readOnly: boolean) {
  const onMove = vi.fn();
  const onSelect = vi.fn();
  render(<ClientStatusBoard clients={CLIENTS} statuses={STATUSES} tiers={[]} readOnly={readOnly} onMove={onMove} onSelect={onSelect} />);
  return { onMove, onSelect };
}

const handleOf = (name: string) => within(screen.getByRole("article", { name })).getByText(name);

function dragTo(name: string, points: [number, number][], button = 0) {
  fireEvent.pointerDown(handleOf(name), { button, clientX: 40, clientY: 150 });
  for (const [x, y] of points) fireEvent.pointerMove(window, { clientX: x, clientY: y });
  fireEvent.pointerUp(window);
}

describe("ClientStatusBoard", () => {
  it("shows each client in its status's column and a client of no status in none", () => {
    renderBoard(false);
    expect(within(screen.getByRole("region", { name: "Lead" })).getAllByRole("article").map((a) => a.getAttribute("aria-label"))).toEqual(["Harbor Foods"]);
    expect(within(screen.getByRole("region", { name: "Archived" })).getByText("No clients")).toBeInTheDocument();
    expect(screen.queryByRole("article", { name: "Lost Client" })).not.toBeInTheDocument();
  });

  it("shows the project bar and the revenue line only where there is something to show", () => {
    renderBoard(false);
    expect(within(screen.getByRole("article", { name: "Harbor Foods" })).getByText("1 / 2")).toBeInTheDocument();
    expect(within(screen.getByRole("article", { name: "Northwind Bakery" })).queryByText("Projects")).not.toBeInTheDocument();
    expect(within(screen.getByRole("region", { name: "Lead" })).getByText("total revenue")).toBeInTheDocument();
    expect(within(screen.getByRole("region", { name: "Active" })).queryByText("total revenue")).not.toBeInTheDocument();
  });

  it.each<[what: string, points: [number, number][], button: number, move: [string, string, string] | null]>([
    ["dropped on another column", [[400, 300], [700, 300]], 0, ["c1", "lead", "archived"]],
    ["dropped on the border line of a column", [[310, 100]], 0, ["c1", "lead", "active"]],
    ["dropped back on its own column", [[400, 300], [100, 300]], 0, null],
    ["pressed and released without moving", [], 0, null],
    ["released outside every column", [[305, 300]], 0, null],
    ["pressed with another button", [[700, 300]], 2, null],
  ])("a card %s", (_what, points, button, move) => {
    const { onMove } = renderBoard(false);
    dragTo("Harbor Foods", points, button);
    if (move) expect(onMove.mock.calls).toEqual([move]);
    else expect(onMove).not.toHaveBeenCalled();
  });

  it("shows the ghost only while a card is dragged, and marks the column under the pointer", async () => {
    renderBoard(false);
    fireEvent.pointerDown(handleOf("Harbor Foods"), { button: 0, clientX: 40, clientY: 150 });
    expect(document.querySelector("[data-drag-ghost]")).not.toBeNull();
    fireEvent.pointerMove(window, { clientX: 700, clientY: 300 });
    await waitFor(() => expect(screen.getByRole("region", { name: "Archived" })).toHaveTextContent("Drop here"));
    fireEvent.pointerUp(window);
    expect(document.querySelector("[data-drag-ghost]")).toBeNull();
  });

  it("opens a website only over the web, and pressing it neither drags nor selects", () => {
    const { onMove, onSelect } = renderBoard(false);
    for (const shown of ["northwind.example", "javascript:alert(document.domain)"]) {
      const link = screen.getByText(shown);
      fireEvent.pointerDown(link, { button: 0, clientX: 40, clientY: 150 });
      expect(document.querySelector("[data-drag-ghost]")).toBeNull();
      fireEvent.pointerUp(window);
      fireEvent.click(link);
    }
    expect(vi.mocked(openExternal).mock.calls).toEqual([["https://northwind.example/"]]);
    expect(onMove).not.toHaveBeenCalled();
    expect(onSelect).not.toHaveBeenCalled();
  });

  it("draws only the cards of a long column near the view, counts them all, and drags one of them", () => {
    const many = Array.from({ length: 300 }, (_, i) => client(`m${i}`, `Many ${i}`, { status: "active" }));
    const onMove = vi.fn();
    render(<ClientStatusBoard clients={many} statuses={STATUSES} tiers={[]} readOnly={false} onMove={onMove} onSelect={vi.fn()} />);
    const column = screen.getByRole("region", { name: "Active" });
    const drawn = within(column).getAllByRole("article").length;
    expect(drawn).toBeGreaterThan(0);
    expect(drawn).toBeLessThan(40);
    expect(within(column).getByText("300")).toBeInTheDocument();
    dragTo("Many 0", [[700, 300]]);
    expect(onMove.mock.calls).toEqual([["m0", "active", "archived"]]);
  });

  it("never starts a drag when read-only, while the details button still opens the client", () => {
    const { onMove, onSelect } = renderBoard(true);
    dragTo("Harbor Foods", [[700, 300]]);
    expect(document.querySelector("[data-drag-ghost]")).toBeNull();
    expect(onMove).not.toHaveBeenCalled();
    fireEvent.click(screen.getByRole("button", { name: "View client details: Harbor Foods" }));
    expect(onSelect).toHaveBeenCalledWith("c1");
  });
});
