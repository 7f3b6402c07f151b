// The tasks page with 2,000 tasks and 1,000 subtasks in jsdom: its first
// render, and one change of the search text (filter, sort, group and draw
// the window of rows in view). Run with `npm run bench`; the Chromium figures
// come from `node e2e/tasks-perf.mjs`, whose goal is under 100 ms for a
// filter change.
import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { act, fireEvent, render } from "@testing-library/react";
import { MemoryRouter } from "react-router";
import { bench, describe } from "vitest";

import { loadTestTranslations } from "../src/test/test-i18n";
import { TasksPage } from "../src/features/tasks/tasks-page";
import { useAuthStore } from "../src/stores/auth-store";
import { buildEmployeeCopy } from "../src/stores/employee-copy";
import { manyTasks } from "../src/features/tasks/testing/many-tasks";

await loadTestTranslations("en");
useAuthStore.setState({
  isAuthenticated: true,
  employee: buildEmployeeCopy({ id: "emp-0", name: "Person 0", access_level: 1, timezone: "Europe/Sofia" }),
});

const workspace = manyTasks(2000, 1000);

function seededClient(): QueryClient {
  const client = new QueryClient({ defaultOptions: { queries: { retry: false, staleTime: Infinity, enabled: false } } });
  client.setQueryData(["tasks", undefined], workspace.tasks);
  client.setQueryData(["subtasks", undefined], workspace.subtasks);
  client.setQueryData(["taskStatuses", undefined], workspace.statuses);
  client.setQueryData(["projects", undefined], workspace.projects);
  client.setQueryData(["employees", undefined], workspace.employees);
  return client;
}

function renderPage() {
  return render(
    <QueryClientProvider client={seededClient()}>
      <MemoryRouter>
        <TasksPage />
      </MemoryRouter>
    </QueryClientProvider>,
  );
}

describe("tasks page, 2,000 tasks", () => {
  bench(
    "first render",
    () => {
      const view = renderPage();
      view.unmount();
    },
    { iterations: 10, warmupIterations: 2 },
  );

  let view: ReturnType<typeof renderPage> | null = null;
  let search: HTMLInputElement | null = null;
  let flip = false;
  bench(
    "one change of the search text",
    () => {
      flip = !flip;
      act(() => {
        fireEvent.change(search!, { target: { value: flip ? "task 1" : "" } });
      });
    },
    {
      iterations: 30,
      warmupIterations: 3,
      setup: () => {
        view = renderPage();
        search = view.container.querySelector<HTMLInputElement>("input[type=search]");
      },
      teardown: () => {
        view?.unmount();
        view = null;
      },
    },
  );
});
