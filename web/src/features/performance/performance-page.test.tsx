import { screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { Route, Routes, useLocation } from "react-router";

import { connectTestSession } from "../../test/test-session";
import { envelope, installFakeHttp, type FakeHttp } from "../../api/testing/fake-http";
import "../../test/cleanup";
import { loadTestTranslations } from "../../test/test-i18n";
import { isoDate, periodFileKey } from "../../domains/time/performance/performance-period";
import { registerBrowserCommand } from "../../native/bridge";
import { SIGNED_OUT, useAuthStore } from "../../stores/auth-store";
import { buildEmployeeCopy } from "../../stores/employee-copy";
import { useToastStore } from "../../ui/toast/toast-store";
import { PerformancePage } from "./performance-page";
import { renderRouted } from "../../test/render-with-queries";

vi.setConfig({ testTimeout: 20_000 });
beforeAll(() => loadTestTranslations("en"));

let http: FakeHttp;
let settings: Record<string, unknown>;
let saved: { path: string; text: string }[];
let undo: (() => void)[];

// Today: 2 h productive at 9, 1 h recorded overtime at 18, 1 h idle at 10
// of which 30 min were corrected by hand.
const TODAY_ROWS = [
  { period: 9, productive: 120, bySource: { auto: 120 } },
  { period: 10, idle: 60, bySource: { auto: 30, corrected: 30 }, edited: 1 },
  { period: 18, overtime: 60, bySource: { auto: 60 } },
];

beforeEach(() => {
  connectTestSession();
  settings = { standard_hours_per_day: 8, standard_hours_per_week: 40 };
  http = installFakeHttp((request) => {
    const path = request.path.replace("/api/v1", "");
    if (path === "/time-entries/performance-summary") {
      const rows = request.query.get("period") === "week" ? [{ period: 0, productive: 240, bySource: { auto: 240 } }] : TODAY_ROWS;
      return { status: 200, body: { data: rows } };
    }
    if (path === "/company-settings") return envelope([settings]);
    return envelope([]);
  });
  saved = [];
  undo = [
    registerBrowserCommand("plugin:dialog|save", (args) => `/saved/${String(args.defaultPath)}`),
    registerBrowserCommand("plugin:fs|write_file", (args) => {
      saved.push({ path: String(args.path), text: new TextDecoder("utf-8", { ignoreBOM: true }).decode(Uint8Array.from(args.data as number[])) });
      return null;
    }),
  ];
  useAuthStore.setState({ isAuthenticated: true, employee: buildEmployeeCopy({ id: "me", name: "Mira Petrova", team_id: "t1" }) });
});

afterEach(() => {
  undo.forEach((u) => u());
  http.restore();
  useAuthStore.setState(SIGNED_OUT);
  useToastStore.setState({ toasts: [] });
});

function Where() {
  return <p data-testid="where">{useLocation().pathname + useLocation().search}</p>;
}

function renderPage() {
  return renderRouted(
    <Routes>
      <Route path="/performance" element={<PerformancePage />} />
      <Route path="*" element={<Where />} />
    </Routes>,
    { at: "/performance" },
  );
}

const statValue = (title: string) => screen.getByText(title, { selector: "p" }).nextElementSibling?.textContent;

describe("the performance page", () => {
  it("asks for today's day and shows its totals, rate, sources and metrics", async () => {
    renderPage();
    await screen.findByText("Total Hours");
    const ask = http.requests.find((r) => r.path.endsWith("/performance-summary"))!;
    expect(Object.fromEntries(ask.query)).toEqual({ user_id: "me", date: isoDate(new Date()), period: "day" });
    expect(statValue("Total Hours")).toBe("4h");
    expect(statValue("Productive Hours")).toBe("2h");
    // (2 h productive + 1 h recorded overtime) of 4 h.
    expect(screen.getByText("+75%")).toBeInTheDocument();
    expect(screen.getByText("Today")).toBeInTheDocument();
    expect(screen.getByText("Corrected 13%")).toBeInTheDocument();
    const metrics = screen.getByRole("region", { name: "Performance Metrics" });
    expect(within(metrics).getByText("Good")).toBeInTheDocument();
    expect(within(metrics).getByText("9:00 AM - 10:00 AM")).toBeInTheDocument();
    expect(within(metrics).getByText("1 day")).toBeInTheDocument();
    expect(screen.getByRole("button", { name: "Next period" })).toBeDisabled();
    expect(screen.queryByText("Heads up")).toBeNull();
  });

  it("points to the general settings while the working hours are not set", async () => {
    settings = { standard_hours_per_day: 8, standard_hours_per_week: 0 };
    const user = userEvent.setup();
    renderPage();
    const banner = await screen.findByText("Heads up");
    await user.click(within(banner.closest("[role=status]")! as HTMLElement).getByRole("button", { name: "Configure" }));
    expect(screen.getByTestId("where")).toHaveTextContent("/organization?tab=settings&sub=general");
  });

  it("steps back a week, and exports that week's summary as CSV under the week's name", async () => {
    const user = userEvent.setup();
    renderPage();
    await screen.findByText("Total Hours");
    await user.click(screen.getByRole("radio", { name: "Week" }));
    await user.click(screen.getByRole("button", { name: "Previous period" }));
    const weekAgo = new Date();
    weekAgo.setDate(weekAgo.getDate() - 7);
    await waitFor(() =>
      expect(http.requests.some((r) => r.query.get("period") === "week" && r.query.get("date") === isoDate(weekAgo))).toBe(true),
    );
    expect(screen.getByRole("button", { name: "Next period" })).toBeEnabled();

    await user.click(screen.getByRole("button", { name: "Export" }));
    const dialog = screen.getByRole("dialog", { name: "Export Performance Data" });
    await user.click(within(dialog).getByRole("checkbox", { name: "Daily Breakdown" }));
    await user.click(within(dialog).getByRole("checkbox", { name: "Summary totals" }));
    expect(within(dialog).getByRole("button", { name: "Export CSV" })).toBeDisabled();
    await user.click(within(dialog).getByRole("checkbox", { name: "Summary totals" }));
    await user.click(within(dialog).getByRole("button", { name: "Export CSV" }));
    await waitFor(() => expect(saved).toHaveLength(1));
    expect(saved[0]!.path).toBe(`/saved/performance-${periodFileKey("week", weekAgo)}.csv`);
    expect(saved[0]!.text.split("\n").slice(0, 2)).toEqual(["\uFEFFCategory,Duration,Percentage", "Total,4h,100%"]);
    expect(useToastStore.getState().toasts.map((t) => t.message)).toEqual(["Performance data exported successfully"]);
  });
});
