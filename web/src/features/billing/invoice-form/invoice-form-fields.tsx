// The invoice form's sections of single fields: client, project and dates;
// tax rate and label; notes.
import { useWatch, type Control, type FieldErrors, type UseFormRegister, type UseFormSetValue } from "react-hook-form";
import { useTranslation } from "react-i18next";

import { field, fieldError } from "../../../ui/design/recipes";
import { DatePicker } from "../../../ui/pickers/date-picker";
import { FieldLabel } from "../../../ui/selects/labelled-field";
import type { SelectOption } from "../../../ui/selects/select";
import { SelectField } from "../../../ui/selects/select-field";
import { cn } from "../../../lib/cn";
import type { InvoiceFormValues } from "./invoice-draft";
import { FieldMessage } from "./invoice-line-rows";

function Label({ htmlFor, text, required = false }: { htmlFor: string; text: string; required?: boolean }) {
  return (
    <FieldLabel htmlFor={htmlFor} required={required} className="mb-1 block">
      {text}
    </FieldLabel>
  );
}

export type InvoiceDetailsFieldsProps = {
  control: Control<InvoiceFormValues>;
  setValue: UseFormSetValue<InvoiceFormValues>;
  errors: FieldErrors<InvoiceFormValues>;
  clientOptions: readonly SelectOption[];
  projectOptions: readonly SelectOption[];
};

export function InvoiceDetailsFields({ control, setValue, errors, clientOptions, projectOptions }: InvoiceDetailsFieldsProps) {
  const { t } = useTranslation("billing");
  const [client, project, issueDate, dueDate] = useWatch({ control, name: ["client", "project", "issueDate", "dueDate"] });
  const set = (name: "client" | "project" | "issueDate" | "dueDate", value: string) => setValue(name, value, { shouldDirty: true, shouldValidate: Boolean(errors[name]) });
  const message = (key: string | undefined) => (key ? t(key) : null);
  return (
    <div className="grid grid-cols-2 gap-3">
      <SelectField
        id="invoice-client"
        label={t("clientLabel")}
        required
        error={message(errors.client?.message)}
        value={client}
        options={clientOptions}
        placeholder={t("selectClientOption")}
        onChange={(v) => set("client", v)}
      />
      <SelectField
        id="invoice-project"
        label={t("projectLabel")}
        value={project}
        options={[{ value: "", label: t("noProjectOption") }, ...projectOptions]}
        placeholder={t("noProjectOption")}
        onChange={(v) => set("project", v)}
      />
      <div>
        <Label htmlFor="invoice-issued" text={t("issueDateLabel")} required />
        <DatePicker id="invoice-issued" value={issueDate} invalid={Boolean(errors.issueDate)} onChange={(v) => set("issueDate", v)} />
        <FieldMessage text={message(errors.issueDate?.message)} />
      </div>
      <div>
        <Label htmlFor="invoice-due" text={t("dueDateLabel")} required />
        <DatePicker id="invoice-due" value={dueDate} min={issueDate || undefined} invalid={Boolean(errors.dueDate)} onChange={(v) => set("dueDate", v)} />
        <FieldMessage text={message(errors.dueDate?.message)} />
      </div>
    </div>
  );
}

export function InvoiceTaxFields({ register, errors }: { register: UseFormRegister<InvoiceFormValues>; errors: FieldErrors<InvoiceFormValues> }) {
  const { t } = useTranslation("billing");
  return (
    <div className="space-y-2">
      <div className="grid grid-cols-2 gap-3">
        <div>
          <Label htmlFor="invoice-tax-rate" text={t("taxRateLabel")} />
          <input id="invoice-tax-rate" type="number" step="0.01" min={0} max={100} className={cn(field, errors.taxRate && fieldError)} {...register("taxRate")} />
          <FieldMessage text={errors.taxRate?.message ? t(errors.taxRate.message) : null} />
        </div>
        <div>
          <Label htmlFor="invoice-tax-label" text={t("taxLabelLabel")} />
          <input id="invoice-tax-label" placeholder={t("vatPlaceholder")} className={field} {...register("taxLabel")} />
        </div>
      </div>
      <p className="text-xs text-muted-foreground">{t("prepopulatedFromYourOrgHelp")}</p>
    </div>
  );
}

export function InvoiceNotesField({ register }: { register: UseFormRegister<InvoiceFormValues> }) {
  const { t } = useTranslation("billing");
  return (
    <div>
      <Label htmlFor="invoice-notes" text={t("notesLabel")} />
      <textarea
        id="invoice-notes"
        placeholder={t("optionalNotesForThisInvoicePlaceholder")}
        className={cn(field, "h-auto min-h-[80px] py-2")}
        {...register("notes")}
      />
    </div>
  );
}
