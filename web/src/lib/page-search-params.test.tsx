import { act, render, screen } from "@testing-library/react";
import { lazy, Suspense, useEffect, useLayoutEffect, useState, type ComponentType } from "react";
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

// A page that puts its default tab into its address as soon as it is drawn,
// as the organization page does for a tab the viewer may not see; `clicked`
// is the user's click on another page, landing after the page is drawn and
// before its effects have run (its layout effects come first).
function DefaultTabPage({ clicked }: { clicked: () => void }) {
  const [params, setParams] = usePageSearchParams();
  useLayoutEffect(() => clicked(), [clicked]);
  useEffect(() => {
    if (!params.get("tab")) setParams({ tab: "second" }, { replace: true });
  }, [params, setParams]);
  return <p>tabbed page, tab {params.get("tab") ?? "none"}</p>;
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

  // Seen in the real window on two cores: the sidebar's next page was clicked
  // the moment the organization page showed, and its tab, written a moment
  // later, took the window back to it.
  it("leave the address alone when the user left before the page's first effects ran", async () => {
    const history = UNSAFE_createMemoryHistory({ initialEntries: ["/"], v5Compat: true });
    const clicked = () => history.push("/next");
    render(
      <HistoryRouter history={history}>
        <Routes>
          <Route path="/" element={<p>the first page</p>} />
          <Route path="/tabs" element={<DefaultTabPage clicked={clicked} />} />
          <Route path="/next" element={<p>the next page</p>} />
        </Routes>
      </HistoryRouter>,
    );
    await act(async () => history.push("/tabs"));
    expect(history.location.pathname + history.location.search).toBe("/next");
    expect(screen.getByText("the next page")).toBeTruthy();
  });

  // Seen in the browser with a slowed processor: a settings tab's own `sub`
  // came back into the address when another tab and then the settings tab
  // were chosen before the page had drawn the first choice.
  it("work a change out from the live address when the last one is not drawn yet", async () => {
    const history = UNSAFE_createMemoryHistory({ initialEntries: ["/tabs?tab=settings&sub=payroll"], v5Compat: true });
    let choose: (tab: string) => void = () => undefined;
    function TabsPage() {
      const [params, setParams] = usePageSearchParams();
      choose = (tab) =>
        setParams(
          (current) => {
            const next = new URLSearchParams(current);
            next.set("tab", tab);
            if (tab !== "settings") next.delete("sub");
            return next;
          },
          { replace: true },
        );
      return <p>tab {params.get("tab")}</p>;
    }
    render(
      <HistoryRouter history={history}>
        <Routes>
          <Route path="/tabs" element={<TabsPage />} />
        </Routes>
      </HistoryRouter>,
    );
    // Two clicks in one task: nothing is drawn between them.
    act(() => {
      choose("departments");
      choose("settings");
    });
    expect(history.location.search).toBe("?tab=settings");
    expect(screen.getByText("tab settings")).toBeTruthy();
  });
});
