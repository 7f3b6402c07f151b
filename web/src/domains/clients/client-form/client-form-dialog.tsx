// `ClientFormDialog`: a new client with its primary contact and the
// contact's portal invitation, from one submission. Every opening starts
// from empty values; a failed create keeps them, and the retry sends only
// what is still missing.
import { zodResolver } from "@hookform/resolvers/zod";
import { useEffect, useMemo } from "react";
import { useForm } from "react-hook-form";
import { useTranslation } from "react-i18next";

import { translateSystemLabel } from "../../../api/records/system-labels";
import { useClientStatuses } from "../../../api/resources/clients/client-statuses";
import { useClientTiers } from "../../../api/resources/clients/client-tiers";
import { FormDialog } from "../../../ui/dialogs/form-dialog";
import { defaultStatusId, statusOptions, tierOptions } from "./client-form-options";
import { clientFormSchema, emptyClientForm, type ClientFormValues } from "./client-form-rules";
import { AddressSection, BillingNote, CompanyFields, ContactSection, NotesSection } from "./client-form-sections";
import { useClientCreate } from "./use-client-create";

export type ClientFormDialogProps = {
  open: boolean;
  onClose: () => void;
};

export function ClientFormDialog(props: ClientFormDialogProps) {
  if (!props.open) return null;
  return <OpenClientForm {...props} />;
}

const FORM_ID = "client-form";

function OpenClientForm({ onClose }: ClientFormDialogProps) {
  const { t } = useTranslation(["clients", "common"]);
  const statusQuery = useClientStatuses();
  const tierQuery = useClientTiers();
  const statuses = useMemo(() => statusOptions(statusQuery.data ?? [], (name) => translateSystemLabel(name, "status")), [statusQuery.data]);
  const tiers = useMemo(() => tierOptions(tierQuery.data ?? [], t("clientForm.actionNone")), [tierQuery.data, t]);
  const form = useForm<ClientFormValues>({ resolver: zodResolver(clientFormSchema), defaultValues: emptyClientForm() });
  const { submit, submitting } = useClientCreate(onClose);

  // The statuses arrive after the dialog opens; until one is chosen the
  // client starts as a prospect.
  const chosenStatus = form.watch("status_id");
  useEffect(() => {
    if (chosenStatus === "" && statuses.length > 0) form.setValue("status_id", defaultStatusId(statuses));
  }, [chosenStatus, form, statuses]);

  return (
    <FormDialog
      open
      onClose={onClose}
      size="lg"
      title={t("clientForm.dialogNewClientTitle")}
      description={t("clientForm.dialogFillDetailsNewClientDesc")}
      formId={FORM_ID}
      noValidate
      formClassName="space-y-4"
      onSubmit={form.handleSubmit(submit)}
      submitting={submitting}
      submitLabel="Create Client"
      submittingLabel={t("clientForm.creatingBtn")}
    >
      <CompanyFields form={form} statuses={statuses} tiers={tiers} />
      <ContactSection form={form} />
      <AddressSection form={form} />
      <BillingNote />
      <NotesSection form={form} />
    </FormDialog>
  );
}
