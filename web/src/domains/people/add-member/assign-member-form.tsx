// The "Existing Employee" tab: an employee waiting in the unassigned
// department is placed in the team.
import type { UseFormReturn } from "react-hook-form";
import { useTranslation } from "react-i18next";

import { EmployeePicker } from "../selects/employee-picker";
import { reportsSubtree } from "../selects/org-hierarchy";
import type { TeamMemberAssignValues } from "./add-member-rules";
import { MemberField } from "./member-field";
import { ReportsToField, type ReportsToFieldProps } from "./reports-to-field";
import type { AddMemberData } from "./use-add-member-data";

export type AssignMemberFormProps = {
  form: UseFormReturn<TeamMemberAssignValues>;
  data: AddMemberData;
  onSubmit: () => void;
  reportsTo: Omit<ReportsToFieldProps, "value" | "onChange" | "lists" | "placedEmployeeId">;
};

export function AssignMemberForm({ form, data, onSubmit, reportsTo }: AssignMemberFormProps) {
  const { t } = useTranslation("team");
  const { watch, setValue, formState } = form;
  const values = watch();
  const checked = { shouldValidate: formState.isSubmitted, shouldDirty: true } as const;
  const message = formState.errors.employee_id?.message;
  return (
    <form id="add-member-assign" className="flex flex-col gap-4" noValidate onSubmit={(e) => { e.preventDefault(); onSubmit(); }}>
      <MemberField label={t("unassignedEmployeeLabel")} required error={message ? t(message) : null}>
        {data.candidates.length > 0 ? (
          <EmployeePicker
            employees={data.candidates}
            departments={data.departments}
            teams={data.teams}
            roles={data.roles}
            value={values.employee_id}
            onChange={(id) => {
              setValue("employee_id", id, checked);
              // A manager in the chosen employee's own line below them would close a loop.
              if (values.reports_to === id || reportsSubtree(id, data.employees).includes(values.reports_to)) setValue("reports_to", "", checked);
            }}
            placeholder={t("selectAnEmployeeOption")}
            allowSystemDepts
          />
        ) : (
          <p className="text-sm text-muted-foreground">{t("noUnassignedEmployeesAvailableHelp")}</p>
        )}
      </MemberField>
      <ReportsToField
        {...reportsTo}
        value={values.reports_to}
        onChange={(id) => setValue("reports_to", id, checked)}
        lists={data}
        placedEmployeeId={values.employee_id || undefined}
      />
    </form>
  );
}
