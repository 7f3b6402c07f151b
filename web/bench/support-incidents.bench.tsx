// The support page's incidents tab with 2,000 incidents in jsdom: its first
// drawing, and one re-sort by the response due (filter, sort and redraw
// every row). Run with `npm run bench`; the goal is under 200 ms for each.
import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { act, fireEvent, render } from "@testing-library/react";
import { MemoryRouter } from "react-router";
import { bench, describe } from "vitest";

import { loadTestTranslations } from "../src/test/test-i18n";
import { IncidentsTab } from "../src/features/support/incidents-tab";
import { filterIncidents } from "../src/domains/support/incident-list";
import { normalizeIncident } from "../src/domains/support/incident-record";
import { emptyFilters } from "../src/domains/support/list-filters";
import { useAuthStore } from "../src/stores/auth-store";
import { buildEmployeeCopy } from "../src/stores/employee-copy";

await loadTestTranslations("en");
useAuthStore.setState({
  isAuthenticated: true,
  employee: buildEmployeeCopy({ id: "emp-0", name: "Person 0", access_level: 1, timezone: "Europe/Sofia" }),
});

const STATUSES = ["new", "open", "in_progress", "pending_customer", "on_hold", "escalated", "resolved", "closed", "cancelled"];
const now = Date.now();
const incidents = Array.from({ length: 2000 }, (_, i) => ({
  _id: `inc-${i}`,
  incident_number: `INC-${10000 + i}`,
  title: `Incident number ${i}`,
  description: `Something broke in shop ${i % 40} after the update, again and again and again.`,
  status: STATUSES[i % STATUSES.length],
  priority: `p${(i % 4) + 1}`,
  client_id: i % 3 === 0 ? null : `client-${i % 20}`,
  client_name: i % 3 === 0 ? "" : `Client ${i % 20}`,
  assigned_to_id: `emp-${i % 30}`,
  assigned_to_name: `Person ${i % 30} Surname`,
  sla_response_due: i % 7 === 0 ? null : new Date(now + ((i * 7919) % 5000 - 2500) * 60000).toISOString(),
  sla_resolution_due: new Date(now + ((i * 104729) % 9000 - 3000) * 60000).toISOString(),
  sla_response_breached: i % 13 === 0,
  created_at: new Date(now - i * 3600000).toISOString(),
}));

function seededClient(): QueryClient {
  const client = new QueryClient({ defaultOptions: { queries: { retry: false, staleTime: Infinity, enabled: false } } });
  client.setQueryData(["incidents", undefined], incidents);
  for (const key of ["teams", "departments", "employees", "roles", "projects"]) client.setQueryData([key, undefined], []);
  return client;
}

const noop = () => {};

function renderTab() {
  return render(
    <QueryClientProvider client={seededClient()}>
      <MemoryRouter>
        <IncidentsTab crossNavId={null} onClearCrossNav={noop} onFilteredDataChange={noop} />
      </MemoryRouter>
    </QueryClientProvider>,
  );
}

describe("incidents list rules, 2,000 incidents", () => {
  const rows = incidents.map((r) => normalizeIncident(r));
  let desc = false;
  bench("filter and sort by the response due", () => {
    desc = !desc;
    filterIncidents(rows, { ...emptyFilters("sla_response", desc ? "desc" : "asc"), search: "incident" }, null);
  });
});

describe("incidents tab, 2,000 incidents", () => {
  bench(
    "first drawing",
    () => {
      const view = renderTab();
      view.unmount();
    },
    { iterations: 5, warmupIterations: 1 },
  );

  let view: ReturnType<typeof renderTab> | null = null;
  bench(
    "one re-sort by the response due",
    () => {
      const header = view!.getByRole("button", { name: "Response" });
      act(() => {
        fireEvent.click(header);
      });
    },
    {
      iterations: 10,
      warmupIterations: 2,
      setup: () => {
        localStorage.clear();
        view = renderTab();
      },
      teardown: () => {
        view?.unmount();
        view = null;
      },
    },
  );
});
