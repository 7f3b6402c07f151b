// `client`: the workspace's clients, any number; no duplicate check, as two
// clients may share a name.
import { useState, type FormEvent } from "react";
import { useTranslation } from "react-i18next";

import type { Client } from "../../../api/records/clients";
import { listOf } from "../../../api/resources/rest-resource";
import { useClients, useCreateClient } from "../../../api/resources/clients/clients";
import { VALUE_MARK } from "../../../ui/blocks/emphasised-text";
import { appended, isEmail, nameTooShort } from "../create-rules";
import { CreatedBox, TextField } from "../form-parts";
import type { StepProps } from "../step-props";
import { useCreateStep } from "../use-create-step";

export function clientBody(name: string, email: string, industry: string): Record<string, unknown> {
  const body: Record<string, unknown> = { name: name.trim() };
  if (email.trim()) body.email = email.trim();
  if (industry.trim()) body.industry = industry.trim();
  return body;
}

export function ClientStep({ wizardData, setWizardData, setBusy }: StepProps) {
  const { t } = useTranslation("onboarding");
  const clients = listOf<Client>(useClients().data);
  const createClient = useCreateClient();
  const create = useCreateStep(setBusy);
  const [name, setName] = useState("");
  const [email, setEmail] = useState("");
  const [industry, setIndustry] = useState("");
  const [errors, setErrors] = useState<{ name?: string; email?: string }>({});

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    const found = {
      name: nameTooShort(name) ? t("create.nameTooShort") : undefined,
      email: email.trim() && !isEmail(email) ? t("create.invalidEmail") : undefined,
    };
    setErrors(found);
    if (found.name || found.email) return;
    const done = await create({
      name,
      request: () => createClient.mutateAsync(clientBody(name, email, industry)),
      successText: t("steps.client.created"),
      failureKey: "steps.client.failed",
      onCreated: (item) =>
        setWizardData({
          createdClients: appended(wizardData.createdClients, item),
          ...(wizardData.createdClientId ? {} : { createdClientId: item.id, createdClientName: item.name }),
        }),
    });
    if (done) {
      setName("");
      setEmail("");
      setIndustry("");
    }
  };

  return (
    <form id="client-form" noValidate onSubmit={(e) => void submit(e)} className="flex flex-col gap-4">
      <CreatedBox text={t("create.alreadyCreated", { name: VALUE_MARK })} names={clients.map((c) => c.name ?? "")} />
      <TextField label={t("create.name")} value={name} onChange={setName} error={errors.name} placeholder={t("steps.client.namePlaceholder")} />
      <TextField label={t("steps.client.email")} type="email" value={email} onChange={setEmail} error={errors.email} />
      <TextField label={t("steps.client.industry")} value={industry} onChange={setIndustry} />
    </form>
  );
}
