// The incident's reporter: who reported it and how, and its editor, whose
// fields follow the source (a portal contact of the client, an employee, the
// monitoring system, or a name, e-mail and phone typed in).
import { Mail, Monitor, Phone } from "lucide-react";
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { segmentedActive, segmentedOption } from "../../../ui/design/recipes";
import { FIELD_LABEL_CLASS } from "../../../ui/sections/section-widgets";
import { Select } from "../../../ui/selects/select";
import { EmployeePicker } from "../../people/selects/employee-picker";
import { idOf, type OrgDepartment, type OrgEmployee, type OrgRole, type OrgTeam } from "../../people/selects/org-records";
import { INCIDENT_SOURCES, vocabularyLabel } from "../incident-vocabulary";
import { EditableSectionHeader, InitialsAvatar, InlineSaveBar } from "../incident-widgets";
import { contactOption, contactReporter, type ContactChoice } from "./client-project-options";
import { withReporterSource } from "./section-saves";
import { TEXT_FIELD_CLASS, type InlineSections } from "./section-props";

export type ReporterSectionProps = InlineSections & {
  contacts: readonly ContactChoice[];
  people: { employees: readonly OrgEmployee[]; departments: readonly OrgDepartment[]; teams: readonly OrgTeam[]; roles: readonly OrgRole[] };
};

export function SourceButtons({ sources, value, onChange, labelOf }: { sources: readonly string[]; value: string; onChange: (s: string) => void; labelOf: (s: string) => string }) {
  return (
    <div role="radiogroup" className="flex flex-wrap gap-1.5">
      {sources.map((s) => (
        <button key={s} type="button" role="radio" aria-checked={s === value} className={cn(segmentedOption, "border-border bg-background px-2.5 py-1", s === value && segmentedActive, s === value && "border-primary text-primary")} onClick={() => onChange(s)}>
          {labelOf(s)}
        </button>
      ))}
    </div>
  );
}

export function MonitoringReporterBox({ label }: { label: string }) {
  return (
    <div className="flex h-9 items-center gap-2 rounded-md border border-border bg-muted/40 px-3 text-sm">
      <Monitor aria-hidden="true" className="h-4 w-4 text-muted-foreground" />
      {label}
    </div>
  );
}

// The portal contact who reported, chosen among the client's contacts; the
// client comes first.
export function PortalContactPicker({ hasClient, contacts, value, onPick }: { hasClient: boolean; contacts: readonly ContactChoice[]; value: string; onPick: (id: string, contact: ContactChoice | undefined) => void }) {
  const { t } = useTranslation("support");
  if (!hasClient) return <p className="text-sm text-amber">{t("selectClientFirstPortalContactHelp")}</p>;
  return (
    <div>
      <span className={FIELD_LABEL_CLASS}>{t("selectContactLabel")}</span>
      {contacts.length === 0 ? (
        <p className="text-sm text-muted-foreground">{t("noContactsFoundForThisClientHelp")}</p>
      ) : (
        <Select
          aria-label={t("selectContactLabel")}
          value={value}
          placeholder={t("chooseAContactOption")}
          options={contacts.map(contactOption)}
          onChange={(id) => onPick(id, contacts.find((c) => contactOption(c).value === id))}
        />
      )}
    </div>
  );
}

