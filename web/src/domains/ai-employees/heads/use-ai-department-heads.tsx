// The AI head of each department in a list: who it is, the menu items to
// replace it or appoint one, and their dialogs (rendered once by the page).
import { UserCog, UserRoundPlus } from "lucide-react";
import { useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { useAiTemplates } from "../../../api/resources/people/ai-employees";
import { useUpdateDepartment } from "../../../api/resources/people/organisation";
import type { RowAction } from "../../../ui/blocks/actions-menu";
import { ConfirmDialog } from "../../../ui/dialogs/confirm-dialog";
import { toast } from "../../../ui/toast/toast-store";
import { usePermissions } from "../../people/permissions/use-permissions";
import { aiErrorMessageKey } from "../ai-errors";
import { failureText } from "../actions/placement-dialog-rules";
import { aiHeadIdOf, freeAiExecutives } from "../placement/ai-units";
import { findById, idOf, type PlacementDepartment, type PlacementEmployee, type PlacementTeam } from "../placement/placement-records";
import { EXECUTIVE_TYPE } from "../templates";
import { AppointHeadDialog } from "./appoint-head-dialog";
import { mayAppointAiHead, mayReplaceAiHead, type HeadRights } from "./head-rules";

export type UseAiDepartmentHeadsArgs<E extends PlacementEmployee> = {
  employees: readonly E[];
  departments: readonly PlacementDepartment[];
  teams: readonly PlacementTeam[];
};

type Open = { kind: "replace" | "appoint"; department: PlacementDepartment } | null;

export type HireHeadRequest = { headsDepartmentId: string };

export function useAiDepartmentHeads<E extends PlacementEmployee>({ employees, departments, teams }: UseAiDepartmentHeadsArgs<E>) {
  const { t } = useTranslation("team");
  const checks = usePermissions();
  const managesAi = checks.hasEditAny("ai_employees.manage");
  const templates = useAiTemplates(managesAi);
  const rights: HeadRights = {
    managesDepartments: checks.hasEditAny("dept_teams.management"),
    mayHireExecutive: managesAi && (templates.data ?? []).some((tpl) => tpl.key === EXECUTIVE_TYPE),
  };
  const update = useUpdateDepartment();
  const [open, setOpen] = useState<Open>(null);
  const [hireRequest, setHireRequest] = useState<HireHeadRequest | null>(null);
  const lists = { employees, teams, departments };
  const free = freeAiExecutives(employees, departments, teams);

  const aiHeadOf = (department: PlacementDepartment): E | undefined => findById(employees, aiHeadIdOf(department, employees));

  const actionsFor = (department: PlacementDepartment): RowAction[] => {
    const items: RowAction[] = [];
    if (mayReplaceAiHead(department, lists, rights)) {
      items.push({ label: t("aiHeadReplace"), icon: UserCog, onClick: () => setOpen({ kind: "replace", department }) });
    }
    if (mayAppointAiHead(department, lists, rights)) {
      items.push({ label: t("aiHeadAppoint"), icon: UserRoundPlus, onClick: () => setOpen({ kind: "appoint", department }) });
    }
    return items;
  };

  const save = (department: PlacementDepartment, headId: string | null, done: string) => {
    if (update.isPending) return;
    update.mutate(
      { id: idOf(department), data: { head_id: headId } },
      {
        onSuccess: () => {
          toast.success(done);
          setOpen(null);
        },
        onError: (error) => toast.error(failureText(error, aiErrorMessageKey(error), t, "team:aiHeadSaveFailed")),
      },
    );
  };

  const department = open?.department;
  const departmentName = department?.name ?? "";
  const dialogs: ReactNode = (
    <>
      <ConfirmDialog
        open={open?.kind === "replace"}
        onClose={() => setOpen(null)}
        closeOnConfirm={false}
        variant="warning"
        title={t("aiHeadReplaceTitle")}
        description={t("aiHeadReplaceDescription", { name: department ? (aiHeadOf(department)?.name ?? "") : "", department: departmentName })}
        confirmLabel={t("aiHeadReplace")}
        disabled={update.isPending}
        onConfirm={() => department && save(department, null, t("aiHeadReleasedToast", { department: departmentName }))}
      />
      {open?.kind === "appoint" && department ? (
        <AppointHeadDialog
          departmentName={departmentName}
          free={free}
          mayHire={rights.mayHireExecutive}
          pending={update.isPending}
          onClose={() => setOpen(null)}
          onAppoint={(id) => save(department, id, t("aiHeadAppointedToast", { department: departmentName }))}
          onHireNew={() => {
            setOpen(null);
            setHireRequest({ headsDepartmentId: idOf(department) });
          }}
        />
      ) : null}
    </>
  );

  return { aiHeadOf, actionsFor, dialogs, hireRequest, closeHire: () => setHireRequest(null) };
}
