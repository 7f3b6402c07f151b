// A small in-memory service for the timer engine's unit tests: the day's time
// entries, assigned shifts and the service clock, with an offline switch and
// a record of every write. Test-only; put in place of the services by
// `mockEngineServices`.
import { vi } from "vitest";

import { ApiError, TransportError } from "../../api/api-error";
import type { HoursMap } from "../hours-map";

export type FakeEntry = { _id: string; id: string; date: string; user_id: string; hours: HoursMap };
export type FakeShift = { _id: string; date: string; startTime?: string; endTime?: string; templateId?: string };

const emptyState = () => ({
  offline: false,
  shiftsFail: null as null | "offline" | 404,
  clockMs: null as number | null,
  entries: [] as FakeEntry[],
  shifts: [] as FakeShift[],
  templates: [] as Array<Record<string, unknown>>,
  writes: [] as Array<{ method: string; id?: string; body: unknown }>,
  statuses: [] as string[],
  nextId: 1,
});

export function createFakeService() {
  const state = emptyState();
  // Puts the service back as it was made, so no test sees another's days,
  // writes or switches.
  const reset = () => {
    Object.assign(state, emptyState());
  };
  const guard = () => {
    if (state.offline) throw new TransportError("Network unavailable");
  };
  const copy = <T>(v: T): T => JSON.parse(JSON.stringify(v)) as T;
  const api = {
    timeEntriesApi: {
      getAll: async (params: { user_id: string; date_from: string }) => {
        guard();
        return copy(state.entries.filter((e) => e.user_id === params.user_id && e.date === params.date_from));
      },
      agentCreate: async (body: { date: string; user_id: string; hours: HoursMap }) => {
        guard();
        const id = `entry-${state.nextId++}`;
        const entry = { _id: id, id, date: body.date, user_id: body.user_id, hours: copy(body.hours) };
        state.entries.push(entry);
        state.writes.push({ method: "POST", id, body: copy(body) });
        return copy(entry);
      },
      agentUpdate: async (id: string, body: { hours: HoursMap }) => {
        guard();
        const entry = state.entries.find((e) => e.id === id);
        if (!entry) throw new ApiError("Not found", 404);
        entry.hours = copy(body.hours);
        state.writes.push({ method: "PATCH", id, body: copy(body) });
        return copy(entry);
      },
    },
    assignedShiftsApi: {
      getAllPages: async (params: { date_from: string; date_to: string }) => {
        guard();
        if (state.shiftsFail === "offline") throw new TransportError("Network unavailable");
        if (state.shiftsFail === 404) throw new ApiError("Not found", 404);
        return copy(state.shifts.filter((s) => s.date >= params.date_from && s.date < params.date_to));
      },
    },
    shiftTemplatesApi: {
      getAllPages: async () => {
        guard();
        return copy(state.templates);
      },
    },
    employeesApi: {
      updateActivityStatus: async (status: string) => {
        guard();
        state.statuses.push(status);
        return null;
      },
    },
    apiClient: {
      get: async (path: string) => {
        guard();
        if (path === "/time/now" && state.clockMs !== null) return { unix_ms: state.clockMs };
        throw new ApiError("Not found", 404);
      },
    },
  };
  return { state, api, reset };
}

export type FakeService = ReturnType<typeof createFakeService>;

// The fake put in place of the services the engine calls, for the modules
// each test file imports after it; call it from `vi.hoisted` so the engine's
// own imports already see it.
export function mockEngineServices() {
  const fake = createFakeService();
  vi.doMock("../../api/resources/time/time-entries", () => ({ timeEntriesApi: fake.api.timeEntriesApi }));
  vi.doMock("../../api/resources/time/shifts", () => ({
    assignedShiftsApi: fake.api.assignedShiftsApi,
    shiftTemplatesApi: fake.api.shiftTemplatesApi,
  }));
  vi.doMock("../../api/resources/people/organisation", () => ({ employeesApi: fake.api.employeesApi }));
  vi.doMock("../../api/client", () => ({ apiClient: fake.api.apiClient }));
  return fake;
}
