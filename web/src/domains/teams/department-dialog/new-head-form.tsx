// The new head's fields of the create department dialog (mode "create"): a
// person made in the new department's Executive team, whose pay may not be
// below the role's own amount for the salary type.
import type { UseFormReturn } from "react-hook-form";
import { useTranslation } from "react-i18next";

import type { Department, Employee, Role, Team } from "../../../api/records/people";
import type { TeamMemberCreateValues } from "../../people/add-member/add-member-rules";
import { MemberField } from "../../people/add-member/member-field";
import { PersonFields } from "../../people/add-member/person-fields";
import { seniorityWord } from "../../people/seniority-words";
import { EmployeePicker } from "../../people/selects/employee-picker";
import { belowMinimum, supervisorCandidates } from "./department-rules";

export type NewHeadLists = { employees: readonly Employee[]; departments: readonly Department[]; teams: readonly Team[]; roles: readonly Role[]; currency: string };

export type NewHeadFormProps = { form: UseFormReturn<TeamMemberCreateValues>; lists: NewHeadLists };

export function NewHeadForm({ form, lists }: NewHeadFormProps) {
  const { t } = useTranslation(["department", "team"]);
  const texts = {
    namespace: "department",
    emailPlaceholder: "name@company.com",
    rolePlaceholder: t("selectARolePlaceholder"),
    payPlaceholder: "0",
    payHintPrefix: t("roleDefaultLabel"),
    seniority: (level: TeamMemberCreateValues["seniority_level"]) => seniorityWord(level, t),
  } as const;

  return (
    <div className="flex flex-col gap-4 rounded-md border border-border p-4" data-testid="new-head-form">
      <PersonFields
        form={form}
        lists={lists}
        idPrefix="dept-head"
        texts={texts}
        emailBesideRole
        payFloor={{ isBelow: belowMinimum, prefix: t("cannotBeBelowRoleMin") }}
        reportsTo={(value, onChange) => (
          <MemberField label={t("reportsToLabel")}>
            <EmployeePicker
              employees={supervisorCandidates(lists.employees)}
              departments={lists.departments}
              teams={lists.teams}
              roles={lists.roles}
              value={value}
              onChange={onChange}
              placeholder={t("selectWhoThisPersonReportsToPlaceholder")}
            />
          </MemberField>
        )}
      />
    </div>
  );
}
