// A role's permission matrix, read-only: its own map, or the preset of its
// level when it has none, badged with the level and the preset it equals.
import { useTranslation } from "react-i18next";

import type { Role } from "../../api/records/people";
import { accessLevelOf } from "../../domains/people/permissions/access-levels";
import type { PermissionMap } from "../../domains/people/permissions/catalog";
import { matchPermissionPreset, PERMISSION_PRESETS } from "../../domains/people/permissions/presets";
import { PermissionsMatrixDialog } from "../../domains/people/permissions-matrix/permissions-matrix-dialog";

export type RolePermissionsDialogProps = { role: Role | null; levelLabel: string; onClose: () => void };

export function rolePermissionMap(role: Role): PermissionMap {
  const own = (role.permissions ?? {}) as unknown as PermissionMap;
  return Object.keys(own).length > 0 ? own : PERMISSION_PRESETS[accessLevelOf(role).preset].permissions;
}

export function RolePermissionsDialog({ role, levelLabel, onClose }: RolePermissionsDialogProps) {
  const { t } = useTranslation("roles");
  if (!role) return null;
  const permissions = rolePermissionMap(role);
  const preset = matchPermissionPreset(permissions);
  return (
    <PermissionsMatrixDialog
      open
      onClose={onClose}
      title={role.name ?? ""}
      subtitle={role.description || undefined}
      badges={[
        { label: levelLabel, color: accessLevelOf(role).color },
        { label: preset ? t(PERMISSION_PRESETS[preset].labelKey) : t("presetCustom") },
      ]}
      permissions={permissions}
      ceoOverride={false}
      singleDepartment={false}
    />
  );
}
