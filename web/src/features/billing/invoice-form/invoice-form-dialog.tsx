// `InvoiceFormDialog`: a draft client invoice written by hand, or a draft
// edited: client, project, dates, lines, tax and notes, with live totals.
// It hands one `InvoiceDraft` to its opener and sends nothing itself. It
// waits for the opener's answer: while the opener saves, the button says
// so; a failed save leaves the form open with everything typed.
import { zodResolver } from "@hookform/resolvers/zod";
import { FileText, ListOrdered, Percent, StickyNote } from "lucide-react";
import { useEffect, useMemo, useState, type ReactNode } from "react";
import { useForm, useWatch, type FieldErrors } from "react-hook-form";
import { useTranslation } from "react-i18next";

import { useClients } from "../../../api/resources/clients/clients";
import { useCompanySettings } from "../../../api/resources/company/company-settings";
import { listOf } from "../../../api/resources/rest-resource";
import { useProjects } from "../../../api/resources/work/projects";
import { CollapsibleGroup } from "../../../ui/blocks/collapsible-group";
import { FormDialog } from "../../../ui/dialogs/form-dialog";
import { utcToday } from "../../../domains/billing/invoice-draft";
import { companySettingsRecord } from "../../../domains/company/finance-readiness";
import { normalizeCurrency } from "../../../lib/money-format";
import { InvoiceDetailsFields, InvoiceTaxFields, InvoiceNotesField } from "./invoice-form-fields";
import { buildInvoiceDraft, openingValues, type InvoiceDraft, type InvoiceEditData, type InvoiceFormValues } from "./invoice-draft";
import { invoiceFormSchema } from "./invoice-form-schema";
import { InvoiceLineRows } from "./invoice-line-rows";

export type InvoiceFormDialogProps = {
  open: boolean;
  onClose: () => void;
  // Resolves false when the save failed and the form should stay open.
  onSubmit: (draft: InvoiceDraft) => Promise<boolean> | boolean | void;
  defaultValues?: Partial<InvoiceFormValues>;
  nextNumber?: string;
  editData?: InvoiceEditData;
  currency?: string;
};

type SectionId = "details" | "lines" | "tax" | "notes";
const FIRST_OPEN: Readonly<Record<SectionId, boolean>> = { details: true, lines: true, tax: false, notes: false };

type Named = { id?: unknown; _id?: unknown; name?: unknown; client_id?: unknown };
const idOf = (r: Named) => String(r.id ?? r._id ?? "");

function sectionsWithErrors(errors: FieldErrors<InvoiceFormValues>): SectionId[] {
  const ids: SectionId[] = [];
  if (errors.client || errors.project || errors.issueDate || errors.dueDate) ids.push("details");
  if (errors.lineItems) ids.push("lines");
  if (errors.taxRate || errors.taxLabel) ids.push("tax");
  return ids;
}

export function InvoiceFormDialog({ open, onClose, onSubmit, defaultValues, nextNumber, editData, currency }: InvoiceFormDialogProps) {
  const { t } = useTranslation(["billing", "common"]);
  const clients = useClients();
  const projects = useProjects();
  const settings = companySettingsRecord(useCompanySettings().data);
  const companyRate = typeof settings?.default_tax_rate === "number" ? settings.default_tax_rate : null;
  const companyLabel = typeof settings?.default_tax_label === "string" ? settings.default_tax_label : null;
  const [sections, setSections] = useState(FIRST_OPEN);
  const [submitting, setSubmitting] = useState(false);
  const shownCurrency = normalizeCurrency(currency);

  const form = useForm<InvoiceFormValues>({
    resolver: zodResolver(invoiceFormSchema),
    defaultValues: openingValues(editData, defaultValues, { taxRate: companyRate, taxLabel: companyLabel }, utcToday()),
  });
  const { reset, register, control, setValue, handleSubmit, formState } = form;

  // Filled anew on every opening, and whenever what it opens with changes.
  useEffect(() => {
    if (!open) return;
    reset(openingValues(editData, defaultValues, { taxRate: companyRate, taxLabel: companyLabel }, utcToday()));
    setSections(FIRST_OPEN);
  }, [open, editData, defaultValues, companyRate, companyLabel, reset]);

  const clientRows = useMemo(() => listOf<Named>(clients.data), [clients.data]);
  const projectRows = useMemo(() => listOf<Named>(projects.data), [projects.data]);
  const chosenClient = useWatch({ control, name: "client" });
  const clientOptions = clientRows.map((c) => ({ value: idOf(c), label: String(c.name ?? idOf(c)) }));
  const projectOptions = projectRows
    .filter((p) => !chosenClient || String(p.client_id ?? "") === chosenClient)
    .map((p) => ({ value: idOf(p), label: String(p.name ?? idOf(p)) }));

  const submit = handleSubmit(
    async (values) => {
      if (submitting) return;
      const draft = buildInvoiceDraft(values, {
        clientName: (id) => clientOptions.find((c) => c.value === id)?.label,
        projectName: (id) => projectRows.find((p) => idOf(p) === id)?.name as string | undefined,
        ...(editData ? { editData } : {}),
        ...(nextNumber ? { nextNumber } : {}),
      });
      setSubmitting(true);
      try {
        if ((await onSubmit(draft)) !== false) onClose();
      } finally {
        setSubmitting(false);
      }
    },
    (errors) => setSections((open) => ({ ...open, ...Object.fromEntries(sectionsWithErrors(errors).map((id) => [id, true])) })),
  );

  const editing = Boolean(editData);
  const section = (id: SectionId, icon: ReactNode, titleKey: string, body: ReactNode) => (
    <CollapsibleGroup
      title={
        <span className="inline-flex items-center gap-2">
          {icon}
          {t(titleKey)}
        </span>
      }
      open={sections[id]}
      onOpenChange={(next) => setSections((s) => ({ ...s, [id]: next }))}
    >
      <div className="px-3 pt-1 pb-3">{body}</div>
    </CollapsibleGroup>
  );

  return (
    <FormDialog
      open={open}
      onClose={onClose}
      size="lg"
      title={t(editing ? "dialogEditInvoiceTitle" : "dialogNewInvoiceTitle")}
      description={editing ? t("editingDraftInvoice", { number: editData?.number }) : t("createANewDraftInvoice")}
      formId="invoice-form"
      noValidate
      formClassName="space-y-3"
      onSubmit={(e) => void submit(e)}
      submitting={submitting}
      submittingLabel={t(editing ? "savingLoading" : "creatingBtn")}
      submitLabel={t(editing ? "saveChangesBtn" : "createInvoiceBtn")}
    >
      {section(
        "details",
        <FileText aria-hidden="true" className="h-4 w-4 text-muted-foreground" />,
        "dialogInvoiceDetailsTitle",
        <InvoiceDetailsFields control={control} setValue={setValue} errors={formState.errors} clientOptions={clientOptions} projectOptions={projectOptions} />,
      )}
      {section(
        "lines",
        <ListOrdered aria-hidden="true" className="h-4 w-4 text-muted-foreground" />,
        "dialogLineItemsTitle",
        <InvoiceLineRows control={control} register={register} setValue={setValue} errors={formState.errors} currency={shownCurrency} />,
      )}
      {section("tax", <Percent aria-hidden="true" className="h-4 w-4 text-muted-foreground" />, "dialogTaxSettingsTitle", <InvoiceTaxFields register={register} errors={formState.errors} />)}
      {section("notes", <StickyNote aria-hidden="true" className="h-4 w-4 text-muted-foreground" />, "dialogNotesTitle", <InvoiceNotesField register={register} />)}
    </FormDialog>
  );
}
