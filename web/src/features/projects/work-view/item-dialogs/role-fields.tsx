// The resource role and the assignee of a new task or subtask. Where the
// budget counts hours by role, the role comes first: it decides who may be
// chosen, and the assignee's seat shows how far the new estimate takes them.
import { useTranslation } from "react-i18next";

import type { Department, Employee, Role, Team } from "../../../../api/records/people";
import { entityId } from "../../../../api/records/identity";
import { SelectField } from "../../../../ui/selects/select-field";
import { EmployeePicker } from "../../../../domains/people/selects/employee-picker";
import type { OrgEmployee } from "../../../../domains/people/selects/org-records";
import { formatDuration } from "../../../../lib/format-duration";
import type { RoleWorkItem } from "../assigned-hours";
import { HintLine, WarningLine } from "./form-parts";
import { enteredEstimate, remainingHours, seatHint, type RoleMode, type TaskFormValues } from "./task-form";

export type RoleAndAssigneeFieldsProps = {
  idPrefix: string;
  kind: "task" | "subtask";
  mode: RoleMode | null;
  values: TaskFormValues;
  offered: readonly Employee[];
  everyone: readonly Employee[];
  departments: readonly Department[];
  teams: readonly Team[];
  roles: readonly Role[];
  allTasks: readonly RoleWorkItem[];
  allSubtasks: readonly RoleWorkItem[];
  onChange: (next: Partial<TaskFormValues>) => void;
};

export function RoleAndAssigneeFields({
  idPrefix,
  kind,
  mode,
  values,
  offered,
  everyone,
  departments,
  teams,
  roles,
  allTasks,
  allSubtasks,
  onChange,
}: RoleAndAssigneeFieldsProps) {
  const { t } = useTranslation("tasks");
  const role = mode ? values.resource_role : "";
  const nobody = Boolean(mode && role && offered.length === 0);
  const chosen = values.assignee_id ? everyone.find((e) => entityId(e) === values.assignee_id) : undefined;
  const seat = mode ? seatHint(mode, role, values.assignee_id, enteredEstimate(values.estimated_hours), allTasks, allSubtasks) : null;

  let placeholder = t("searchEmployeesPlaceholder", { defaultValue: "Search employees..." });
  if (mode && !role) placeholder = t("selectResourceRoleFirstPlaceholder", { defaultValue: "Select a resource role first..." });
  else if (nobody) placeholder = t("noTeamMembersAssignedAsRole", { role, defaultValue: "No team members assigned as {{role}}" });

  return (
    <>
      {mode ? (
        <SelectField
          id={`${idPrefix}-role`}
          label={t("resourceRoleLabel", { defaultValue: "Resource Role" })}
          value={values.resource_role}
          onChange={(resource_role) => onChange({ resource_role })}
          placeholder={t("selectResourceRoleOption", { defaultValue: "Select resource role..." })}
          options={mode.lines.map((line) => ({
            value: line.role,
            label: line.role,
            hint: t("resourceRoleRemainingOption", {
              role: line.role,
              hours: formatDuration(remainingHours(line, allTasks, allSubtasks)),
              defaultValue: "{{role}} — {{hours}} remaining",
            }),
          }))}
        />
      ) : null}
      <div className="flex flex-col gap-1.5">
        <EmployeePicker
          label={t("assigneeLabel", { defaultValue: "Assignee" })}
          employees={offered as readonly OrgEmployee[]}
          departments={departments}
          teams={teams}
          roles={roles}
          value={values.assignee_id}
          onChange={(assignee_id) => onChange({ assignee_id })}
          placeholder={placeholder}
          disabled={Boolean(mode) && (!role || nobody)}
        />
        {kind === "task" && chosen?.kind === "ai" ? (
          <WarningLine>
            {t("team:aiAssigneeFitWarning", {
              name: chosen.name ?? "",
              defaultValue: "{{name}} is an AI employee. If this isn't its kind of work, it will hand the task back.",
            })}
          </WarningLine>
        ) : null}
        {nobody ? (
          <HintLine>{t("noTeamMembersAssignedAsRoleAddHint", { role, defaultValue: "No team members assigned as {{role}} — add them in the Team tab" })}</HintLine>
        ) : null}
        {seat ? (
          <WarningLine>
            {t("exceedsAssigneeSeatBudgetHint", {
              name: chosen?.name || t("thisAssigneeFallback", { defaultValue: "This assignee" }),
              projected: seat.projected.toFixed(1),
              over: seat.over.toFixed(1),
              perSeat: seat.perSeat.toFixed(0),
              role,
              defaultValue: "{{name}} will be at {{projected}}h, {{over}}h over their {{perSeat}}h seat budget for {{role}}.",
            })}
          </WarningLine>
        ) : null}
      </div>
    </>
  );
}
