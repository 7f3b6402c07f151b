// Which window a page is in, from its address: `?window=dashboard` marks the
// dashboard window, anything else the timer window `main`. Read once when the
// module loads; the address of a window never changes its role, so every
// address the dashboard window navigates to keeps the parameter.

export const TIMER_WINDOW = "main";
export const WINDOW_ROLE_PARAM = "window";
export const DASHBOARD_WINDOW = "dashboard";

export function windowRoleOf(search: string): typeof TIMER_WINDOW | typeof DASHBOARD_WINDOW {
  return new URLSearchParams(search).get(WINDOW_ROLE_PARAM) === DASHBOARD_WINDOW ? DASHBOARD_WINDOW : TIMER_WINDOW;
}

const role = windowRoleOf(typeof location === "undefined" ? "" : location.search);

export function isDashboardWindow(): boolean {
  return role === DASHBOARD_WINDOW;
}

export function ownWindowLabel(): string {
  return role;
}
