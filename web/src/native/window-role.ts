// Which of the two windows this page is. The timer window (`main`) owns the
// session and its refreshes; the dashboard only adopts what it is handed.

import { currentWindowLabel } from "./bridge";

export function inDashboardWindow(): boolean {
  return currentWindowLabel() === "dashboard";
}

export function inTimerWindow(): boolean {
  return !inDashboardWindow();
}
