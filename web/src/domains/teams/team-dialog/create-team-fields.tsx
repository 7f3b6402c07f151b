// The two forms of the create team dialog: the main one (modes "existing"
// and "ai") and the one for a manager made on the spot.
import { useEffect } from "react";
import type { UseFormReturn } from "react-hook-form";
import { useTranslation } from "react-i18next";

import type { Employee, Team } from "../../../api/records/people";
import { Hint, NewPersonFields } from "../structure/structure-fields";
import { idOf } from "../structure/structure-records";
import type { StructureData, StructureEmployee } from "../structure/use-structure-data";
import { managerCandidates, managerNotice, managerSupervisors, type ManagerMode, type NewManagerValues, type TeamFormValues } from "./team-dialog-rules";
import { ManagerNoticeView, ManagerPicker, SupervisorField, TeamNameFields } from "./team-form-fields";

export type ExistingManagerFieldsProps = {
  formId: string;
  form: UseFormReturn<TeamFormValues>;
  mode: ManagerMode;
  data: StructureData;
  departmentId: string;
  departmentMembers: readonly Employee[];
  existingTeams: readonly Team[];
  onBlocked: (blocked: boolean) => void;
  onSubmit: () => void;
};

export function ExistingManagerFields({ formId, form, mode, data, departmentId, departmentMembers, existingTeams, onBlocked, onSubmit }: ExistingManagerFieldsProps) {
  const { t } = useTranslation("team");
  const managerId = form.watch("manager_id");
  const reportsTo = form.watch("reports_to");
  const { candidates, dropped } = managerCandidates(departmentMembers as StructureEmployee[], data.employees, data.departments);
  const manager = candidates.find((c) => idOf(c) === managerId);
  const notice = mode === "existing" ? managerNotice(manager, existingTeams) : null;
  const blocked = notice?.kind === "aiLeadsOther";
  useEffect(() => onBlocked(blocked), [blocked, onBlocked]);
  const supervisors = managerSupervisors(data.employees, departmentId, managerId);
  const lists = { departments: data.departments, teams: data.teams, roles: data.roles };
  return (
    <form id={formId} className="flex flex-col gap-4" noValidate onSubmit={(e) => { e.preventDefault(); onSubmit(); }}>
      <TeamNameFields form={form} idPrefix="create-team" />
      {mode === "ai" ? (
        <Hint>{t("aiTeamLeadTabNote")}</Hint>
      ) : (
        <>
          <ManagerPicker form={form} candidates={candidates} lists={lists} label={t("managerLabel")} placeholder={t("noManagerOption")} allowSystemDepts />
          {dropped ? <Hint>{t("aiCoordinatorOnlyHint")}</Hint> : null}
          <ManagerNoticeView notice={notice} />
          {managerId ? (
            <SupervisorField value={reportsTo} onChange={(id) => form.setValue("reports_to", id, { shouldDirty: true })} choices={supervisors.choices} headId={supervisors.headId} lists={lists} />
          ) : null}
        </>
      )}
    </form>
  );
}

export type NewManagerFieldsProps = {
  formId: string;
  form: UseFormReturn<NewManagerValues>;
  data: StructureData;
  departmentId: string;
  onSubmit: () => void;
};

export function NewManagerFields({ formId, form, data, departmentId, onSubmit }: NewManagerFieldsProps) {
  const supervisors = managerSupervisors(data.employees, departmentId);
  const lists = { departments: data.departments, teams: data.teams, roles: data.roles };
  return (
    <form id={formId} className="flex flex-col gap-4" noValidate onSubmit={(e) => { e.preventDefault(); onSubmit(); }}>
      <TeamNameFields form={form} idPrefix="create-team-new" />
      <NewPersonFields idPrefix="create-team-mgr" form={form} names={{ first: "mgr_first_name", last: "mgr_last_name", email: "mgr_email", role: "mgr_role_id" }} roles={data.roles} />
      <SupervisorField
        value={form.watch("reports_to")}
        onChange={(id) => form.setValue("reports_to", id, { shouldDirty: true })}
        choices={supervisors.choices}
        headId={supervisors.headId}
        lists={lists}
      />
    </form>
  );
}
