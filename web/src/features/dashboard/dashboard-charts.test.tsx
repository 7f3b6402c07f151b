// The dashboard's charts come with their own code, and only to the cards that
// draw one: a team member's or a team leader's dashboard never fetches the
// chart library, a leader's chart takes the card's figures once it comes.
// The chart modules are stood in for, so that the test sees when each is
// fetched and what it is handed.
import { screen, waitFor } from "@testing-library/react";
import { afterEach, beforeAll, expect, it, vi } from "vitest";
import { Route, Routes } from "react-router";

import { fakeHttpEachTest } from "../../test/fake-http-each-test";
import { envelope } from "../../api/testing/fake-http";
import "../../test/cleanup";
import { loadTestTranslations } from "../../test/test-i18n";
import { SIGNED_OUT, useAuthStore } from "../../stores/auth-store";
import { buildEmployeeCopy } from "../../stores/employee-copy";
import { DashboardPage } from "./dashboard-page";
import { renderRouted } from "../../test/render-with-queries";
import type { RevenueTrendChartProps } from "./revenue-trend-chart";
import type { TeamBarsProps } from "./team-bars";

const fetched = vi.hoisted(() => new Set<string>());

vi.mock("./team-bars", () => {
  fetched.add("team bars");
  return {
    TeamBars: ({ bars, seriesName, label }: TeamBarsProps) => (
      <figure aria-label={label} data-series={seriesName}>
        {bars.map((b) => `${b.name} ${b.count}`).join(", ")}
      </figure>
    ),
  };
});
vi.mock("./revenue-trend-chart", () => {
  fetched.add("revenue trend");
  return {
    RevenueTrendChart: ({ points, currency, label, revenueName, profitName }: RevenueTrendChartProps) => (
      <figure aria-label={label} data-series={`${revenueName}, ${profitName}`}>
        {`${currency}: ${points.map((p) => `${p.month} ${p.revenue}/${p.profit}`).join(", ")}`}
      </figure>
    ),
  };
});

vi.setConfig({ testTimeout: 20_000 });
beforeAll(() => loadTestTranslations("en"));

const WORKSPACE: Record<string, unknown> = {
  employees: [
    { _id: "me", name: "Mira Petrova", team_id: "t1", department_id: "d1" },
    { _id: "e2", name: "Ivan Kolev", team_id: "t1", department_id: "d1" },
  ],
  departments: [{ _id: "d1", name: "Studio" }],
  teams: [{ _id: "t1", name: "Product", department_id: "d1", manager_id: "me", member_count: 2 }],
  "company-settings": [{ default_currency: "EUR" }],
  "reports/profit-and-loss": { trends: [{ period: "2026-01", revenue: 1200, profit: 300 }] },
};

fakeHttpEachTest((request) => envelope(WORKSPACE[request.path.replace(/^\/api\/v1\//, "")] ?? []));

afterEach(() => useAuthStore.setState(SIGNED_OUT));

function renderPage(accessLevel: number) {
  useAuthStore.setState({
    isAuthenticated: true,
    employee: buildEmployeeCopy({ id: "me", name: "Mira Petrova", team_id: "t1", department_id: "d1", access_level: accessLevel }),
  });
  return renderRouted(
    <Routes>
      <Route path="/" element={<DashboardPage />} />
    </Routes>,
    { at: "/" },
  );
}

// One walk through the levels, since a module is fetched once: the levels
// without a chart first, then a leader's bars, then the owner's trend.
it("the chart code comes only when a card first draws a chart, and the chart takes the card's figures", async () => {
  for (const [level, lastCard] of [[4, "Team Activity"], [5, "My Tasks"]] as const) {
    const { unmount } = renderPage(level);
    await screen.findByRole("heading", { level: 2, name: lastCard });
    await screen.findByRole("heading", { level: 2, name: "Upcoming Shifts" });
    expect(screen.queryByRole("figure")).toBeNull();
    unmount();
  }
  expect([...fetched]).toEqual([]);

  for (const [level, label, series] of [[2, "Team Headcount", "Employees"], [3, "Team Overview", "Total Members"]] as const) {
    const { unmount } = renderPage(level);
    const chart = await screen.findByRole("figure", { name: label });
    await waitFor(() => expect(chart).toHaveTextContent("Product 2"));
    expect(chart.getAttribute("data-series")).toBe(series);
    unmount();
  }
  expect([...fetched]).toEqual(["team bars"]);

  renderPage(1);
  const trend = await screen.findByRole("figure", { name: "Revenue Trend" });
  await waitFor(() => expect(trend).toHaveTextContent("EUR: Jan 1200/300"));
  expect(trend.getAttribute("data-series")).toBe("Revenue, Profit");
  expect([...fetched]).toEqual(["team bars", "revenue trend"]);
});
