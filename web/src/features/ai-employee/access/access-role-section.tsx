// "Role and permissions": the AI employee's access role and its level, the
// read-only matrix of what the role lets it do, and for senior managers a
// picker to give it another role.
import { useState } from "react";
import { useTranslation } from "react-i18next";

import type { AiEmployee, AssignableAiRole } from "../../../api/records/ai-employees";
import { useAssignableAiRoles, useUpdateAiEmployee } from "../../../api/resources/people/ai-employees";
import { accessLevelShown, type AiAccess } from "../../../domains/ai-employees/access/access-record";
import { aiRoleOptions } from "../../../domains/ai-employees/placement/ai-candidates";
import { ACCESS_LEVEL_BY_NUMBER } from "../../../domains/people/permissions/access-levels";
import { PermissionsMatrixDialog } from "../../../domains/people/permissions-matrix/permissions-matrix-dialog";
import { buttonPrimary, buttonSecondary } from "../../../ui/design/recipes";
import { SectionCard } from "../../../ui/sections/section-widgets";
import { Select } from "../../../ui/selects/select";
import { toast } from "../../../ui/toast/toast-store";
import { failureText } from "../use-page-actions";

export type AccessRoleSectionProps = {
  employeeId: string;
  employee: AiEmployee;
  access: AiAccess | null;
  canManage: boolean;
  mayPickRole: boolean;
};

export function AccessRoleSection({ employeeId, employee, access, canManage, mayPickRole }: AccessRoleSectionProps) {
  const { t } = useTranslation("team");
  const [chosen, setChosen] = useState<string | null>(null);
  const [matrixOpen, setMatrixOpen] = useState(false);
  const assignable = useAssignableAiRoles(mayPickRole, employeeId);
  const update = useUpdateAiEmployee();
  const roles: AssignableAiRole[] = mayPickRole && Array.isArray(assignable.data) ? assignable.data : [];
  const role = canManage ? (access?.role ?? null) : null;
  const level = accessLevelShown(role, employee);
  const color = level ? ACCESS_LEVEL_BY_NUMBER[level]?.color : undefined;
  const picked = chosen ?? role?._id ?? null;
  const pickedRole = roles.find((r) => r._id === picked);
  const changing = Boolean(pickedRole) && picked !== role?._id;
  const ignored = changing ? (pickedRole?.ignored_for_ai ?? []) : (access?.ignored ?? []);
  const levelBadge = level ? t("aiRoleLevel", { level }) : null;

  const save = () => {
    if (!pickedRole || !changing || update.isPending) return;
    update.mutate(
      { id: employeeId, changes: { role_id: pickedRole._id } },
      {
        onSuccess: () => toast.success(t("aiDetailRoleSaved", { role: pickedRole.name })),
        onError: (error) => toast.error(failureText(error, t, "team:aiDetailRoleSaveFailed")),
      },
    );
  };

  return (
    <SectionCard
      title={t("aiDetailSectionRole")}
      action={
        canManage && access ? (
          <button type="button" className={`${buttonSecondary} h-8 px-3 text-xs`} onClick={() => setMatrixOpen(true)}>
            {t("aiDetailViewPermissions")}
          </button>
        ) : null
      }
    >
      <div className="space-y-3 text-sm">
        <p className="text-muted-foreground">{t("aiRoleHelp")}</p>
        <div className="flex flex-wrap items-center gap-2">
          <span className="text-muted-foreground">{t("aiRoleLabel")}</span>
          {role?.name ? <span className="font-medium text-foreground">{role.name}</span> : null}
          {levelBadge ? (
            <span className="rounded-full border px-2 py-0.5 text-xs font-medium" style={{ borderColor: color, color }}>
              {levelBadge}
            </span>
          ) : null}
          {!role?.name && !levelBadge ? <span>—</span> : null}
        </div>
        {roles.length > 0 ? (
          <div className="flex flex-wrap items-center gap-2">
            <Select
              className="min-w-56 flex-1"
              value={picked}
              onChange={setChosen}
              aria-label={t("aiRoleLabel")}
              options={aiRoleOptions(roles, { ai: t("aiRoleGroupAi"), other: t("aiRoleGroupOther") })}
            />
            <button type="button" className={`${buttonPrimary} h-9 px-3`} disabled={!changing || update.isPending} onClick={save}>
              {t("aiDetailRoleSave")}
            </button>
          </div>
        ) : null}
        {roles.length > 0 && role?._id && !roles.some((r) => r._id === role._id) ? (
          <p className="text-xs text-muted-foreground">{t("aiRolePickLevelHint")}</p>
        ) : null}
        {ignored.length > 0 ? <p className="text-xs text-amber-700 dark:text-amber-400">{t("aiRoleIgnoredNote")}</p> : null}
      </div>
      {access ? (
        <PermissionsMatrixDialog
          open={matrixOpen}
          onClose={() => setMatrixOpen(false)}
          title={employee.name ?? ""}
          subtitle={role?.name}
          badges={levelBadge ? [{ label: levelBadge, color }] : []}
          permissions={access.effective}
          ceoOverride={false}
          singleDepartment={false}
        />
      ) : null}
    </SectionCard>
  );
}
