import { act, cleanup, render, screen } from "@testing-library/react";
import { useEffect, useLayoutEffect } from "react";
import { Route, Routes, UNSAFE_createMemoryHistory, unstable_HistoryRouter as HistoryRouter } from "react-router";
import { afterEach, describe, expect, it } from "vitest";

import { usePageSearchParams } from "./page-search-params";

afterEach(cleanup);

type History = ReturnType<typeof UNSAFE_createMemoryHistory>;

// A page that, once drawn, puts its default tab into its address, as the
// organization page does for a tab the user may not see.
function TabbedPage({ history, clickedAway }: { history: History; clickedAway: string | null }) {
  const [params, setParams] = usePageSearchParams();
  // The user's click on another page, landing after the page is drawn and
  // before its effects have run (layout effects run first).
  useLayoutEffect(() => {
    if (clickedAway) history.push(clickedAway);
  }, [history, clickedAway]);
  useEffect(() => {
    if (!params.get("tab")) setParams({ tab: "departments" }, { replace: true });
  }, [params, setParams]);
  return <p>organization {params.get("tab")}</p>;
}

// The window at its first page, then the page opened.
async function openPage(clickedAway: string | null) {
  const history = UNSAFE_createMemoryHistory({ initialEntries: ["/"], v5Compat: true });
  render(
    <HistoryRouter history={history}>
      <Routes>
        <Route path="/" element={<p>dashboard</p>} />
        <Route path="/organization" element={<TabbedPage history={history} clickedAway={clickedAway} />} />
        <Route path="/approvals" element={<p>approvals</p>} />
      </Routes>
    </HistoryRouter>,
  );
  await act(async () => history.push("/organization"));
  return history;
}

describe("usePageSearchParams", () => {
  it.each([
    { when: "the window still shows the page", clickedAway: null, address: "/organization?tab=departments", shown: "organization departments" },
    { when: "the user has moved on to another page", clickedAway: "/approvals", address: "/approvals", shown: "approvals" },
  ])("a page's own write to its address lands only while $when", async ({ clickedAway, address, shown }) => {
    const history = await openPage(clickedAway);
    expect(history.location.pathname + history.location.search).toBe(address);
    expect(await screen.findByText(shown)).toBeTruthy();
    expect(history.index).toBe(clickedAway ? 2 : 1);
  });
});
