// The header's "your permissions" button: opens the read-only matrix of what
// the signed-in user may see and change. Render thread only.
import { ShieldCheck } from "lucide-react";
import { lazy, Suspense, useState } from "react";
import { useTranslation } from "react-i18next";

import { Tooltip } from "../../ui/blocks/tooltip";
import { ACCESS_LEVEL_BY_NUMBER, accessLevelNumber } from "../../domains/people/permissions/access-levels";
import { usePermissions } from "../../domains/people/permissions/use-permissions";
import { useAuthStore } from "../../stores/auth-store";
import { headerIconButton } from "./header-button";

// The matrix comes with its code when it is first opened.
const PermissionsMatrixDialog = lazy(() =>
  import("../../domains/people/permissions-matrix/permissions-matrix-dialog").then((m) => ({ default: m.PermissionsMatrixDialog })),
);

export function MyPermissionsButton() {
  const { t } = useTranslation("common");
  const { t: tRoles } = useTranslation("roles");
  const employee = useAuthStore((s) => s.employee);
  const { effectivePermissions, isCeo } = usePermissions();
  const [open, setOpen] = useState(false);
  if (!employee) return null;
  const label = t("myPermissionsButton");
  const level = ACCESS_LEVEL_BY_NUMBER[accessLevelNumber(employee.access_level) ?? 0];
  return (
    <>
      <Tooltip content={label} placement="bottom">
        <button type="button" aria-label={label} className={headerIconButton} onClick={() => setOpen(true)}>
          <ShieldCheck aria-hidden="true" className="h-4 w-4" />
        </button>
      </Tooltip>
      <Suspense fallback={null}>
        {open && (
          <PermissionsMatrixDialog
            open
            onClose={() => setOpen(false)}
            title={employee.name || label}
            subtitle={employee.email ?? ""}
            badges={level ? [{ label: tRoles(level.labelKey), color: level.color }] : []}
            permissions={effectivePermissions}
            ceoOverride={isCeo}
            singleDepartment={false}
          />
        )}
      </Suspense>
    </>
  );
}
