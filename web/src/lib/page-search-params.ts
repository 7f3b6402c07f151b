// A page's search parameters as `useSearchParams` gives them, except that a
// write lands only while the window still shows the page. A page writes its
// own address after it is drawn (a default tab put in, a one-time parameter
// taken off), from effects that may run a moment later; a click on another
// page in that moment has already moved the window on, and the write, aimed
// at the page's own path, would take the user back and drop the page they
// asked for. The window's address is read from the router's history, which
// is ahead of what the router has drawn while a navigation is under way.
import { useCallback, useContext } from "react";
import { UNSAFE_NavigationContext, useLocation, useSearchParams, type SetURLSearchParams } from "react-router";

type LiveHistory = { location?: { pathname?: unknown } };

function livePathname(navigator: unknown): string | null {
  const pathname = (navigator as LiveHistory | null)?.location?.pathname;
  return typeof pathname === "string" ? pathname : null;
}

export function usePageSearchParams(): [URLSearchParams, SetURLSearchParams] {
  const [params, setParams] = useSearchParams();
  const { navigator } = useContext(UNSAFE_NavigationContext);
  const { pathname } = useLocation();
  const write = useCallback<SetURLSearchParams>(
    (next, options) => {
      const live = livePathname(navigator);
      if (live !== null && live !== pathname) return;
      setParams(next, options);
    },
    [navigator, pathname, setParams],
  );
  return [params, write];
}
