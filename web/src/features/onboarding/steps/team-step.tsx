// `team`: operational teams inside the wizard's department (else the first
// department that is not a system one). Each created team stays listed and
// the form is ready for another.
import { useState, type FormEvent } from "react";
import { useTranslation } from "react-i18next";

import { entityId } from "../../../api/records/identity";
import type { Department, Team } from "../../../api/records/people";
import { listOf } from "../../../api/resources/rest-resource";
import { useCreateTeam, useDepartments, useTeams } from "../../../api/resources/people/organisation";
import { EmphasisedText, VALUE_MARK } from "../../../ui/blocks/emphasised-text";
import { appended, nameTooShort } from "../create-rules";
import { CreatedBox, Note, TextAreaField, TextField } from "../form-parts";
import type { StepProps } from "../step-props";
import { useCreateStep } from "../use-create-step";

type SystemMarks = { system_type?: string | null; is_system?: boolean };

export function isSystemDepartment(d: Department & SystemMarks): boolean {
  return Boolean(d.system_type) || d.is_system === true;
}

// Teams the owner made themselves: neither an executive team nor one the
// service keeps for itself.
export function isOperationalTeam(team: Team & SystemMarks): boolean {
  if (team.is_executive_team || team.is_system === true) return false;
  if (team.system_type === "unassigned" || team.system_type === "dismissed") return false;
  return team.name !== "Unassigned" && team.name !== "Dismissed";
}

export function TeamStep({ wizardData, setWizardData, setBusy }: StepProps) {
  const { t } = useTranslation("onboarding");
  const departments = listOf<Department & SystemMarks>(useDepartments().data).filter((d) => !isSystemDepartment(d));
  const teams = listOf<Team & SystemMarks>(useTeams().data);
  const createTeam = useCreateTeam();
  const create = useCreateStep(setBusy);
  const [name, setName] = useState("");
  const [description, setDescription] = useState("");
  const [errors, setErrors] = useState<{ name?: string; department?: string }>({});

  const departmentId = wizardData.createdDepartmentId ?? (departments[0] ? entityId(departments[0]) : "");
  const departmentName = wizardData.createdDepartmentName ?? departments.find((d) => entityId(d) === departmentId)?.name ?? "";

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    const found = { name: nameTooShort(name) ? t("create.nameTooShort") : undefined, department: departmentId ? undefined : t("steps.team.departmentRequired") };
    setErrors(found);
    if (found.name || found.department) return;
    const done = await create({
      name,
      existingNames: teams.map((team) => team.name),
      duplicateKey: "steps.team.duplicate",
      request: () => createTeam.mutateAsync({ name: name.trim(), department_id: departmentId, ...(description.trim() ? { description: description.trim() } : {}) }),
      successText: t("steps.team.created"),
      failureKey: "steps.team.failed",
      onCreated: (item) =>
        setWizardData({
          createdTeams: appended(wizardData.createdTeams, item),
          ...(wizardData.createdTeamId ? {} : { createdTeamId: item.id, createdTeamName: item.name }),
        }),
    });
    if (done) {
      setName("");
      setDescription("");
    }
  };

  return (
    <form id="team-form" noValidate onSubmit={(e) => void submit(e)} className="flex flex-col gap-4">
      <Note>
        <EmphasisedText
          text={departmentName ? t("steps.team.executiveNote", { department: VALUE_MARK }) : t("steps.team.executiveNoteWorkspace")}
          values={[departmentName]}
        />
      </Note>
      {departments.length > 1 && departmentName ? (
        <p className="text-sm text-muted-foreground">
          {t("steps.team.department")} <span className="font-medium text-foreground">{departmentName}</span>
        </p>
      ) : null}
      {errors.department ? <p className="text-xs text-destructive">{errors.department}</p> : null}
      <CreatedBox text={t("create.alreadyCreated", { name: VALUE_MARK })} names={teams.filter(isOperationalTeam).map((team) => team.name ?? "")} />
      <TextField label={t("create.name")} value={name} onChange={setName} error={errors.name} placeholder={t("steps.team.namePlaceholder")} />
      <TextAreaField label={t("create.description")} value={description} onChange={setDescription} />
    </form>
  );
}
