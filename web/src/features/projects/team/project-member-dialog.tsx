// Puts an employee on a project's roster or changes an assignment: who,
// and, by the budget's kind, the budget role and the phase they cover.
import { useEffect, useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import { entityId } from "../../../api/records/identity";
import type { Employee } from "../../../api/records/people";
import { useDepartments, useEmployees, useTeams } from "../../../api/resources/people/organisation";
import { useRoles } from "../../../api/resources/people/roles";
import { useCreateProjectAssignment, useUpdateProjectAssignment } from "../../../api/resources/work/project-assignments";
import { listOf } from "../../../api/resources/rest-resource";
import { cn } from "../../../lib/cn";
import { field } from "../../../ui/design/recipes";
import { Modal } from "../../../ui/dialogs/modal";
import { FIELD_LABEL_CLASS } from "../../../ui/sections/section-widgets";
import { EmployeePicker } from "../../../domains/people/selects/employee-picker";
import type { OrgDepartment, OrgEmployee, OrgRole, OrgTeam } from "../../../domains/people/selects/org-records";
import { Select, type SelectOption } from "../../../ui/selects/select";
import { LabelledField, SelectField } from "../../../ui/selects/select-field";
import { toast } from "../../../ui/toast/toast-store";
import { CancelConfirmActions } from "../../../ui/dialogs/cancel-confirm-actions";
import { roleChoicesOf, type PhaseOption, type RoleSuggestion } from "./capacity-model";
import { createAssignmentBody, updateAssignmentBody } from "./repositories-model";
import { NO_ROLE, type ProjectMember } from "./team-model";

// The dialog's captions keep the section look; the field's own gap spaces them.
const CAPTION = cn(FIELD_LABEL_CLASS, "mb-0");

export type ProjectMemberDialogProps = {
  open: boolean;
  onClose: () => void;
  projectId: string;
  editing: ProjectMember | null;
  excludeEmployeeIds: ReadonlySet<string>;
  roleSuggestions: readonly RoleSuggestion[];
  phaseOptions: readonly PhaseOption[];
  defaultPhaseId?: string;
  defaultEmployeeId?: string;
  simpleMode: boolean;
  requireRole: boolean;
  requirePhase: boolean;
};

export function ProjectMemberDialog(props: ProjectMemberDialogProps) {
  if (!props.open) return null;
  return <OpenMemberDialog {...props} />;
}

function OpenMemberDialog({
  onClose,
  projectId,
  editing,
  excludeEmployeeIds,
  roleSuggestions,
  phaseOptions,
  defaultPhaseId,
  defaultEmployeeId,
  simpleMode,
  requireRole,
  requirePhase,
}: ProjectMemberDialogProps) {
  const { t } = useTranslation("projects");
  const [employeeId, setEmployeeId] = useState("");
  const [role, setRole] = useState("");
  const [phaseId, setPhaseId] = useState("");
  useEffect(() => {
    setEmployeeId(editing ? editing.employee_id : (defaultEmployeeId ?? ""));
    setRole(editing && editing.role !== NO_ROLE ? editing.role : "");
    setPhaseId(defaultPhaseId ?? "");
  }, [editing, defaultPhaseId, defaultEmployeeId]);

  const employees = listOf<Employee>(useEmployees().data);
  const departments = listOf<OrgDepartment>(useDepartments().data);
  const teams = listOf<OrgTeam>(useTeams().data);
  const roles = listOf<OrgRole>(useRoles().data);
  const create = useCreateProjectAssignment();
  const update = useUpdateProjectAssignment();
  const saving = create.isPending || update.isPending;

  const offered = useMemo(
    () =>
      (editing
        ? employees.filter((e) => entityId(e) === editing.employee_id)
        : employees.filter((e) => !excludeEmployeeIds.has(entityId(e)) && e.status?.is_active !== false)
      ).map((e) => ({ ...e, id: entityId(e) }) as OrgEmployee),
    [employees, editing, excludeEmployeeIds],
  );

  const phase = phaseOptions.find((p) => p.id === phaseId);
  const suggestions = requirePhase ? (phase?.roles ?? []) : roleSuggestions;
  const roleOptions: SelectOption[] = roleChoicesOf(suggestions, editing?.role, t("seatsCountWord")).map((c) => ({ ...c, hint: c.hint }));
  const phaseSelect: SelectOption[] = [
    ...(requirePhase ? [] : [{ value: "", label: t("scopeToPhaseAllOption") }]),
    ...phaseOptions.map((p) => ({ value: p.id, label: p.name || p.id })),
  ];
  const choosePhase = (id: string) => {
    setPhaseId(id);
    if (requirePhase) {
      const next = phaseOptions.find((p) => p.id === id);
      if (!next?.roles.some((r) => r.name === role)) setRole("");
    }
  };

  const canSave = employeeId !== "" && (!requireRole || role.trim() !== "") && (!requirePhase || phaseId !== "") && !saving;
  const save = async () => {
    if (!canSave) return;
    const chosenPhase = phase ? { id: phase.id, name: phase.name } : undefined;
    try {
      if (editing) {
        await update.mutateAsync({ id: editing.assignment_id ?? "", data: updateAssignmentBody({ role, phase: chosenPhase }) });
        toast.success(t("assignmentUpdatedToast"));
      } else {
        const who = employees.find((e) => entityId(e) === employeeId);
        await create.mutateAsync(createAssignmentBody({ projectId, employeeId, employeeName: who?.name ?? "", role, phase: chosenPhase }));
        toast.success(t("teamMemberAddedToast"));
      }
      onClose();
    } catch (error) {
      console.error("[Projects] saving a project member failed", error);
      toast.error(t("failedToAddMemberToast"));
    }
  };

  const title = editing ? t("editAssignmentTitle") : t("addMemberTitle");
  const description = editing
    ? t(requirePhase ? "editAssignmentDescPhased" : requireRole ? "editAssignmentDescResource" : "editAssignmentDesc")
    : t(simpleMode ? "addMemberSimpleDesc" : requirePhase ? "addMemberDescPhased" : requireRole ? "addMemberDescResource" : "addMemberDesc");
  const hasPhases = phaseOptions.length > 0;
  const phaseField = <PhaseScopeField value={phaseId} onChange={choosePhase} options={phaseSelect} required={requirePhase} />;

  return (
    <Modal
      open
      onClose={onClose}
      size="md"
      title={title}
      description={description}
      footer={
        <CancelConfirmActions
          className="w-full"
          onCancel={onClose}
          confirmLabel={saving ? t("common:saving") : editing ? t("common:save") : t("addMemberBtn")}
          confirmDisabled={!canSave}
          onConfirm={() => void save()}
        />
      }
    >
      <div className="flex flex-col gap-4">
        <div>
          <EmployeePicker
            employees={offered}
            departments={departments}
            teams={teams}
            roles={roles}
            value={employeeId}
            onChange={setEmployeeId}
            disabled={editing !== null}
            placeholder={t("common:selectEmployee")}
            label={t("memberLabel")}
          />
        </div>
        {!simpleMode && hasPhases && requirePhase ? phaseField : null}
        {!simpleMode ? (
          <LabelledField
            label={t("roleOnProjectLabel")}
            required={requireRole}
            hint={t(requirePhase ? "roleOnProjectHintPhased" : requireRole ? "roleOnProjectHintRequired" : "roleOnProjectHint")}
            labelClassName={CAPTION}
          >
            {({ id }) =>
              requireRole && roleOptions.length > 0 ? (
                <Select id={id} value={role || null} onChange={setRole} options={roleOptions} placeholder={t("rolePickPlaceholder")} aria-label={t("roleOnProjectLabel")} />
              ) : requireRole && requirePhase ? (
                <div className="rounded-md border border-dashed border-border px-3 py-2 text-sm text-muted-foreground">{t("rolePickPhaseFirst")}</div>
              ) : (
                <>
                  <input id={id} className={field} value={role} onChange={(e) => setRole(e.target.value)} placeholder={t("rolePlaceholder")} list="team-role-suggestions" />
                  <datalist id="team-role-suggestions">
                    {roleSuggestions.map((s) => (
                      <option key={s.name} value={s.name} />
                    ))}
                  </datalist>
                </>
              )
            }
          </LabelledField>
        ) : null}
        {!simpleMode && hasPhases && !requirePhase ? phaseField : null}
      </div>
    </Modal>
  );
}

export type PhaseScopeFieldProps = { value: string; onChange: (id: string) => void; options: readonly SelectOption[]; required: boolean };

export function PhaseScopeField({ value, onChange, options, required }: PhaseScopeFieldProps) {
  const { t } = useTranslation("projects");
  return (
    <SelectField
      label={t("scopeToPhaseLabel")}
      required={required}
      hint={required ? t("scopeToPhaseHintRequired") : t("scopeToPhaseHint")}
      labelClassName={CAPTION}
      value={value || (required ? null : "")}
      onChange={onChange}
      options={options}
      placeholder={required ? t("phasePickPlaceholder") : t("scopeToPhaseAllOption")}
      aria-label={t("scopeToPhaseLabel")}
    />
  );
}
