// Gives the page frame what it asks about the route in front: whether it has
// a tour (and a way to ask for it) and its help, with the features the user
// may not view left out.
import { useMemo, type ReactNode } from "react";

import { getPageHelp } from "./page-help";
import { getPageTour } from "./page-tours";
import type { PermissionChecks } from "../domains/people/permissions/permission-checks";
import { usePermissions } from "../domains/people/permissions/use-permissions";
import { useOnboardingStore } from "../stores/onboarding/onboarding-store";
import { PageGuidanceContext, type PageGuidance } from "../ui/frame/page-guidance";

// A named check of the permission checks that takes no arguments; an unknown
// name never passes.
export function passesCheck(checks: PermissionChecks, name: string): boolean {
  const check: unknown = Object.hasOwn(checks, name) ? (checks as Record<string, unknown>)[name] : undefined;
  return typeof check === "function" && check.length === 0 ? (check as () => unknown)() === true : false;
}

export function PageGuidanceProvider({ children }: { children: ReactNode }) {
  const checks = usePermissions();
  const requestTour = useOnboardingStore((s) => s.requestTour);
  const guidance = useMemo<PageGuidance>(
    () => ({
      hasTour: (route) => getPageTour(route) !== undefined,
      requestTour,
      pageHelp: (route) => getPageHelp(route, checks.hasViewAny),
      passes: (name) => passesCheck(checks, name),
    }),
    [checks, requestTour],
  );
  return <PageGuidanceContext.Provider value={guidance}>{children}</PageGuidanceContext.Provider>;
}
