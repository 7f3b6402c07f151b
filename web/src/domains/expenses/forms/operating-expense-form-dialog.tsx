// `OperatingExpenseFormDialog`: money an employee spent for the company,
// entered or edited. A new expense is sent as a claim waiting for review;
// an edit leaves its reimbursement status as the reviewers set it.
import { Receipt, StickyNote, User, Users } from "lucide-react";
import { useWatch } from "react-hook-form";
import { useTranslation } from "react-i18next";

import { FormDialog } from "../../../ui/dialogs/form-dialog";
import { DatePicker } from "../../../ui/pickers/date-picker";
import { Select } from "../../../ui/selects/select";
import { EmployeePicker } from "../../people/selects/employee-picker";
import { buildOperatingExpenseDraft, operatingExpenseOpening, type OperatingExpenseDraft, type OperatingExpenseFormValues } from "../drafts";
import { EXPENSE_CURRENCIES, OPERATING_EXPENSE_CATEGORIES } from "../vocabulary";
import { formSubmitted } from "./bill-details-fields";
import { ClientProjectsFields } from "./client-projects-fields";
import { ExpenseFormSection, Field, FieldRow, fieldArea, fieldInput } from "./form-look";
import { operatingExpenseFormSchema } from "./schemas";
import { useExpenseForm } from "./use-expense-form";
import { useOrgLists } from "./use-org-lists";
import type { ExpenseFormDialogProps } from "./vendor-bill-form-dialog";

type Section = "details" | "employee" | "client" | "notes";
const SECTIONS: readonly (readonly [Section, readonly string[]])[] = [
  ["details", ["expenseDate", "category", "description", "amount", "currency"]],
  ["employee", ["employeeId"]],
  ["client", ["clientId", "projectIds"]],
];

export function OperatingExpenseFormDialog({ open, onClose, onSubmit, editData }: ExpenseFormDialogProps<OperatingExpenseDraft>) {
  const { t } = useTranslation(["expenses", "common"]);
  const org = useOrgLists();
  const { form, section, toggle, submit, submitting, setBillable } = useExpenseForm<OperatingExpenseFormValues, Section>({
    open,
    schema: operatingExpenseFormSchema,
    opening: () => operatingExpenseOpening(editData),
    openingKey: editData,
    sections: SECTIONS,
    onValid: (values) => onSubmit(buildOperatingExpenseDraft(values, !editData)),
  });
  const { control, register, setValue, formState } = form;
  const { errors } = formState;
  const values = useWatch({ control }) as OperatingExpenseFormValues;
  const message = (key: keyof OperatingExpenseFormValues) => {
    const m = errors[key]?.message;
    return typeof m === "string" && m ? t(m) : undefined;
  };
  const editing = Boolean(editData);
  const revalidate = { shouldValidate: formSubmitted(errors) };

  return (
    <FormDialog
      open={open}
      onClose={onClose}
      size="lg"
      title={t(editing ? "dialogEditOperatingExpenseTitle" : "dialogNewOperatingExpenseTitle")}
      description={t(editing ? "dialogUpdateOperatingExpenseDesc" : "dialogCreateOperatingExpenseDesc")}
      formId="operating-expense-form"
      formClassName="space-y-3"
      onSubmit={(e) => void submit(e)}
      submitting={submitting}
      submittingLabel={t(editing ? "savingLoading" : "creatingBtn")}
      submitLabel={editing ? t("common:save") : t("createExpenseBtn")}
    >
      <ExpenseFormSection icon={Receipt} title={t("dialogExpenseDetailsTitle")} isOpen={section === "details"} onToggle={() => toggle("details")}>
        <FieldRow cols={2}>
          <Field label={t("expenseDateLabel")} required error={message("expenseDate")}>
            <DatePicker value={values.expenseDate} onChange={(v) => setValue("expenseDate", v, revalidate)} invalid={Boolean(errors.expenseDate)} />
          </Field>
          <Field label={t("categoryLabel")} htmlFor="oe-category" required error={message("category")}>
            <Select
              id="oe-category"
              value={values.category}
              onChange={(v) => setValue("category", v, revalidate)}
              options={OPERATING_EXPENSE_CATEGORIES.map((c) => ({ value: c.value, label: t(c.labelKey) }))}
              placeholder={t("selectCategoryOption")}
            />
          </Field>
        </FieldRow>
        <FieldRow cols={2}>
          <Field label={t("descriptionLabel")} htmlFor="oe-description" required error={message("description")}>
            <input id="oe-description" className={fieldInput} placeholder={t("taxiPlaceholder")} {...register("description")} />
          </Field>
          <Field label={t("amountLabel")} htmlFor="oe-amount" required error={message("amount")}>
            <input id="oe-amount" type="number" step="0.01" className={fieldInput} placeholder="0.00" {...register("amount")} />
          </Field>
        </FieldRow>
        <FieldRow cols={2}>
          <Field label={t("currencyLabel")}>
            <Select value={values.currency} onChange={(v) => setValue("currency", v)} options={EXPENSE_CURRENCIES.map((c) => ({ value: c, label: t(`${c.toLowerCase()}Option`) }))} />
          </Field>
          <Field label={t("receiptUrlLabel")} htmlFor="oe-receipt">
            <input id="oe-receipt" className={fieldInput} placeholder="https://..." {...register("receiptUrl")} />
          </Field>
        </FieldRow>
      </ExpenseFormSection>
      <ExpenseFormSection icon={User} title={t("dialogEmployeeTitle")} isOpen={section === "employee"} onToggle={() => toggle("employee")}>
        <Field label={t("submittedByLabel")} required error={message("employeeId")}>
          <EmployeePicker {...org} value={values.employeeId} onChange={(id) => setValue("employeeId", id, revalidate)} placeholder={t("selectEmployeePlaceholder")} />
        </Field>
      </ExpenseFormSection>
      <ExpenseFormSection icon={Users} title={t("dialogClientBillingTitle")} isOpen={section === "client"} onToggle={() => toggle("client")}>
        <ClientProjectsFields value={values} onChange={setBillable} projectsHelp={t("selectOneOrMoreProjectsExpenseHelp")} onlyListedClients={false} />
      </ExpenseFormSection>
      <ExpenseFormSection icon={StickyNote} title={t("dialogNotesTitle")} isOpen={section === "notes"} onToggle={() => toggle("notes")}>
        <Field label={t("notesLabel")} htmlFor="oe-notes">
          <textarea id="oe-notes" className={fieldArea} placeholder={t("optionalNotesPlaceholder")} {...register("notes")} />
        </Field>
      </ExpenseFormSection>
    </FormDialog>
  );
}
