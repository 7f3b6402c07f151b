// `ChangeRequestFormDialog`: creates a change request. The service gives
// the new change its first status. Submit stays disabled until the create
// request settles, so one click makes one change request; a failure keeps
// every entry.
import { useRef, useState } from "react";
import { useTranslation } from "react-i18next";

import { useCreateChangeRequest } from "../../../api/resources/clients/support";
import { FormDialog } from "../../../ui/dialogs/form-dialog";
import { toast } from "../../../ui/toast/toast-store";
import { useAuthStore } from "../../../stores/auth-store";
import { aiAssigneeErrorKey } from "../../ai-employees/support-assignees";
import { CHANGE_FORM_DEFAULTS, changeCreateBody, failingSections, validateChangeForm, withDates, type ChangeFormSection, type ChangeFormValues, type FormErrors } from "./change-form";
import { ChangeFormFields } from "./change-form-fields";
import { useChangeLookups } from "./use-change-lookups";

// Drawn afresh on every opening, so each starts from the defaults.
export function ChangeRequestFormDialog({ open, onClose }: { open: boolean; onClose: () => void }) {
  return open ? <OpenChangeForm onClose={onClose} /> : null;
}

const FORM_ID = "change-request-form";

const idOf = (r: { id?: unknown; _id?: unknown }) => String(r.id ?? r._id ?? "");

function OpenChangeForm({ onClose }: { onClose: () => void }) {
  const { t } = useTranslation("support");
  const [values, setValues] = useState<ChangeFormValues>(CHANGE_FORM_DEFAULTS);
  const [errors, setErrors] = useState<FormErrors>({});
  const [openSections, setOpen] = useState<ReadonlySet<ChangeFormSection>>(new Set());
  const formRef = useRef<HTMLFormElement | null>(null);
  const busy = useRef(false);
  const [submitting, setSubmitting] = useState(false);
  const lookups = useChangeLookups();
  const me = useAuthStore((s) => s.employee);
  const create = useCreateChangeRequest();
  const meId = me?.id ? String(me.id) : "";

  const projects = lookups.projectsFor(values.client_id);
  const candidates = lookups.candidates({ client_id: values.client_id || null, project_id: values.project_id || null, implementer_id: null });
  const teamOf = (employeeId: string) => {
    const found = lookups.employees.find((e) => idOf(e) === employeeId);
    return found?.team_id ? String(found.team_id) : "";
  };
  const pick = (employeeId: string) => setValues((v) => ({ ...v, implementer_id: employeeId, assigned_team_id: teamOf(employeeId) || v.assigned_team_id }));

  const submit = (event: React.FormEvent) => {
    event.preventDefault();
    if (busy.current) return;
    const found = validateChangeForm(values);
    setErrors(found);
    const failing = failingSections(found);
    if (failing.length > 0) {
      setOpen((s) => new Set([...s, ...failing]));
      requestAnimationFrame(() => formRef.current?.querySelector(`[data-section="${failing[0]}"]`)?.scrollIntoView({ behavior: "smooth", block: "start" }));
      return;
    }
    const body = changeCreateBody(values, {
      clients: lookups.clients,
      projects,
      teams: lookups.teams.map((x) => ({ value: idOf(x), label: String(x.name ?? "") })),
      employees: lookups.employees.map((x) => ({ value: idOf(x), label: String(x.name ?? "") })),
      me: meId ? { id: meId, name: String(me?.name ?? "") } : null,
    });
    busy.current = true;
    setSubmitting(true);
    create.mutate(body, {
      onSuccess: () => {
        toast.success(t("changeRequestCreatedToast"));
        onClose();
      },
      onError: (error) => {
        const key = aiAssigneeErrorKey(error);
        toast.error(key ? t(key) : t("failedToCreateChangeRequestToast"));
      },
      onSettled: () => {
        busy.current = false;
        setSubmitting(false);
      },
    });
  };

  return (
    <FormDialog
      open
      onClose={onClose}
      size="lg"
      title={t("newChangeRequestTitle")}
      description={t("createChangeRequestDesc")}
      formId={FORM_ID}
      formRef={formRef}
      noValidate
      onSubmit={submit}
      submitting={submitting}
      submitLabel={t("createChangeRequestBtn")}
      submittingLabel={t("creatingBtn")}
    >
      <ChangeFormFields
        values={values}
        errors={errors}
        open={openSections}
        onToggle={(section, o) => setOpen((s) => {
          const next = new Set(s);
          if (o) next.add(section);
          else next.delete(section);
          return next;
        })}
        set={(patch) => setValues((v) => ({ ...v, ...patch }))}
        setDates={(patch) => setValues((v) => withDates(v, patch))}
        clients={lookups.clients}
        projects={projects}
        people={{ employees: candidates, departments: lookups.departments, teams: lookups.teams, roles: lookups.roles }}
        onPickImplementer={pick}
        onAssignToMe={meId ? () => pick(meId) : null}
      />
    </FormDialog>
  );
}
