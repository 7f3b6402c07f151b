// `TerminateEmployeeDialog`: ends one employment with a reason, an effective
// day and notes, once the person's name was typed. The opener mounts it per
// person, so each opening starts afresh; a refusal keeps every field.
import { format } from "date-fns";
import { useId, useState } from "react";
import { useTranslation } from "react-i18next";

import { errorMessage } from "../../../api/api-error";
import { useTerminateEmployee } from "../../../api/resources/people/organisation";
import { buttonDanger, buttonSecondary, field } from "../../../ui/design/recipes";
import { Modal } from "../../../ui/dialogs/modal";
import { DatePicker } from "../../../ui/pickers/date-picker";
import { Select } from "../../../ui/selects/select";
import { toast } from "../../../ui/toast/toast-store";
import { canTerminate, TERMINATION_REASONS, terminationBody, type TerminationDraft } from "./termination";
import { NameConfirmation } from "./name-confirmation";

export type TerminatedEmployee = { id?: unknown; _id?: unknown; name?: string };

export type TerminateEmployeeDialogProps = { open: boolean; onClose: () => void; employee: TerminatedEmployee };

export function TerminateEmployeeDialog(props: TerminateEmployeeDialogProps) {
  if (!props.open) return null;
  return <OpenTerminateDialog {...props} />;
}

const idOf = (e: TerminatedEmployee) => String(e.id ?? e._id ?? "");

function OpenTerminateDialog({ onClose, employee }: TerminateEmployeeDialogProps) {
  const { t } = useTranslation(["department", "common"]);
  const ids = { reason: useId(), date: useId(), notes: useId() };
  const name = employee.name ?? "";
  const [draft, setDraft] = useState<TerminationDraft>(() => ({ reason: "", notes: "", effectiveDate: format(new Date(), "yyyy-MM-dd"), confirmation: "" }));
  const terminate = useTerminateEmployee();
  const set = (patch: Partial<TerminationDraft>) => setDraft((d) => ({ ...d, ...patch }));
  const ready = canTerminate(draft, name, terminate.isPending);

  const submit = async () => {
    const body = terminationBody(draft);
    if (!ready) return;
    if (!body) {
      toast.error(t("effectiveDateRequired"));
      return;
    }
    try {
      await terminate.mutateAsync({ id: idOf(employee), data: body });
      toast.success(t("employeeTerminatedToast", { name }));
      onClose();
    } catch (error) {
      toast.error(errorMessage(error, t("failedToTerminateEmployeeToast")));
    }
  };

  return (
    <Modal
      open
      onClose={onClose}
      size="md"
      title={t("dialogTerminateEmployeeTitle")}
      description={t("terminateAndMoveToDismissedDesc", { name })}
      footer={
        <div className="flex justify-end gap-2">
          <button type="button" className={buttonSecondary} onClick={onClose}>
            {t("common:cancel")}
          </button>
          <button type="button" className={buttonDanger} disabled={!ready} onClick={() => void submit()}>
            {terminate.isPending ? t("terminatingLoading") : t("terminateEmployeeBtn")}
          </button>
        </div>
      }
    >
      <div className="flex flex-col gap-4 text-sm">
        <div className="rounded-md border border-destructive/40 bg-destructive/10 p-3">
          <p className="font-semibold text-destructive">{t("thisActionWillLabel")}</p>
          <ul className="mt-1 list-disc pl-5 text-foreground">
            <li>{t("terminationWillDeactivate")}</li>
            <li>{t("terminationWillMoveToDismissed")}</li>
            <li>{t("terminationWillRemoveAssignments")}</li>
            <li>{t("terminationWillClearRoles")}</li>
          </ul>
        </div>
        <div className="flex flex-col gap-1.5">
          <label htmlFor={ids.reason} className="font-medium">
            {t("terminationReasonLabel")} <span className="text-destructive">*</span>
          </label>
          <Select
            id={ids.reason}
            aria-label={t("terminationReasonLabel")}
            value={draft.reason}
            onChange={(reason) => set({ reason })}
            placeholder={t("selectReasonOption")}
            options={TERMINATION_REASONS.map((r) => ({ value: r.value, label: t(r.labelKey) }))}
          />
        </div>
        <div className="flex flex-col gap-1.5">
          <label htmlFor={ids.date} className="font-medium">
            {t("effectiveDateLabel")}
          </label>
          <DatePicker id={ids.date} value={draft.effectiveDate} onChange={(effectiveDate) => set({ effectiveDate })} />
        </div>
        <div className="flex flex-col gap-1.5">
          <label htmlFor={ids.notes} className="font-medium">
            Notes <span className="font-normal text-muted-foreground">(optional)</span>
          </label>
          <textarea
            id={ids.notes}
            rows={3}
            className={`${field} h-auto py-2`}
            value={draft.notes}
            placeholder={t("additionalNotesAboutTheTerminationPlaceholder")}
            onChange={(e) => set({ notes: e.target.value })}
          />
        </div>
        <NameConfirmation name={name} value={draft.confirmation} onChange={(confirmation) => set({ confirmation })} />
      </div>
    </Modal>
  );
}
