// `RoleEmployeesDialog`: the active holders of one role with their team,
// presence and seniority.
import { Users } from "lucide-react";
import { useTranslation } from "react-i18next";

import { entityId, idText } from "../../api/records/identity";
import type { EmployeeProfile, Team } from "../../api/records/people";
import { firstLastInitials } from "../../lib/name-initials";
import { EmptyState } from "../../ui/blocks/empty-state";
import { Modal } from "../../ui/dialogs/modal";
import { PresenceBadge } from "../../ui/status/presence-badge";
import { seniorityText } from "./role-rules";

export type RoleEmployeesDialogProps = {
  open: boolean;
  onClose: () => void;
  roleName: string;
  employees: readonly EmployeeProfile[];
  teams: readonly Team[];
};

export function RoleEmployeesDialog({ open, onClose, roleName, employees, teams }: RoleEmployeesDialogProps) {
  const { t } = useTranslation("roles");
  if (!open) return null;
  const teamNames = new Map(teams.flatMap((team) => [[entityId(team), team.name ?? ""] as const, [idText(team._id), team.name ?? ""] as const]));
  return (
    <Modal open onClose={onClose} size="lg" title={t("employeesWithRole", { roleName })} description={t("employeesAssigned", { count: employees.length })}>
      {employees.length === 0 ? (
        <EmptyState icon={Users} title={t("noEmployees")} description={t("noEmployeesAssigned")} />
      ) : (
        <table className="w-full text-sm">
          <thead>
            <tr className="border-b border-border text-left text-xs font-semibold text-muted-foreground">
              <th className="py-2 pr-3">{t("dialogNameHeader")}</th>
              <th className="py-2 pr-3">{t("dialogTeamHeader")}</th>
              <th className="py-2 pr-3">{t("dialogStatusHeader")}</th>
              <th className="py-2">{t("dialogSeniorityHeader")}</th>
            </tr>
          </thead>
          <tbody>
            {employees.map((e) => (
              <tr key={entityId(e)} className="border-b border-border last:border-0">
                <td className="py-2 pr-3">
                  <div className="flex items-center gap-2">
                    <span aria-hidden="true" className="flex h-8 w-8 shrink-0 items-center justify-center rounded-full bg-muted text-xs font-semibold text-muted-foreground">
                      {firstLastInitials(e.name)}
                    </span>
                    <div className="min-w-0">
                      <p className="truncate font-medium text-foreground">{e.name}</p>
                      <p className="truncate text-xs text-muted-foreground">{e.email}</p>
                    </div>
                  </div>
                </td>
                <td className="py-2 pr-3 text-foreground">{(e.team_id && teamNames.get(idText(e.team_id))) || "—"}</td>
                <td className="py-2 pr-3">
                  <PresenceBadge status={e.activity_status} employee={e} />
                </td>
                <td className="py-2 text-foreground">{seniorityText(e.seniority_level)}</td>
              </tr>
            ))}
          </tbody>
        </table>
      )}
    </Modal>
  );
}
