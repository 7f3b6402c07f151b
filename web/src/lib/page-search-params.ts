// A page's own search parameters. A route change runs in a transition, so the
// page being left stays mounted, and keeps answering its data, until the next
// page's code and texts have loaded. An address it rewrote in that time (a tab
// that gives way once the viewer's rights arrive, say) replaced the address
// just navigated to, and the click that left the page was lost. The setter
// given here writes only while the live address is still the page's own path.
import { useCallback, useContext } from "react";
import { UNSAFE_NavigationContext, useLocation, useSearchParams } from "react-router";

type SearchParamsHook = typeof useSearchParams;

// Every history the routers are given knows where it is; a navigator that
// does not say is taken to be where the page is.
function livePath(navigator: unknown): string | undefined {
  const location = (navigator as { location?: { pathname?: unknown } }).location;
  return typeof location?.pathname === "string" ? location.pathname : undefined;
}

export function usePageSearchParams(...args: Parameters<SearchParamsHook>): ReturnType<SearchParamsHook> {
  const [params, setParams] = useSearchParams(...args);
  const { pathname } = useLocation();
  const { navigator } = useContext(UNSAFE_NavigationContext);
  const set = useCallback<ReturnType<SearchParamsHook>[1]>(
    (next, options) => {
      const live = livePath(navigator);
      if (live !== undefined && live !== pathname) return;
      setParams(next, options);
    },
    [navigator, pathname, setParams],
  );
  return [params, set];
}
