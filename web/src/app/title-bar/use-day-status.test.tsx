import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { act, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";

import "../../test/cleanup";
import { isOwnEvent, useToday } from "./use-day-status";

afterEach(() => vi.useRealTimers());

function Today() {
  return <output aria-label="today">{useToday()}</output>;
}

describe("useToday", () => {
  it("moves on just after local midnight, marks the cached events stale and re-arms for the next one", () => {
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout", "Date"] });
    vi.setSystemTime(new Date(2026, 11, 15, 23, 59, 30));
    const client = new QueryClient();
    client.setQueryData(["events", "all", { date_from: "2026-12-13" }], []);
    client.setQueryData(["shiftTemplates"], []);
    render(
      <QueryClientProvider client={client}>
        <Today />
      </QueryClientProvider>,
    );
    const shown = () => screen.getByRole("status", { name: "today" }).textContent;
    expect(shown()).toBe("2026-12-15");

    act(() => vi.advanceTimersByTime(30_000));
    expect(shown()).toBe("2026-12-15");
    act(() => vi.advanceTimersByTime(1_000));
    expect(shown()).toBe("2026-12-16");
    expect(client.getQueryState(["events", "all", { date_from: "2026-12-13" }])?.isInvalidated).toBe(true);
    expect(client.getQueryState(["shiftTemplates"])?.isInvalidated).toBe(false);

    act(() => vi.advanceTimersByTime(24 * 3600_000));
    expect(shown()).toBe("2026-12-17");
  });
});

describe("isOwnEvent", () => {
  it.each<[string, Record<string, unknown>, boolean]>([
    ["the employee's own", { user_id: "me" }, true],
    ["organised by them", { organizer_id: "me" }, true],
    ["attended by them", { attendee_ids: ["x", "me"] }, true],
    ["someone else's", { user_id: "x", organizer_id: "y", attendee_ids: ["z"] }, false],
    ["nobody's", {}, false],
  ])("%s", (_what, event, want) => expect(isOwnEvent(event, "me")).toBe(want));
});
