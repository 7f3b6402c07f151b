// The parts of the new-client form: the company, the primary contact, the
// address, the billing note, and the notes and tags. Each reads and writes
// the one form it is handed.
import { Info, MapPin, StickyNote, UserRound } from "lucide-react";
import type { ReactNode } from "react";
import type { UseFormReturn } from "react-hook-form";
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { field, fieldError } from "../../../ui/design/recipes";
import { CLIENT_COUNTRIES, CLIENT_INDUSTRIES, type DotOption } from "./client-form-options";
import { INVALID_EMAIL_KEY, type ClientFormValues } from "./client-form-rules";
import { CollapsibleSection, ColorDotSelect, LabeledField, LabeledSelect } from "./form-fields";

type Form = UseFormReturn<ClientFormValues>;
type Name = keyof ClientFormValues;

export type SectionProps = { form: Form };

// The message of a field: the form's own English text, or the one that is a
// translation key, translated.
function useFieldMessage(form: Form) {
  const { t } = useTranslation("clients");
  return (name: Name) => {
    const message = form.formState.errors[name]?.message;
    if (!message) return undefined;
    return message === INVALID_EMAIL_KEY ? t(INVALID_EMAIL_KEY) : message;
  };
}

type TextProps = { form: Form; name: Name; label: string; placeholder?: string; required?: boolean; type?: string; hint?: string; badge?: ReactNode };

function TextField({ form, name, label, placeholder, required, type = "text", hint, badge }: TextProps) {
  const message = useFieldMessage(form)(name);
  const id = `client-form-${name}`;
  return (
    <LabeledField id={id} label={label} required={required} error={message} hint={hint} badge={badge}>
      <input id={id} type={type} placeholder={placeholder} aria-invalid={message ? true : undefined} className={cn(field, message && fieldError)} {...form.register(name)} />
    </LabeledField>
  );
}

export function CompanyFields({ form, statuses, tiers }: SectionProps & { statuses: readonly DotOption[]; tiers: readonly DotOption[] }) {
  const { t } = useTranslation("clients");
  const message = useFieldMessage(form);
  const [industry, status, tier, channel] = form.watch(["industry", "status_id", "tier_id", "communication_preference"]);
  const set = (name: Name) => (value: string) => form.setValue(name, value, { shouldDirty: true });
  const industries = [{ value: "", label: t("clientForm.actionSelectIndustry") }, ...CLIENT_INDUSTRIES.map((name) => ({ value: name, label: name }))];
  const channels = [
    { value: "email", label: t("clientForm.actionEmail") },
    { value: "phone", label: t("clientForm.actionPhone") },
  ];
  return (
    <div className="space-y-3">
      <div className="grid grid-cols-2 gap-3">
        <TextField form={form} name="name" label={t("clientForm.companyNameLabel")} placeholder={t("clientForm.acmeCorporationPlaceholder")} required />
        <TextField form={form} name="legal_name" label={t("clientForm.legalNameLabel")} placeholder={t("clientForm.acmeCorpLtdPlaceholder")} />
      </div>
      <div className="grid grid-cols-2 gap-3">
        <LabeledSelect id="client-form-industry" label={t("clientForm.industryLabel")} options={industries} value={industry} onChange={set("industry")} error={message("industry")} />
        <TextField form={form} name="website" label={t("clientForm.websiteLabel")} placeholder="example.com" hint={t("clientForm.httpsAddedHint")} />
      </div>
      <div className="grid grid-cols-3 gap-3">
        <ColorDotSelect id="client-form-status" label={t("clientForm.statusLabel")} value={status} onChange={set("status_id")} options={statuses} error={message("status_id")} />
        <ColorDotSelect id="client-form-tier" label={t("clientForm.tierLabel")} value={tier} onChange={set("tier_id")} options={tiers} error={message("tier_id")} />
        <LabeledSelect
          id="client-form-communication"
          label={t("clientForm.communicationLabel")}
          options={channels}
          value={channel}
          onChange={set("communication_preference")}
          error={message("communication_preference")}
        />
      </div>
    </div>
  );
}

