import { act, render, screen } from "@testing-library/react";
import { lazy, Suspense, useEffect, useState, type ComponentType } from "react";
import { Link, Route, Routes, UNSAFE_createMemoryHistory, unstable_HistoryRouter as HistoryRouter } from "react-router";
import { describe, expect, it } from "vitest";

import "../test/cleanup";
import { usePageSearchParams } from "./page-search-params";

function deferred<T>() {
  let resolve!: (value: T) => void;
  const promise = new Promise<T>((r) => (resolve = r));
  return { promise, resolve };
}

// A page whose tab gives way once something it waits for arrives, written
// into the address without a history entry, as the pages with tabs do.
function tabbedPage(arrived: Promise<void>) {
  return function TabbedPage() {
    const [params, setParams] = usePageSearchParams();
    const [ready, setReady] = useState(false);
    useEffect(() => void arrived.then(() => setReady(true)), []);
    useEffect(() => {
      if (ready) setParams({ tab: "second" }, { replace: true });
    }, [ready, setParams]);
    return (
      <main>
        <p>tabbed page, tab {params.get("tab") ?? "none"}</p>
        <Link to="/next">to the next page</Link>
      </main>
    );
  };
}

function setUp() {
  const history = UNSAFE_createMemoryHistory({ initialEntries: ["/tabs"], v5Compat: true });
  const arrived = deferred<void>();
  const chunk = deferred<{ default: ComponentType }>();
  const Tabbed = tabbedPage(arrived.promise);
  const Next = lazy(() => chunk.promise);
  render(
    <HistoryRouter history={history}>
      <Suspense fallback={<p>loading</p>}>
        <Routes>
          <Route path="/tabs" element={<Tabbed />} />
          <Route path="/next" element={<Next />} />
        </Routes>
      </Suspense>
    </HistoryRouter>,
  );
  return { history, arrived, chunk };
}

describe("a page's own search parameters", () => {
  it("write the page's address while the page is where the address is", async () => {
    const { history, arrived } = setUp();
    await act(async () => arrived.resolve());
    expect(history.location.pathname + history.location.search).toBe("/tabs?tab=second");
    expect(screen.getByText("tabbed page, tab second")).toBeTruthy();
  });

  // The next page's chunk is still loading, so the page left stays on screen
  // and its data arrives while it does. (The router's own setter takes the
  // user back to the page left.)
  it("leave the address alone once the user has left for a page whose code is loading", async () => {
    const { history, arrived, chunk } = setUp();
    await act(async () => screen.getByText("to the next page").click());
    expect(history.location.pathname).toBe("/next");
    expect(screen.getByText("tabbed page, tab none")).toBeTruthy();

    await act(async () => arrived.resolve());
    await act(async () => chunk.resolve({ default: () => <p>the next page</p> }));
    expect(history.location.pathname).toBe("/next");
    expect(screen.getByText("the next page")).toBeTruthy();
  });
});
