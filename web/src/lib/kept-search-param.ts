// A browser history whose every address carries one search parameter, for a
// window whose role is read from its address at load: whatever a page
// navigates to, a reload (or the shell's crash recovery, which reloads the
// current address) finds the parameter still there. Other parameters of an
// address stay as they are.
import type { ComponentProps } from "react";
import { parsePath, UNSAFE_createBrowserHistory, type To, type unstable_HistoryRouter } from "react-router";

export type RouterHistory = ComponentProps<typeof unstable_HistoryRouter>["history"];

export function withSearchParam(to: To, name: string, value: string): To {
  const path = typeof to === "string" ? parsePath(to) : to;
  const search = new URLSearchParams(path.search ?? "");
  search.set(name, value);
  return { ...path, search: `?${search.toString()}` };
}

export function historyKeepingParam(name: string, value: string, history: RouterHistory = UNSAFE_createBrowserHistory({ v5Compat: true })): RouterHistory {
  const kept = (to: To) => withSearchParam(to, name, value);
  return {
    get action() {
      return history.action;
    },
    get location() {
      return history.location;
    },
    createHref: (to) => history.createHref(kept(to)),
    createURL: (to) => history.createURL(kept(to)),
    encodeLocation: (to) => history.encodeLocation(to),
    push: (to, state) => history.push(kept(to), state),
    replace: (to, state) => history.replace(kept(to), state),
    go: (delta) => history.go(delta),
    listen: (listener) => history.listen(listener),
  };
}
