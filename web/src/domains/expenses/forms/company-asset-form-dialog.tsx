// `CompanyAssetFormDialog`: an asset registered or edited. Its current
// value is the service's to keep; the form sends the depreciation rate only.
import { DollarSign, Package, StickyNote, UserCheck, Users } from "lucide-react";
import { useWatch } from "react-hook-form";
import { useTranslation } from "react-i18next";

import { FormDialog } from "../../../ui/dialogs/form-dialog";
import { EmployeePicker } from "../../people/selects/employee-picker";
import { buildCompanyAssetDraft, companyAssetOpening, type CompanyAssetDraft, type CompanyAssetFormValues } from "../drafts";
import { AssetFinanceFields, AssetInfoFields } from "./asset-fields";
import { ClientProjectsFields } from "./client-projects-fields";
import { ExpenseFormSection, Field, fieldArea } from "./form-look";
import { companyAssetFormSchema } from "./schemas";
import { useExpenseForm } from "./use-expense-form";
import { useOrgLists } from "./use-org-lists";
import type { ExpenseFormDialogProps } from "./vendor-bill-form-dialog";

type Section = "info" | "finance" | "assignment" | "client" | "notes";
const SECTIONS: readonly (readonly [Section, readonly string[]])[] = [
  ["info", ["assetType", "status", "description", "serialNumber", "manufacturer", "model"]],
  ["finance", ["purchaseDate", "purchasePrice", "currency", "depreciationRate", "warrantyExpiry"]],
  ["assignment", ["assignedTo"]],
  ["client", ["clientId", "projectIds"]],
];

export function CompanyAssetFormDialog({ open, onClose, onSubmit, editData }: ExpenseFormDialogProps<CompanyAssetDraft>) {
  const { t } = useTranslation(["expenses", "common"]);
  const org = useOrgLists();
  const { form, section, toggle, submit, submitting, setBillable } = useExpenseForm<CompanyAssetFormValues, Section>({
    open,
    schema: companyAssetFormSchema,
    opening: () => companyAssetOpening(editData),
    openingKey: editData,
    sections: SECTIONS,
    onValid: (values) => onSubmit(buildCompanyAssetDraft(values)),
  });
  const { control, register, setValue, formState } = form;
  const values = useWatch({ control }) as CompanyAssetFormValues;
  const editing = Boolean(editData);
  const fields = { register, setValue, values, errors: formState.errors };

  return (
    <FormDialog
      open={open}
      onClose={onClose}
      size="lg"
      title={t(editing ? "dialogEditCompanyAssetTitle" : "dialogNewCompanyAssetTitle")}
      description={t(editing ? "dialogUpdateAssetDetailsDesc" : "dialogRegisterNewAssetDesc")}
      formId="asset-form"
      formClassName="space-y-3"
      onSubmit={(e) => void submit(e)}
      submitting={submitting}
      submittingLabel={t(editing ? "savingLoading" : "creatingBtn")}
      submitLabel={t(editing ? "saveChangesBtn" : "createAssetBtn")}
    >
      <ExpenseFormSection icon={Package} title={t("dialogAssetInformationTitle")} isOpen={section === "info"} onToggle={() => toggle("info")}>
        <AssetInfoFields {...fields} />
      </ExpenseFormSection>
      <ExpenseFormSection icon={DollarSign} title={t("dialogFinancialDetailsTitle")} isOpen={section === "finance"} onToggle={() => toggle("finance")}>
        <AssetFinanceFields {...fields} />
      </ExpenseFormSection>
      <ExpenseFormSection icon={UserCheck} title={t("dialogAssignmentTitle")} isOpen={section === "assignment"} onToggle={() => toggle("assignment")}>
        <Field label={t("assignedEmployeeLabel")}>
          <EmployeePicker {...org} value={values.assignedTo} onChange={(id) => setValue("assignedTo", id)} placeholder={t("unassignedPlaceholder")} noneOption={{ label: t("unassignedPlaceholder"), value: "" }} />
        </Field>
      </ExpenseFormSection>
      <ExpenseFormSection icon={Users} title={t("dialogClientBillingTitle")} isOpen={section === "client"} onToggle={() => toggle("client")}>
        <ClientProjectsFields value={values} onChange={setBillable} projectsHelp={t("selectOneOrMoreProjectsAssetHelp")} onlyListedClients={false} />
      </ExpenseFormSection>
      <ExpenseFormSection icon={StickyNote} title={t("dialogNotesTitle")} isOpen={section === "notes"} onToggle={() => toggle("notes")}>
        <Field label={t("notesLabel")} htmlFor="as-notes">
          <textarea id="as-notes" className={fieldArea} placeholder={t("optionalNotesPlaceholder")} {...register("notes")} />
        </Field>
      </ExpenseFormSection>
    </FormDialog>
  );
}