export function ContactSection({ form }: SectionProps) {
  const { t } = useTranslation("clients");
  const email = form.watch("contact_email");
  const portal = email !== "";
  const badge = portal ? <span className="mb-1 rounded-full bg-primary/10 px-2 py-0.5 text-[10px] font-medium text-primary">{t("clientForm.portalAccessBadge")}</span> : null;
  return (
    <CollapsibleSection icon={UserRound} title={t("clientForm.dialogPrimaryContactTitle")} defaultOpen>
      <div className="grid grid-cols-2 gap-3">
        <TextField form={form} name="contact_first_name" label={t("clientForm.firstNameLabel")} placeholder={t("clientForm.johnPlaceholder")} required />
        <TextField form={form} name="contact_last_name" label={t("clientForm.lastNameLabel")} placeholder={t("clientForm.doePlaceholder")} required />
      </div>
      <div className="grid grid-cols-3 gap-3">
        <TextField
          form={form}
          name="contact_email"
          type="email"
          label={t("clientForm.emailLabel")}
          placeholder="john@example.com"
          required
          badge={badge}
          hint={portal ? t("clientForm.portalAccessHelpText") : undefined}
        />
        <TextField form={form} name="contact_phone" type="tel" label={t("clientForm.phoneLabel")} placeholder="+1 (555) 000-0000" required />
        <TextField form={form} name="contact_job_title" label={t("clientForm.jobTitleLabel")} placeholder={t("clientForm.ctoProjectManagerPlaceholder")} />
      </div>
    </CollapsibleSection>
  );
}

export function AddressSection({ form }: SectionProps) {
  const { t } = useTranslation("clients");
  const country = form.watch("address_country");
  const countries = [{ value: "", label: t("clientForm.actionSelectCountry") }, ...CLIENT_COUNTRIES.map((name) => ({ value: name, label: name }))];
  return (
    <CollapsibleSection icon={MapPin} title={t("clientForm.dialogAddressTitle")}>
      <TextField form={form} name="address_street" label={t("clientForm.streetAddressLabel")} placeholder="123 Business Ave, Suite 100" />
      <div className="grid grid-cols-4 gap-3">
        <TextField form={form} name="address_city" label={t("clientForm.cityLabel")} placeholder={t("clientForm.newYorkPlaceholder")} />
        <TextField form={form} name="address_state" label={t("clientForm.stateLabel")} placeholder={t("clientForm.nyPlaceholder")} />
        <TextField form={form} name="address_postal_code" label={t("clientForm.postalCodeLabel")} placeholder="10001" />
        <LabeledSelect
          id="client-form-country"
          label={t("clientForm.countryLabel")}
          options={countries}
          value={country}
          onChange={(value) => form.setValue("address_country", value, { shouldDirty: true })}
        />
      </div>
    </CollapsibleSection>
  );
}

export function BillingNote() {
  const { t } = useTranslation("clients");
  return (
    <div className="flex gap-2 rounded-md border border-border bg-muted/40 px-3 py-2 text-sm">
      <Info aria-hidden="true" className="mt-0.5 h-4 w-4 shrink-0 text-primary" />
      <div>
        <p className="font-medium text-foreground">{t("clientForm.billingAndRatesTitle")}</p>
        <p className="text-muted-foreground">{t("clientForm.billingAndRatesInheritDesc")}</p>
      </div>
    </div>
  );
}

export function NotesSection({ form }: SectionProps) {
  const { t } = useTranslation("clients");
  return (
    <CollapsibleSection icon={StickyNote} title={t("clientForm.dialogNotesTagsTitle")}>
      <TextField form={form} name="tags" label={t("clientForm.tagsLabel")} placeholder="vip, tech, long-term (comma separated)" hint={t("clientForm.separateWithCommasLabel")} />
      <LabeledField id="client-form-notes" label={t("clientForm.notesLabel")}>
        <textarea
          id="client-form-notes"
          placeholder={t("clientForm.additionalNotesAboutThisClientPlaceholder")}
          className="min-h-[80px] w-full resize-none rounded-md border border-input bg-background px-3 py-2 text-sm text-foreground outline-none focus:ring-2 focus:ring-primary/50"
          {...form.register("notes")}
        />
      </LabeledField>
    </CollapsibleSection>
  );
}
