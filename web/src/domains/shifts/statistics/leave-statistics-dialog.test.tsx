import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { act, render, screen } from "@testing-library/react";
import type { ReactNode } from "react";
import { beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

import { listPage, type FakeReply } from "../../../api/testing/fake-http";
import { fakeHttpEachTest } from "../../../test/fake-http-each-test";
import "../../../test/cleanup";
import { loadTestTranslations } from "../../../test/test-i18n";
import { buildLeaveBalances, buildLeaveTypeMap } from "../page-records";
import { EMPTY_SHIFTS_CONTEXT, ShiftsPageContext, type ShiftsPageContextValue } from "../shifts-page-context";
import { LeaveStatisticsDialog } from "./leave-statistics-dialog";

vi.setConfig({ testTimeout: 20_000 });
beforeAll(() => loadTestTranslations("en"));

const year = new Date().getFullYear();
const types = buildLeaveTypeMap([
  { _id: "lt-annual", code: "ANNUAL", name: "Annual leave", is_paid: true, default_days_per_year: 20 },
  { _id: "lt-sick", code: "SICK", name: "Sick leave", default_days_per_year: 0 },
]);
const storedRecord = { _id: "lb-1", employee_id: "me", year, balances: [{ leave_type_code: "ANNUAL", leave_type_name: "Annual leave", total_days: 20, used_days: 4, pending_days: 0, carried_over_days: 0 }] };

let lookup: unknown[];
let create: FakeReply;
const http = fakeHttpEachTest((r) => (r.method === "POST" ? create : listPage(lookup, 1, 100, lookup.length)));
beforeEach(() => {
  lookup = [];
  create = { status: 201, body: { data: { _id: "lb-new" } } };
});

function open(more: Partial<ShiftsPageContextValue> = {}) {
  const value: ShiftsPageContextValue = {
    ...EMPTY_SHIFTS_CONTEXT,
    currentUserId: "me",
    allEmployees: [{ id: "me", name: "Ana Petrova", team_id: "t" }],
    leaveTypeMap: types,
    ...more,
  };
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  const tree = (v: ShiftsPageContextValue): ReactNode => (
    <QueryClientProvider client={client}>
      <ShiftsPageContext.Provider value={v}>
        <LeaveStatisticsDialog onClose={vi.fn()} canAssignShifts={false} />
      </ShiftsPageContext.Provider>
    </QueryClientProvider>
  );
  const view = render(tree(value));
  return { rerender: (next: Partial<ShiftsPageContextValue>) => view.rerender(tree({ ...value, ...next })) };
}
const posts = () => http.requests.filter((r) => r.method === "POST");
const lookups = () => http.requests.filter((r) => r.method === "GET" && r.path.endsWith("/leave-balances"));

describe("the year record of an employee without one", () => {
  it("is looked up first, then made of the types with a yearly allowance", async () => {
    open();
    await vi.waitFor(() => expect(posts()).toHaveLength(1));
    expect(Object.fromEntries(lookups()[0]!.query)).toEqual({ employee_id: "me", year: String(year) });
    expect(posts()[0]!.json).toEqual({
      employee_id: "me",
      year,
      balances: [{ leave_type_code: "ANNUAL", leave_type_name: "Annual leave", total_days: 20, used_days: 0, pending_days: 0, carried_over_days: 0 }],
    });
  });

  it("is not made again when the service already holds it, whose balances show", async () => {
    lookup = [storedRecord];
    open();
    expect(await screen.findByText("16d left")).toBeInTheDocument();
    expect(posts()).toEqual([]);
  });

  it("is tried once only while the dialog is open when the service refuses it", async () => {
    create = { status: 500, body: { message: "down" } };
    const { rerender } = open();
    await vi.waitFor(() => expect(posts()).toHaveLength(1));
    expect(await screen.findByText("No leave types with default allocations found")).toBeInTheDocument();
    rerender({ leaveTypeMap: buildLeaveTypeMap([...new Set(types.values()), { _id: "lt-study", code: "STUDY", name: "Study", default_days_per_year: 5 }]) });
    await act(async () => {});
    expect(screen.getByText("No leave types with default allocations found")).toBeInTheDocument();
    expect(posts()).toHaveLength(1);
  });

  it("is not asked for when the page's list holds the employee's record", async () => {
    open(buildLeaveBalances([storedRecord]));
    expect(await screen.findByText("16d left")).toBeInTheDocument();
    expect([lookups(), posts()]).toEqual([[], []]);
  });
});
