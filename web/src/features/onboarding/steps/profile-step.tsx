// `profile`: the manager's or member's own details. The name is required and
// filled from the session; a manager may give a display title, a member an
// emergency contact. Only what was given is sent.
import { useState, type FormEvent } from "react";
import { useTranslation } from "react-i18next";

import { employeesApi } from "../../../api/resources/people/organisation";
import { errorMessage } from "../../../api/api-error";
import { useAuthStore } from "../../../stores/auth-store";
import { toast } from "../../../ui/toast/toast-store";
import { TextField } from "../form-parts";
import type { StepProps } from "../step-props";
import type { WizardVariant } from "../wizard-steps";

export type ProfileValues = {
  name: string;
  phone: string;
  job_title: string;
  emergency_contact_name: string;
  emergency_contact_relationship: string;
  emergency_contact_phone: string;
};

export function profileBody(values: ProfileValues, variant: WizardVariant): Record<string, unknown> {
  const given = (text: string) => text.trim();
  const body: Record<string, unknown> = { name: values.name.trim() };
  if (given(values.phone)) body.phone = given(values.phone);
  if (variant === "manager" && given(values.job_title)) body.job_title = given(values.job_title);
  if (variant === "member") {
    const contact: Record<string, string> = {};
    if (given(values.emergency_contact_name)) contact.name = given(values.emergency_contact_name);
    if (given(values.emergency_contact_relationship)) contact.relationship = given(values.emergency_contact_relationship);
    if (given(values.emergency_contact_phone)) contact.phone = given(values.emergency_contact_phone);
    if (Object.keys(contact).length > 0) body.emergency_contact = contact;
  }
  return body;
}

export function ProfileStep({ onNext, setBusy, variant }: StepProps) {
  const { t } = useTranslation("onboarding");
  const employee = useAuthStore((s) => s.employee);
  const [values, setValues] = useState<ProfileValues>({
    name: employee?.name ?? "",
    phone: "",
    job_title: "",
    emergency_contact_name: "",
    emergency_contact_relationship: "",
    emergency_contact_phone: "",
  });
  const [nameError, setNameError] = useState<string | undefined>();
  const set = (key: keyof ProfileValues) => (value: string) => setValues((v) => ({ ...v, [key]: value }));

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (values.name.trim() === "") return setNameError(t("steps.profile.nameRequired"));
    setNameError(undefined);
    if (!employee?.id) return void toast.error(t("steps.profile.employeeNotFound"));
    setBusy(true);
    try {
      await employeesApi.updateMe(profileBody(values, variant));
      await useAuthStore.getState().refreshEmployee();
      toast.success(t("steps.profile.updated"));
      onNext();
    } catch (error) {
      toast.error(errorMessage(error, t("steps.profile.failed")));
    } finally {
      setBusy(false);
    }
  };

  return (
    <form id="profile-form" noValidate onSubmit={(e) => void submit(e)} className="flex flex-col gap-4">
      <TextField label={t("steps.profile.name")} value={values.name} onChange={set("name")} error={nameError} autoComplete="name" />
      <TextField label={t("steps.profile.phone")} value={values.phone} onChange={set("phone")} type="tel" autoComplete="tel" />
      {variant === "manager" ? (
        <div className="flex flex-col gap-1">
          <TextField label={t("steps.profile.jobTitle")} value={values.job_title} onChange={set("job_title")} />
          <p className="text-xs text-muted-foreground">{t("steps.profile.jobTitleNote")}</p>
        </div>
      ) : null}
      {variant === "member" ? (
        <fieldset className="flex flex-col gap-3 rounded-md border border-border p-4">
          <legend className="px-1 text-sm font-semibold text-foreground">{t("steps.profile.emergencyContact")}</legend>
          <p className="text-xs text-muted-foreground">{t("steps.profile.emergencyHint")}</p>
          <TextField label={t("steps.profile.contactName")} value={values.emergency_contact_name} onChange={set("emergency_contact_name")} />
          <TextField label={t("steps.profile.contactRelationship")} value={values.emergency_contact_relationship} onChange={set("emergency_contact_relationship")} />
          <TextField label={t("steps.profile.contactPhone")} value={values.emergency_contact_phone} onChange={set("emergency_contact_phone")} type="tel" />
        </fieldset>
      ) : null}
    </form>
  );
}
