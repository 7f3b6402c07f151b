import { defaultScheduler, notifyManager } from "@tanstack/react-query";
import { act, renderHook, waitFor } from "@testing-library/react";
import { afterAll, beforeAll, beforeEach, describe, expect, it } from "vitest";

import { list, serviceTestEnv, signInAs } from "../../test/service-env";
import { useClientsPageData } from "./use-clients-page-data";

const env = serviceTestEnv({ translations: false });

const CLIENTS = [
  { _id: "c-harbor", name: "Harbor Foods", status_id: "s-act", account_manager_id: "e-georgi", updated_at: "2026-02-10T15:30:00.000Z" },
  { _id: "c-mill", name: "Old Mill", status_id: "s-act", updated_at: "2026-01-10T10:00:00.000Z" },
  { _id: "c-quill", name: "Quill & Co", status_id: "s-arc", updated_at: "2026-01-05T10:00:00.000Z" },
];
const EMPLOYEES = [
  { _id: "e-georgi", name: "Georgi Petrov", activity_status: "offline" },
  { _id: "e-ana", name: "Ana Ivanova", activity_status: "offline" },
];

// The cache tells its readers of a refetch at once, so a refetch awaited in
// `act` has been drawn when it returns, whether or not it changed anything.
beforeAll(() => notifyManager.setScheduler((tell) => tell()));
afterAll(() => notifyManager.setScheduler(defaultScheduler));

beforeEach(() => {
  signInAs({ id: "e1", name: "Elena", access_level: 1 });
  Object.assign(env.routes, {
    "GET /client-statuses": list([
      { _id: "s-act", name: "Active", order: 0, is_system: true, system_type: "active" },
      { _id: "s-arc", name: "Archived", order: 1, is_system: true, system_type: "archived" },
    ]),
    "GET /clients": list(CLIENTS),
    "GET /employees": list(EMPLOYEES),
  });
});

describe("the clients page's summaries read again", () => {
  it.each<[string, () => void, string[]]>([
    ["a refetch that brings the same records", () => undefined, ["c-harbor", "c-mill", "c-quill"]],
    [
      "someone who manages no client comes online",
      () => (env.routes["GET /employees"] = list(EMPLOYEES.map((e) => (e._id === "e-ana" ? { ...e, activity_status: "online" } : e)))),
      ["c-harbor", "c-mill", "c-quill"],
    ],
    ["one client renamed", () => (env.routes["GET /clients"] = list(CLIENTS.map((c) => (c._id === "c-mill" ? { ...c, name: "Old Mill Crafts" } : c)))), ["c-harbor", "c-quill"]],
    [
      "the manager a client shows renamed",
      () => (env.routes["GET /employees"] = list(EMPLOYEES.map((e) => (e._id === "e-georgi" ? { ...e, name: "Georgi Ivanov" } : e)))),
      ["c-mill", "c-quill"],
    ],
  ])("%s: the unchanged clients keep their objects", async (_case, change, kept) => {
    const { result } = renderHook(() => useClientsPageData(), { wrapper: env.wrapper });
    await waitFor(() => expect(result.current.clients.find((c) => c.id === "c-harbor")?.account_manager_name).toBe("Georgi Petrov"));
    const before = result.current.clients;
    change();
    await act(() => env.client.invalidateQueries());
    const after = result.current.clients;
    expect(after.map((c) => c.id)).toEqual(before.map((c) => c.id));
    expect(after.filter((c, i) => c === before[i]).map((c) => c.id)).toEqual(kept);
    // Nothing changed for any client: the list itself is the one drawn.
    expect(after === before).toBe(kept.length === before.length);
  });

  it("shows what changed in a client read again", async () => {
    const { result } = renderHook(() => useClientsPageData(), { wrapper: env.wrapper });
    await waitFor(() => expect(result.current.clients).toHaveLength(3));
    env.routes["GET /clients"] = list(CLIENTS.map((c) => (c._id === "c-mill" ? { ...c, name: "Old Mill Crafts" } : c)));
    await act(() => env.client.invalidateQueries());
    expect(result.current.clients.map((c) => c.name)).toEqual(["Harbor Foods", "Old Mill Crafts", "Quill & Co"]);
  });
});
