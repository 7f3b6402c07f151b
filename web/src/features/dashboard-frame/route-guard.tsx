// `RouteGuard`: shows a page only when the user may open it; otherwise the
// address is replaced by the dashboard, without an error message, so a
// guarded page opened by address never flashes its content.
import type { ReactNode } from "react";
import { Navigate } from "react-router";

import { usePermissions } from "../../lib/permissions/use-permissions";
import type { PermissionChecks } from "../../lib/permissions/permission-checks";

export type RouteGuardProps = { allowed: boolean | undefined; page: ReactNode };

export function RouteGuard({ allowed, page }: RouteGuardProps) {
  if (allowed === false) return <Navigate to="/" replace />;
  return <>{page}</>;
}

export type GuardedPageProps = { check: (p: PermissionChecks) => boolean; page: ReactNode };

export function GuardedPage({ check, page }: GuardedPageProps) {
  const permissions = usePermissions();
  return <RouteGuard allowed={check(permissions)} page={page} />;
}
