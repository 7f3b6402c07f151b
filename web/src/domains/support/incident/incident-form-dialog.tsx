// `IncidentFormDialog`: reports a new incident. Every opening starts from
// the defaults with the signed-in employee as internal reporter; the
// priority follows impact and urgency; a refused creation keeps the dialog
// open with everything typed.
import { ClipboardList, FileText, Layers, UserCheck, Users } from "lucide-react";
import { useId, useState } from "react";
import { useTranslation } from "react-i18next";

import type { Employee } from "../../../api/records/people";
import { useClientContacts } from "../../../api/resources/clients/client-contacts";
import { useClientStatuses } from "../../../api/resources/clients/client-statuses";
import { useClientOptions } from "../../../api/resources/clients/clients";
import { useCreateIncident } from "../../../api/resources/clients/support";
import { useDepartments, useEmployees, useTeams } from "../../../api/resources/people/organisation";
import { useRoles } from "../../../api/resources/people/roles";
import { useProjects } from "../../../api/resources/work/projects";
import { useAuthStore } from "../../../stores/auth-store";
import { FormDialog } from "../../../ui/dialogs/form-dialog";
import { toast } from "../../../ui/toast/toast-store";
import { filterAssignableEmployees, type AssignableEmployee, type SupportProject } from "../../ai-employees/support-assignees";
import { useSaveFailureText } from "../detail/use-detail-save";
import { recordsOf } from "../incident-record";
import type { ContactChoice } from "./client-project-options";
import { CollapsibleFormSection } from "./form-section";
import { INCIDENT_FORM_DEFAULTS, incidentCreateBody, incidentFormSchema, withClient, withLevels, withReporter, withSource, type IncidentFormValues } from "./incident-form";
import { AssignmentFields, ReporterFields } from "./incident-form-people";
import { BasicInformationFields, ClassificationFields, ClientProjectFields } from "./incident-form-sections";

export type IncidentFormDialogProps = { open: boolean; onClose: () => void };

type Section = "basic" | "classification" | "client" | "reporter" | "assignment";
type Errors = Partial<Record<keyof IncidentFormValues, string>>;

const SECTION_OF: Partial<Record<keyof IncidentFormValues, Section>> = {
  title: "basic",
  description: "basic",
  impact: "classification",
  urgency: "classification",
  category: "classification",
  reporter_name: "reporter",
  reporter_email: "reporter",
};
const ORDER: readonly Section[] = ["basic", "classification", "client", "reporter", "assignment"];

export function IncidentFormDialog({ open, onClose }: IncidentFormDialogProps) {
  if (!open) return null;
  return <OpenIncidentForm onClose={onClose} />;
}

function OpenIncidentForm({ onClose }: { onClose: () => void }) {
  const { t } = useTranslation(["support", "common"]);
  const formId = useId();
  const me = useAuthStore((s) => s.employee);
  const reporterMe = me ? { name: me.name, email: me.email } : null;
  const monitoring = t("systemMonitoring");
  const [values, setValues] = useState<IncidentFormValues>(() => withSource(INCIDENT_FORM_DEFAULTS, "internal", reporterMe, monitoring));
  const [errors, setErrors] = useState<Errors>({});
  const [openSection, setOpenSection] = useState<Section | null>(null);
  const create = useCreateIncident();
  const failureText = useSaveFailureText();

  const lists = {
    employees: (useEmployees().data ?? []) as (Employee & AssignableEmployee)[],
    teams: useTeams(undefined).data ?? [],
    departments: useDepartments(undefined).data ?? [],
    roles: useRoles().data ?? [],
    clients: useClientOptions().data ?? [],
    clientStatuses: useClientStatuses().data ?? [],
    projects: useProjects().data ?? [],
  };
  const contacts = useClientContacts(values.client_id ? { client_id: values.client_id } : undefined, { enabled: Boolean(values.client_id) });
  const people = { employees: lists.employees, departments: lists.departments, teams: lists.teams, roles: lists.roles };
  const assignable = filterAssignableEmployees(lists.employees, { client_id: values.client_id, project_id: values.project_id, reporter_source: values.reporter_source }, lists.projects as SupportProject[]);
  const change = (next: IncidentFormValues) => setValues(next);

  const submit = () => {
    if (create.isPending) return;
    const parsed = incidentFormSchema({
      title: t("titleMinLength"),
      description: t("descriptionMinLength"),
      reporterName: t("reporterNameRequired"),
      email: t("invalidEmail"),
    }).safeParse(values);
    if (!parsed.success) {
      const found: Errors = {};
      for (const issue of parsed.error.issues) {
        const key = issue.path[0] as keyof IncidentFormValues;
        found[key] ??= issue.message;
      }
      setErrors(found);
      const first = ORDER.find((s) => Object.keys(found).some((k) => SECTION_OF[k as keyof IncidentFormValues] === s));
      if (first) setOpenSection(first);
      return;
    }
    setErrors({});
    create.mutate(incidentCreateBody(values, lists), {
      onSuccess: () => {
        toast.success(t("incidentCreatedToast"));
        onClose();
      },
      onError: (error) => toast.error(failureText(error, t("failedToCreateIncident")), t("createFailedTitle")),
    });
  };

  const section = (id: Section, icon: typeof FileText, title: string, body: React.ReactNode) => (
    <CollapsibleFormSection
      icon={icon}
      title={title}
      open={openSection === id}
      hasError={Object.keys(errors).some((k) => SECTION_OF[k as keyof IncidentFormValues] === id)}
      onToggle={() => setOpenSection((s) => (s === id ? null : id))}
    >
      {body}
    </CollapsibleFormSection>
  );

  return (
    <FormDialog
      open
      onClose={onClose}
      size="lg"
      title={t("dialogNewIncidentTitle")}
      description={t("dialogFillDetailsNewIncidentDesc")}
      formId={formId}
      noValidate
      formClassName="flex flex-col gap-3"
      onSubmit={(e) => {
        e.preventDefault();
        submit();
      }}
      submitting={create.isPending}
      submitLabel={t("createIncidentBtn")}
      submittingLabel={t("creatingBtn")}
    >
      {section("basic", FileText, t("dialogBasicInformationTitle"), <BasicInformationFields values={values} errors={errors} onChange={(p) => change({ ...values, ...p })} />)}
      {section(
        "classification",
        Layers,
        t("dialogClassificationTitle"),
        <ClassificationFields values={values} errors={errors} onChange={(p) => change({ ...values, ...p })} onLevels={(l) => change(withLevels(values, l))} />,
      )}
      {section(
        "client",
        ClipboardList,
        t("dialogClientProjectTitle"),
        <ClientProjectFields values={values} lists={lists} onChange={(p) => change({ ...values, ...p })} onClient={(id) => change(withClient(values, id, reporterMe, monitoring))} />,
      )}
      {section(
        "reporter",
        UserCheck,
        t("dialogReporterTitle"),
        <ReporterFields
          values={values}
          errors={errors}
          contacts={recordsOf(contacts.data) as ContactChoice[]}
          people={people}
          onChange={(p) => change({ ...values, ...p })}
          onSource={(s) => change(withSource(values, s, reporterMe, monitoring))}
          onReporter={(r) => change(withReporter(values, r))}
        />,
      )}
      {section("assignment", Users, t("dialogAssignmentTitle"), <AssignmentFields values={values} people={people} assignable={assignable} me={me} onChange={(p) => change({ ...values, ...p })} />)}
    </FormDialog>
  );
}
