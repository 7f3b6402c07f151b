// Mode "select" of the create department dialog: an employee without a
// place as the head, then whom that head reports to.
import { useTranslation } from "react-i18next";

import type { Department, Employee, Role, Team } from "../../../api/records/people";
import { MemberField } from "../../people/add-member/member-field";
import { EmployeePicker } from "../../people/selects/employee-picker";
import { headCandidates, supervisorCandidates } from "./department-rules";

export type HeadChoiceProps = {
  lists: { employees: readonly Employee[]; departments: readonly Department[]; teams: readonly Team[]; roles: readonly Role[] };
  headId: string;
  onHead: (id: string) => void;
  reportsTo: string;
  onReportsTo: (id: string) => void;
};

export function HeadChoice({ lists, headId, onHead, reportsTo, onReportsTo }: HeadChoiceProps) {
  const { t } = useTranslation("department");
  const { employees, departments, teams, roles } = lists;
  const candidates = headCandidates(employees, departments);
  if (candidates.length === 0) return <p className="text-sm text-muted-foreground">{t("noUnassignedEmployeesAvailableHelp")}</p>;
  return (
    <div className="flex flex-col gap-4">
      <EmployeePicker
        employees={candidates}
        departments={departments}
        teams={teams}
        roles={roles}
        value={headId}
        onChange={(id) => {
          onHead(id);
          if (id === reportsTo) onReportsTo("");
        }}
        placeholder={t("selectAnUnassignedEmployeePlaceholder")}
        label={t("departmentHeadLabel")}
        allowSystemDepts
      />
      {headId !== "" ? (
        <MemberField label={t("reportsToLabel")}>
          <EmployeePicker
            employees={supervisorCandidates(employees, headId)}
            departments={departments}
            teams={teams}
            roles={roles}
            value={reportsTo}
            onChange={onReportsTo}
            placeholder={t("selectWhoThisPersonReportsToPlaceholder")}
          />
        </MemberField>
      ) : null}
    </div>
  );
}
