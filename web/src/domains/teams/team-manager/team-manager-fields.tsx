// The two forms of the team manager dialog: the choice among the offered
// employees (with the head's supervisor in head mode) and the person made
// on the spot.
import type { UseFormReturn } from "react-hook-form";
import { useTranslation } from "react-i18next";

import type { Team } from "../../../api/records/people";
import { Hint, NewPersonFields } from "../structure/structure-fields";
import { idOf, isAi, managedTeam, supervisorChoices, type NewPersonValues } from "../structure/structure-records";
import type { StructureData, StructureEmployee } from "../structure/use-structure-data";
import { managerSupervisors } from "../team-dialog/team-dialog-rules";
import { ManagerNoticeView, ManagerPicker, SupervisorField } from "../team-dialog/team-form-fields";
import type { ManagedTeam, ManagerCandidates, ManagerChoiceValues } from "./team-manager-rules";

const submitted = (onSubmit: () => void) => (e: { preventDefault: () => void }) => {
  e.preventDefault();
  onSubmit();
};

export type ExistingChoiceFieldsProps = {
  formId: string;
  form: UseFormReturn<ManagerChoiceValues>;
  data: StructureData;
  team: ManagedTeam;
  headMode: boolean;
  offered: ManagerCandidates<StructureEmployee>;
  existingTeams: readonly Team[];
  onSubmit: () => void;
};

export function ExistingChoiceFields({ formId, form, data, team, headMode, offered, existingTeams, onSubmit }: ExistingChoiceFieldsProps) {
  const { t } = useTranslation("team");
  const chosenId = form.watch("manager_id");
  const chosen = data.employees.find((e) => idOf(e) === chosenId);
  const other = managedTeam(chosenId, existingTeams, team.id);
  const currentIsAi = data.employees.some((e) => idOf(e) === team.manager_id && isAi(e));
  const lists = { departments: data.departments, teams: data.teams, roles: data.roles };
  const asksSupervisor = headMode && chosenId !== "" && chosenId !== (team.manager_id ?? "");
  return (
    <form id={formId} className="flex flex-col gap-4" noValidate onSubmit={submitted(onSubmit)}>
      {currentIsAi ? <Hint>{t("aiLedChangeManagerHint")}</Hint> : null}
      <ManagerPicker form={form} candidates={offered.candidates} lists={lists} label={t(headMode ? "deptHeadLabel" : "managerLabel")} placeholder={t("selectAnEmployeeOption")} required />
      {offered.dropped ? <Hint>{t("aiCoordinatorOnlyHint")}</Hint> : null}
      {offered.aiHasPeople ? <Hint>{t("aiTeamHasPeopleHint")}</Hint> : null}
      <ManagerNoticeView notice={other ? { kind: "willMove", team: other.name ?? "" } : null} thisTeam />
      {asksSupervisor ? (
        <SupervisorField
          value={form.watch("reports_to")}
          onChange={(id) => form.setValue("reports_to", id, { shouldDirty: true })}
          choices={supervisorChoices(data.employees, chosenId, chosen ? isAi(chosen) : false)}
          headId={null}
          lists={lists}
          required={false}
          topLevel
          hint={t("deptHeadReportsToHint")}
        />
      ) : (
        <Hint>{t("reportingManagedFromEmployeeCard")}</Hint>
      )}
    </form>
  );
}

export type NewPersonFormProps = {
  formId: string;
  form: UseFormReturn<NewPersonValues>;
  data: StructureData;
  team: ManagedTeam;
  headMode: boolean;
  onSubmit: () => void;
};

export function NewPersonForm({ formId, form, data, team, headMode, onSubmit }: NewPersonFormProps) {
  const supervisors = managerSupervisors(data.employees, team.department_id ?? "");
  return (
    <form id={formId} className="flex flex-col gap-4" noValidate onSubmit={submitted(onSubmit)}>
      <NewPersonFields idPrefix="team-manager-new" form={form} names={{ first: "first_name", last: "last_name", email: "email", role: "role_id" }} roles={data.roles} />
      <SupervisorField
        value={form.watch("reports_to")}
        onChange={(id) => form.setValue("reports_to", id, { shouldDirty: true })}
        choices={supervisors.choices}
        headId={supervisors.headId}
        lists={{ departments: data.departments, teams: data.teams, roles: data.roles }}
        required={!headMode}
        topLevel={headMode}
      />
    </form>
  );
}
