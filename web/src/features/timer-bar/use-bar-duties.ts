// The timer bar's periodic duties while an employee with finished onboarding
// holds it: goal progress refreshed every 300 s, each celebration the service
// reports sent to all windows as `goal-completed`; and on gaining the focus
// the bar is put on top again (not while signing out or in the login shape).
// While onboarding is not finished the dashboard is opened once, for the
// onboarding there. Every failure is silent. Single event loop; the interval
// and listeners end with the bar.
import { useEffect, useRef } from "react";

import { goalsApi } from "../../api/resources/people/goals";
import { useAuthStore } from "../../stores/auth-store";
import { openDashboardWindow } from "../../windows/dashboard-window";
import { isSigningOut } from "../../windows/sign-out";
import { isLoginLayout } from "../../windows/timer-window";
import { reassertTopmost } from "../../windows/topmost-guard";
import { sendWindowEvent } from "../../windows/window-events";

export const GOAL_REFRESH_MS = 300_000;

async function refreshGoals(): Promise<void> {
  const employeeId = useAuthStore.getState().employee?.id;
  if (!employeeId) return;
  try {
    const reply = await goalsApi.refreshProgress(employeeId);
    for (const c of Array.isArray(reply?.celebrations) ? reply.celebrations : []) {
      if (!c || typeof c.title !== "string") continue;
      sendWindowEvent("goal-completed", {
        title: c.title,
        rewardPoints: Number(c.rewardPoints) || 0,
        difficulty: c.difficulty,
        trackingType: String(c.trackingType ?? ""),
      });
    }
  } catch {
    // The next refresh asks again.
  }
}

export function useBarDuties(): void {
  const onboarded = useAuthStore((s) => s.employee?.onboarding_completed === true);
  const signedIn = useAuthStore((s) => s.isAuthenticated);
  const openedForOnboarding = useRef(false);

  useEffect(() => {
    if (!signedIn || onboarded || openedForOnboarding.current) return;
    openedForOnboarding.current = true;
    void openDashboardWindow().catch(() => undefined);
  }, [signedIn, onboarded]);

  useEffect(() => {
    if (!onboarded) return;
    const every = setInterval(() => void refreshGoals(), GOAL_REFRESH_MS);
    const onFocus = () => {
      if (!isSigningOut() && !isLoginLayout()) reassertTopmost();
    };
    window.addEventListener("focus", onFocus);
    return () => {
      clearInterval(every);
      window.removeEventListener("focus", onFocus);
    };
  }, [onboarded]);
}
