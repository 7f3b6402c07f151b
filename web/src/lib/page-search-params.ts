// A page's own search parameters. A route change runs in a transition, so the
// page being left stays mounted, and keeps answering its data, until the next
// page's code and texts have loaded. An address it rewrote in that time (a tab
// that gives way once the viewer's rights arrive, say) replaced the address
// just navigated to, and the click that left the page was lost. The setter
// given here writes only while the live address is still the page's own path.
//
// For the same reason, a change worked out from the parameters (a tab chosen,
// which drops another's own parameter) starts from the live address, not from
// the one last drawn: two clicks closer together than a loaded machine draws
// the first would have the second undo it.
import { useCallback, useContext } from "react";
import { UNSAFE_NavigationContext, useLocation, useSearchParams } from "react-router";

type SearchParamsHook = typeof useSearchParams;

// Every history the routers are given knows where it is; a navigator that
// does not say is taken to be where the page is.
function liveLocation(navigator: unknown): { pathname?: string; search?: string } {
  const location = (navigator as { location?: { pathname?: unknown; search?: unknown } }).location;
  return {
    pathname: typeof location?.pathname === "string" ? location.pathname : undefined,
    search: typeof location?.search === "string" ? location.search : undefined,
  };
}

export function usePageSearchParams(...args: Parameters<SearchParamsHook>): ReturnType<SearchParamsHook> {
  const [params, setParams] = useSearchParams(...args);
  const { pathname } = useLocation();
  const { navigator } = useContext(UNSAFE_NavigationContext);
  const set = useCallback<ReturnType<SearchParamsHook>[1]>(
    (next, options) => {
      const live = liveLocation(navigator);
      if (live.pathname !== undefined && live.pathname !== pathname) return;
      if (typeof next === "function" && live.search !== undefined) setParams(next(new URLSearchParams(live.search)), options);
      else setParams(next, options);
    },
    [navigator, pathname, setParams],
  );
  return [params, set];
}
