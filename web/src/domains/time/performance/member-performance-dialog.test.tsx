import { screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

import { connectTestSession } from "../../../test/test-session";
import { envelope, installFakeHttp, type FakeHttp } from "../../../api/testing/fake-http";
import { registerBrowserCommand } from "../../../native/bridge";
import { SIGNED_OUT, useAuthStore } from "../../../stores/auth-store";
import { buildEmployeeCopy } from "../../../stores/employee-copy";
import "../../../test/cleanup";
import { loadTestTranslations } from "../../../test/test-i18n";
import { MemberPerformanceDialog } from "./member-performance-dialog";
import { isoDate } from "./performance-period";
import { renderRouted } from "../../../test/render-with-queries";

vi.setConfig({ testTimeout: 20_000 });
beforeAll(() => loadTestTranslations("en"));

let http: FakeHttp;
let rows: unknown[];
let savedPaths: string[];
let undo: (() => void)[];

beforeEach(() => {
  connectTestSession();
  // 2 h productive (30 min of it corrected), 1 h recorded overtime, 1 h idle.
  rows = [
    { period: 9, productive: 120, edited: 1 },
    { period: 10, idle: 60 },
    { period: 18, overtime: 60 },
  ];
  http = installFakeHttp((request) => {
    const path = request.path.replace("/api/v1", "");
    if (path.endsWith("performance-summary")) return { status: 200, body: { data: rows } };
    return envelope([]);
  });
  savedPaths = [];
  undo = [
    registerBrowserCommand("plugin:dialog|save", (args) => {
      savedPaths.push(String(args.defaultPath));
      return null;
    }),
  ];
  useAuthStore.setState({ isAuthenticated: true, employee: buildEmployeeCopy({ id: "mgr", name: "Georgi Ivanov", team_id: "t1" }) });
});

afterEach(() => {
  undo.forEach((u) => u());
  http.restore();
  useAuthStore.setState(SIGNED_OUT);
});

function open(props: { teamId?: string; entityLabel?: string } = {}) {
  renderRouted(<MemberPerformanceDialog open onClose={() => undefined} member={{ id: "e7", name: "Zoë Lefèvre" }} {...props} />);
  return screen.getByRole("dialog", { name: "View Performance" });
}

const summaryAsks = () => http.requests.filter((r) => r.path.endsWith("performance-summary"));

describe("the member performance dialog", () => {
  it("shows a member's day: productivity without overtime, tiles, the rows and their totals", async () => {
    const dialog = open();
    expect(within(dialog).getByText("Performance overview for Zoë Lefèvre")).toBeInTheDocument();
    await within(dialog).findByText("50%");
    const ask = summaryAsks()[0]!;
    expect(ask.path).toBe("/api/v1/time-entries/performance-summary");
    expect(Object.fromEntries(ask.query)).toEqual({ user_id: "e7", date: isoDate(new Date()), period: "day" });
    const table = within(dialog).getByRole("table");
    const bodyRows = within(table).getAllByRole("row").map((r) => r.textContent);
    expect(bodyRows).toEqual([
      "PeriodProductiveIdleBreakOvertimeTotal",
      "09:00 – 10:00*2h0h0h0h2h",
      "10:00 – 11:000h1h0h0h1h",
      "18:00 – 19:000h0h0h1h1h",
      "Total2h1h0h1h4h",
    ]);
    expect(within(dialog).getByRole("button", { name: "Next period" })).toBeDisabled();
  });

  it("reads a team's summary, offers no day edit for a team, and names the export after the entity", async () => {
    const user = userEvent.setup();
    const dialog = open({ teamId: "t9", entityLabel: "Team" });
    expect(within(dialog).getByText("Performance overview for Team Zoë Lefèvre")).toBeInTheDocument();
    await within(dialog).findByText("50%");
    expect(summaryAsks().map((r) => [r.path, r.query.get("team_id")])).toEqual([["/api/v1/time-entries/team-performance-summary", "t9"]]);
    expect(within(dialog).queryByRole("button", { name: "Edit time" })).toBeNull();
    await user.click(within(dialog).getByRole("button", { name: "Export" }));
    await user.click(screen.getByRole("button", { name: "Export CSV" }));
    await waitFor(() => expect(savedPaths).toEqual([`performance-zoe-lefevre-${isoDate(new Date())}.csv`]));
  });

  it("says so when the period holds nothing, and opens the day edit for the member", async () => {
    rows = [];
    const user = userEvent.setup();
    const dialog = open();
    await within(dialog).findByText("No performance data available");
    await user.click(within(dialog).getByRole("button", { name: "Edit time" }));
    await screen.findByRole("dialog", { name: "Edit tracked time" });
    await waitFor(() =>
      expect(http.requests.some((r) => r.path === "/api/v1/time-entries" && r.query.get("user_id") === "e7")).toBe(true),
    );
  });
});
