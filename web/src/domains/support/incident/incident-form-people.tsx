// The reporter and assignment sections of the new incident form. The
// reporter's fields follow its source; the contact and employee pickers
// only fill the fields and always start empty again.
import { useTranslation } from "react-i18next";

import { FIELD_INPUT_CLASS, FIELD_LABEL_CLASS } from "../../../ui/sections/section-widgets";
import { RequiredMark } from "../../../ui/selects/labelled-field";
import { EmployeePicker } from "../../people/selects/employee-picker";
import { idOf, type OrgDepartment, type OrgEmployee, type OrgRole, type OrgTeam } from "../../people/selects/org-records";
import { contactReporter, type ContactChoice } from "./client-project-options";
import { FORM_ERROR_CLASS } from "./form-section";
import { formSources, type FormSource, type IncidentFormValues, type Reporter } from "./incident-form";
import type { FormPartProps } from "./incident-form-sections";
import { MonitoringReporterBox, PortalContactPicker, SourceButtons } from "./reporter-section";

export type OrgLists = { employees: readonly OrgEmployee[]; departments: readonly OrgDepartment[]; teams: readonly OrgTeam[]; roles: readonly OrgRole[] };

export type ReporterFieldsProps = FormPartProps & {
  contacts: readonly ContactChoice[];
  people: OrgLists;
  onSource: (source: FormSource) => void;
  onReporter: (reporter: Reporter) => void;
};

export function ReporterFields({ values, errors, onChange, contacts, people, onSource, onReporter }: ReporterFieldsProps) {
  const { t } = useTranslation("support");
  const source = values.reporter_source;
  const typed = (key: "reporter_name" | "reporter_email" | "reporter_phone", label: string, type: string, placeholder: string, required = false) => (
    <label className="flex min-w-0 flex-col">
      <span className={FIELD_LABEL_CLASS}>
        {label}
        <RequiredMark required={required} />
      </span>
      <input className={FIELD_INPUT_CLASS} type={type} value={values[key]} placeholder={placeholder} onChange={(e) => onChange({ [key]: e.target.value })} />
      {errors[key] ? <span className={FORM_ERROR_CLASS}>{errors[key]}</span> : null}
    </label>
  );
  const picked = source === "portal" || source === "internal" || source === "monitoring";
  return (
    <>
      <div>
        <span className={FIELD_LABEL_CLASS}>
          {t("sourceLabel")}
          <RequiredMark required />
        </span>
        <SourceButtons sources={formSources(values.client_id)} value={source} labelOf={(s) => t(`source_${s}`)} onChange={(s) => onSource(s as FormSource)} />
      </div>
      {source === "portal" ? (
        <PortalContactPicker
          hasClient={Boolean(values.client_id)}
          contacts={contacts}
          value=""
          onPick={(_id, contact) => {
            if (contact) onReporter(contactReporter(contact));
          }}
        />
      ) : source === "internal" ? (
        <div>
          <EmployeePicker
            {...people}
            label={t("employeeLabel")}
            value=""
            placeholder={t("selectReportingEmployeePlaceholder")}
            onChange={(id) => {
              const e = people.employees.find((p) => idOf(p) === id) as (OrgEmployee & { phone?: string }) | undefined;
              if (e) onReporter({ name: e.name, email: e.email, phone: e.phone });
            }}
          />
        </div>
      ) : source === "monitoring" ? (
        <div>
          <span className={FIELD_LABEL_CLASS}>{t("reporterLabel")}</span>
          <MonitoringReporterBox label={t("systemMonitoring")} />
        </div>
      ) : (
        <div className="grid grid-cols-3 gap-3">
          {typed("reporter_name", t("nameLabel"), "text", t("fullNamePlaceholder"), true)}
          {typed("reporter_email", t("emailLabel"), "email", "name@example.com")}
          {typed("reporter_phone", t("phoneLabel"), "tel", "+1 (555) 000-0000")}
        </div>
      )}
      {picked && values.reporter_name ? (
        <div data-reporter-summary="" className="flex flex-col rounded-md border border-border bg-muted/30 px-3 py-2 text-sm">
          <span className="font-medium">{values.reporter_name}</span>
          {values.reporter_email ? <span className="text-muted-foreground">{values.reporter_email}</span> : null}
          {values.reporter_phone ? <span className="text-muted-foreground">{values.reporter_phone}</span> : null}
        </div>
      ) : null}
      {picked && errors.reporter_name ? <span className={FORM_ERROR_CLASS}>{errors.reporter_name}</span> : null}
    </>
  );
}

export type AssignmentFieldsProps = {
  values: IncidentFormValues;
  people: OrgLists;
  assignable: readonly OrgEmployee[];
  me: { id: string; team_id?: string | null } | null;
  onChange: (patch: Partial<IncidentFormValues>) => void;
};

export function AssignmentFields({ values, people, assignable, me, onChange }: AssignmentFieldsProps) {
  const { t } = useTranslation("support");
  // A pick without a team keeps the team chosen before.
  const assign = (id: string, teamId: string | null | undefined) => onChange(teamId ? { assigned_to_id: id, assigned_team_id: teamId } : { assigned_to_id: id });
  return (
    <>
      <div className="flex items-center justify-between">
        <span className={FIELD_LABEL_CLASS}>{t("assignToText")}</span>
        {me ? (
          <button type="button" className="text-xs font-medium text-primary hover:underline" onClick={() => assign(me.id, me.team_id)}>
            {t("assignToMeBtn")}
          </button>
        ) : null}
      </div>
      <EmployeePicker
        {...people}
        employees={assignable}
        value={values.assigned_to_id}
        placeholder={t("searchEmployeesPlaceholder")}
        onChange={(id) => assign(id, people.employees.find((e) => idOf(e) === id)?.team_id)}
      />
    </>
  );
}
