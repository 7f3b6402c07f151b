// `department`: the owner's first department. The service puts an Executive
// Team inside it by itself; the step moves on once it is created.
import { useState, type FormEvent } from "react";
import { useTranslation } from "react-i18next";

import { listOf } from "../../../api/resources/rest-resource";
import { useCreateDepartment, useDepartments } from "../../../api/resources/people/organisation";
import type { Department } from "../../../api/records/people";
import { EmphasisedText } from "../../../ui/blocks/emphasised-text";
import { Note, TextAreaField, TextField } from "../form-parts";
import type { StepProps } from "../step-props";
import { useCreateStep, useStepName } from "../use-create-step";

export function DepartmentStep({ onNext, setWizardData, setBusy }: StepProps) {
  const { t } = useTranslation("onboarding");
  const departments = listOf<Department>(useDepartments().data);
  const createDepartment = useCreateDepartment();
  const create = useCreateStep(setBusy);
  const { name, setName, nameError, nameReady } = useStepName();
  const [description, setDescription] = useState("");

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (!nameReady()) return;
    const done = await create({
      name,
      existingNames: departments.map((d) => d.name),
      duplicateKey: "steps.department.duplicate",
      request: () => createDepartment.mutateAsync({ name: name.trim(), ...(description.trim() ? { description: description.trim() } : {}) }),
      successText: t("steps.department.created"),
      failureKey: "steps.department.failed",
      onCreated: ({ id, name: created }) => setWizardData({ createdDepartmentId: id, createdDepartmentName: created }),
    });
    if (done) onNext();
  };

  return (
    <form id="department-form" noValidate onSubmit={(e) => void submit(e)} className="flex flex-col gap-4">
      <Note>
        <EmphasisedText text={t("steps.department.headsUp")} />
      </Note>
      <TextField label={t("create.name")} value={name} onChange={setName} error={nameError} placeholder={t("steps.department.namePlaceholder")} />
      <TextAreaField label={t("create.description")} value={description} onChange={setDescription} />
    </form>
  );
}
