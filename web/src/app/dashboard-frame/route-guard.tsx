// `RouteGuard`: shows a page only when the user may open it; otherwise the
// address is replaced by the dashboard, without an error message, so a
// guarded page opened by address never flashes its content.
import type { ReactNode } from "react";
import { Navigate } from "react-router";

export type RouteGuardProps = { allowed: boolean | undefined; page: ReactNode };

export function RouteGuard({ allowed, page }: RouteGuardProps) {
  if (allowed === false) return <Navigate to="/" replace />;
  return <>{page}</>;
}