function ReporterEditor({ shown, editor, contacts, people }: ReporterSectionProps) {
  const { t } = useTranslation("support");
  const d = editor.drafts;
  const sources = shown.client_id ? ["portal", "email", "phone", "internal", "monitoring"] : ["email", "phone", "internal", "monitoring"];
  const field = (key: "reporter_name" | "reporter_email" | "reporter_phone", label: string, type: string, placeholder: string) => (
    <label className="flex flex-col">
      <span className={FIELD_LABEL_CLASS}>{label}</span>
      <input className={TEXT_FIELD_CLASS} type={type} value={d[key]} placeholder={placeholder} onChange={(e) => editor.update({ [key]: e.target.value })} />
    </label>
  );
  return (
    <div className="flex flex-col gap-3">
      <div>
        <span className={FIELD_LABEL_CLASS}>
          {t("sourceLabel")} <span className="text-destructive">*</span>
        </span>
        <SourceButtons sources={sources} value={d.reporter_source} labelOf={(s) => vocabularyLabel(INCIDENT_SOURCES, s, t).label} onChange={(s) => editor.update(withReporterSource(d, s, t("systemMonitoring")))} />
      </div>
      {d.reporter_source === "internal" ? (
        <div>
          <EmployeePicker
            {...people}
            label={t("employeeLabel")}
            value={d.reporter_employee}
            placeholder={t("selectReportingEmployeePlaceholder")}
            onChange={(id) => {
              const e = people.employees.find((p) => idOf(p) === id) as (OrgEmployee & { phone?: string }) | undefined;
              editor.update({ reporter_employee: id, reporter_name: e?.name ?? "", reporter_email: e?.email ?? "", reporter_phone: e?.phone ?? "" });
            }}
          />
        </div>
      ) : d.reporter_source === "portal" ? (
        <PortalContactPicker
          hasClient={Boolean(shown.client_id)}
          contacts={contacts}
          value={d.reporter_contact}
          onPick={(id, c) => {
            const r = c ? contactReporter(c) : { name: "", email: "", phone: "" };
            editor.update({ reporter_contact: id, reporter_name: r.name, reporter_email: r.email, reporter_phone: r.phone });
          }}
        />
      ) : d.reporter_source === "monitoring" ? (
        <div>
          <span className={FIELD_LABEL_CLASS}>{t("reporterLabel")}</span>
          <MonitoringReporterBox label={t("systemMonitoring")} />
        </div>
      ) : (
        <div className="grid grid-cols-1 gap-3 sm:grid-cols-3">
          {field("reporter_name", t("nameLabel"), "text", t("reporterNamePlaceholder"))}
          {field("reporter_email", t("emailLabel"), "email", "name@example.com")}
          {field("reporter_phone", t("phoneLabel"), "tel", "+1 234 567 890")}
        </div>
      )}
    </div>
  );
}

export function ReporterSection(props: ReporterSectionProps) {
  const { t } = useTranslation("support");
  const { shown, editor, locked, onStart, onSave } = props;
  const editing = editor.editing === "reporter";
  const source = vocabularyLabel(INCIDENT_SOURCES, shown.reporter_source, t).label;
  return (
    <section className="flex flex-col gap-2">
      <EditableSectionHeader isClosed={locked} isEditing={editing} onEdit={() => onStart("reporter")}>
        {t("reporter")}
      </EditableSectionHeader>
      {editing ? (
        <>
          <ReporterEditor {...props} />
          <InlineSaveBar onSave={() => onSave("reporter")} onCancel={editor.cancel} />
        </>
      ) : (
        <div className="flex items-start gap-3">
          <InitialsAvatar name={shown.reporter_name} size="md" />
          <div className="flex min-w-0 flex-col gap-1 text-sm">
            <div className="flex flex-wrap items-center gap-2">
              <span className="font-medium">{shown.reporter_name}</span>
              <span className="rounded border border-border bg-muted px-1.5 py-0.5 text-xs">{source}</span>
            </div>
            {shown.reporter_email ? (
              <span className="flex items-center gap-1.5 text-muted-foreground">
                <Mail aria-hidden="true" className="h-3.5 w-3.5" />
                {shown.reporter_email}
              </span>
            ) : null}
            {shown.reporter_phone ? (
              <span className="flex items-center gap-1.5 text-muted-foreground">
                <Phone aria-hidden="true" className="h-3.5 w-3.5" />
                {shown.reporter_phone}
              </span>
            ) : null}
          </div>
        </div>
      )}
    </section>
  );
}
