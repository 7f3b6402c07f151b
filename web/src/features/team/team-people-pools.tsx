// The team page's way into the company's two system departments: the
// unassigned pool and the dismissed employees, each offered in the header's
// overflow menu only to a viewer holding one of the rights its actions need.
import { UserMinus, UserX } from "lucide-react";
import { useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import { useDepartments } from "../../api/resources/people/organisation";
import { DismissedEmployeesDialog } from "../../domains/people/offboarding/dismissed-employees-dialog";
import { listOf } from "../../api/records/list-reply";
import { idOf } from "../../domains/people/offboarding/people-pool";
import { UnassignedEmployeesDialog } from "../../domains/people/offboarding/unassigned-employees-dialog";
import { usePermissions } from "../../domains/people/permissions/use-permissions";
import type { ActionItem } from "../../ui/frame/action-item";
import { dismissedActionDialog, unassignedActionDialog } from "../../domains/teams/people-pools/pool-actions";

type Pool = "unassigned" | "dismissed" | null;

export function useTeamPeoplePools() {
  const { t } = useTranslation("department");
  const p = usePermissions();
  const [open, setOpen] = useState<Pool>(null);
  const unassignedRights = {
    canChangeRole: p.hasEditAny("employees.role"),
    canChangeSalary: p.hasEditAny("employees.salary"),
    canChangeSeniority: p.hasEditAny("employees.seniority"),
    canTransfer: p.hasEditAny("employees.transfer"),
    canTerminate: p.hasEditAny("employees.remove"),
  };
  const dismissedRights = {
    canViewPersonalDetails: p.hasEditAny("employees.edit"),
    canExportData: p.hasViewAny("employees.salary"),
    canRemovePermanently: p.hasEditAny("employees.remove"),
  };
  const mayUnassigned = Object.values(unassignedRights).some(Boolean);
  const mayDismissed = Object.values(dismissedRights).some(Boolean);
  const departments = useDepartments(undefined, { enabled: mayUnassigned || mayDismissed });
  const ids = useMemo(() => {
    const list = listOf<{ id?: unknown; _id?: unknown; system_type?: unknown }>(departments.data);
    const of = (kind: string) => idOf(list.find((d) => d.system_type === kind) ?? {});
    return { unassigned: of("unassigned"), dismissed: of("dismissed") };
  }, [departments.data]);

  const items: ActionItem[] = [
    ...(mayUnassigned && ids.unassigned ? [{ key: "unassigned", label: t("dialogUnassignedEmployeesTitle"), icon: UserMinus, onClick: () => setOpen("unassigned") }] : []),
    ...(mayDismissed && ids.dismissed ? [{ key: "dismissed", label: t("dialogDismissedEmployeesTitle"), icon: UserX, onClick: () => setOpen("dismissed") }] : []),
  ];

  const dialogs = (
    <>
      <UnassignedEmployeesDialog open={open === "unassigned"} onClose={() => setOpen(null)} departmentId={ids.unassigned} {...unassignedRights} renderAction={unassignedActionDialog(ids.unassigned)} />
      <DismissedEmployeesDialog open={open === "dismissed"} onClose={() => setOpen(null)} departmentId={ids.dismissed} {...dismissedRights} renderAction={dismissedActionDialog} />
    </>
  );
  return { items, dialogs };
}
