// `VendorBillFormDialog`: a supplier's bill entered or edited, with its VAT
// and total worked out as the user types. It hands one `VendorBillDraft` to
// its owner and sends nothing; the owner saves and closes it, or leaves it
// open with everything typed after a failed save.
import { FileText, Repeat, StickyNote, Users } from "lucide-react";
import { useEffect } from "react";
import { useWatch } from "react-hook-form";
import { useTranslation } from "react-i18next";

import { useCompanySettings } from "../../../api/resources/company/company-settings";
import { FormDialog } from "../../../ui/dialogs/form-dialog";
import { Select } from "../../../ui/selects/select";
import { buildVendorBillDraft, vendorBillOpening, type VendorBillDraft, type VendorBillFormValues } from "../drafts";
import { companyVatRateOf } from "../rows";
import { BILL_FREQUENCIES } from "../vocabulary";
import { BillDetailsFields } from "./bill-details-fields";
import { ClientProjectsFields } from "./client-projects-fields";
import { ExpenseFormSection, Field, fieldArea } from "./form-look";
import { vendorBillFormSchema } from "./schemas";
import { useExpenseForm } from "./use-expense-form";

export type ExpenseFormDialogProps<D> = {
  open: boolean;
  onClose: () => void;
  onSubmit: (draft: D) => Promise<unknown> | unknown;
  editData?: Record<string, unknown> & { id: string };
};

type Section = "details" | "client" | "recurring" | "notes";
const SECTIONS: readonly (readonly [Section, readonly string[]])[] = [
  ["details", ["billNumber", "vendorName", "category", "status", "amount", "vatRate", "currency", "dueDate"]],
  ["client", ["clientId", "projectIds"]],
  ["recurring", ["isRecurring", "frequency"]],
];

export function VendorBillFormDialog({ open, onClose, onSubmit, editData }: ExpenseFormDialogProps<VendorBillDraft>) {
  const { t } = useTranslation(["expenses", "common"]);
  const companyRate = companyVatRateOf(useCompanySettings().data);
  const { form, section, toggle, submit, submitting, setBillable } = useExpenseForm<VendorBillFormValues, Section>({
    open,
    schema: vendorBillFormSchema,
    opening: () => vendorBillOpening(editData, companyRate),
    openingKey: editData,
    sections: SECTIONS,
    onValid: (values) => onSubmit(buildVendorBillDraft(values)),
  });
  const { control, register, setValue, formState } = form;
  const values = useWatch({ control }) as VendorBillFormValues;

  // Settings that arrive while a new bill is open still set its rate.
  useEffect(() => {
    if (open && !editData) setValue("vatRate", String(companyRate));
  }, [open, editData, companyRate, setValue]);

  const editing = Boolean(editData);
  const frequencyOptions = BILL_FREQUENCIES.map((f) => ({ value: f, label: t(`${f}Option`) }));

  return (
    <FormDialog
      open={open}
      onClose={onClose}
      size="lg"
      title={t(editing ? "dialogEditVendorBillTitle" : "dialogNewVendorBillTitle")}
      description={t(editing ? "dialogUpdateVendorBillDesc" : "dialogCreateVendorBillDesc")}
      formId="vendor-bill-form"
      formClassName="space-y-3"
      onSubmit={(e) => void submit(e)}
      submitting={submitting}
      submittingLabel={t(editing ? "savingLoading" : "creatingBtn")}
      submitLabel={t(editing ? "saveChangesBtn" : "createVendorBillBtn")}
    >
      <ExpenseFormSection icon={FileText} title={t("dialogBillDetailsTitle")} isOpen={section === "details"} onToggle={() => toggle("details")}>
        <BillDetailsFields register={register} setValue={setValue} values={values} errors={formState.errors} />
      </ExpenseFormSection>
      <ExpenseFormSection icon={Users} title={t("dialogClientBillingTitle")} isOpen={section === "client"} onToggle={() => toggle("client")}>
        <ClientProjectsFields value={values} onChange={setBillable} projectsHelp={t("selectOneOrMoreProjectsBillHelp")} onlyListedClients />
      </ExpenseFormSection>
      <ExpenseFormSection icon={Repeat} title={t("dialogRecurringTitle")} isOpen={section === "recurring"} onToggle={() => toggle("recurring")}>
        <label className="mb-3 flex items-center gap-2 text-sm text-foreground">
          <input
            type="checkbox"
            checked={values.isRecurring}
            onChange={(e) => {
              setValue("isRecurring", e.target.checked);
              if (!e.target.checked) setValue("frequency", "");
            }}
          />
          {t("thisIsARecurringBillText")}
        </label>
        {values.isRecurring ? (
          <>
            <Field label={t("frequencyLabel")} required>
              <Select value={values.frequency || null} onChange={(v) => setValue("frequency", v as VendorBillFormValues["frequency"])} options={frequencyOptions} placeholder={t("selectFrequencyOption")} />
            </Field>
            <p className="mt-2 rounded-md bg-primary/10 px-3 py-2 text-xs text-foreground">{t("recurringBillAutoCreateHelp")}</p>
          </>
        ) : null}
      </ExpenseFormSection>
      <ExpenseFormSection icon={StickyNote} title={t("dialogNotesTitle")} isOpen={section === "notes"} onToggle={() => toggle("notes")}>
        <Field label={t("descriptionLabel")} htmlFor="vb-description">
          <textarea id="vb-description" className={fieldArea} placeholder={t("optionalDescriptionPlaceholder")} {...register("description")} />
        </Field>
      </ExpenseFormSection>
    </FormDialog>
  );
}
