// `usePermissions`: the permission checks for the signed-in employee, read
// from the session store. Holds no state of its own; a refreshed employee
// record changes every answer at the next render. React render thread only.
import { useMemo } from "react";

import { useAuthStore } from "../../../stores/auth-store";
import { permissionChecks, type PermissionChecks } from "./permission-checks";

export function usePermissions(): PermissionChecks {
  const employee = useAuthStore((s) => s.employee);
  return useMemo(() => permissionChecks(employee), [employee]);
}
