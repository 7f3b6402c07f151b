// `project`: a first project, internal or, once the workspace has a client
// that is not archived, for a client (the wizard's client chosen first).
import { useState, type FormEvent } from "react";
import { useTranslation } from "react-i18next";

import type { Client } from "../../../api/records/clients";
import { entityId } from "../../../api/records/identity";
import { listOf } from "../../../api/resources/rest-resource";
import { useClients } from "../../../api/resources/clients/clients";
import { useClientStatuses } from "../../../api/resources/clients/client-statuses";
import { useCreateProject, useProjects } from "../../../api/resources/work/projects";
import { VALUE_MARK } from "../../../ui/blocks/emphasised-text";
import { appended } from "../create-rules";
import { CreatedBox, TextAreaField, TextField } from "../form-parts";
import { SelectField } from "../../../ui/selects/select-field";
import type { StepProps } from "../step-props";
import { useCreateStep, useStepName } from "../use-create-step";

type StatusRow = { _id?: unknown; id?: unknown; name?: string; system_type?: string | null };

// A client is archived when its status is the one the service keeps for
// archiving, or is named so.
export function activeClients(clients: readonly Client[], statuses: readonly StatusRow[]): Client[] {
  const archived = new Set(statuses.filter((s) => s.system_type === "archived" || (s.name ?? "").toLowerCase() === "archived").map((s) => entityId(s)));
  return clients.filter((c) => !(c.status_id != null && archived.has(String(c.status_id))));
}

export function projectBody(name: string, type: string, description: string, clientId: string): Record<string, unknown> {
  const body: Record<string, unknown> = { name: name.trim(), project_type: type, description: description.trim() };
  if (type === "client" && clientId) body.client_id = clientId;
  return body;
}

export function ProjectStep({ wizardData, setWizardData, setBusy }: StepProps) {
  const { t } = useTranslation("onboarding");
  const projects = listOf<{ name?: string }>(useProjects().data);
  const clients = activeClients(listOf<Client>(useClients().data), listOf<StatusRow>(useClientStatuses().data));
  const createProject = useCreateProject();
  const create = useCreateStep(setBusy);
  const { name, setName, nameError, nameReady } = useStepName();
  const [type, setType] = useState("internal");
  const [clientId, setClientId] = useState(wizardData.createdClientId ?? "");
  const [description, setDescription] = useState("");
  const types = [{ value: "internal", label: t("steps.project.internal") }, ...(clients.length > 0 ? [{ value: "client", label: t("steps.project.clientProject") }] : [])];

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (!nameReady()) return;
    const done = await create({
      name,
      existingNames: projects.map((p) => p.name),
      duplicateKey: "steps.project.duplicate",
      request: () => createProject.mutateAsync(projectBody(name, type, description, clientId)),
      successText: t("steps.project.created"),
      failureKey: "steps.project.failed",
      onCreated: (item) =>
        setWizardData({
          createdProjects: appended(wizardData.createdProjects, item),
          ...(wizardData.createdProjectId ? {} : { createdProjectId: item.id, createdProjectName: item.name }),
        }),
    });
    if (done) {
      setName("");
      setDescription("");
    }
  };

  return (
    <form id="project-form" noValidate onSubmit={(e) => void submit(e)} className="flex flex-col gap-4">
      <CreatedBox text={t("create.alreadyCreated", { name: VALUE_MARK })} names={(wizardData.createdProjects ?? []).map((p) => p.name)} />
      <TextField label={t("create.name")} value={name} onChange={setName} error={nameError} placeholder={t("steps.project.namePlaceholder")} />
      <SelectField label={t("steps.project.type")} value={type} onChange={setType} options={types} />
      {type === "client" ? (
        <SelectField
          label={t("steps.project.client")}
          value={clientId}
          onChange={setClientId}
          placeholder={t("steps.project.chooseClient")}
          options={clients.map((c) => ({ value: entityId(c), label: c.name ?? "" }))}
        />
      ) : null}
      <TextAreaField label={t("create.description")} value={description} onChange={setDescription} />
    </form>
  );
}
