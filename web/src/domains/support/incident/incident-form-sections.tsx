// The first three sections of the new incident form: the title and
// description; the classification, whose priority follows impact and
// urgency; and the client and project.
import { useTranslation } from "react-i18next";

import { FIELD_LABEL_CLASS, FIELD_INPUT_CLASS } from "../../../ui/sections/section-widgets";
import { RequiredMark } from "../../../ui/selects/labelled-field";
import { Select } from "../../../ui/selects/select";
import { INCIDENT_CATEGORIES, INCIDENT_IMPACTS, INCIDENT_PRIORITIES, vocabularyLabel } from "../incident-vocabulary";
import { useClientProjectOptions, type ClientProjectLists } from "./client-project-section";
import { FORM_ERROR_CLASS } from "./form-section";
import type { IncidentFormValues } from "./incident-form";

export type FormPartProps = {
  values: IncidentFormValues;
  errors: Partial<Record<keyof IncidentFormValues, string>>;
  onChange: (patch: Partial<IncidentFormValues>) => void;
};

function Field({ label, required, error, children }: { label: string; required?: boolean; error?: string; children: React.ReactNode }) {
  return (
    <label className="flex min-w-0 flex-col">
      <span className={FIELD_LABEL_CLASS}>
        {label}
        <RequiredMark required={required} />
      </span>
      {children}
      {error ? <span className={FORM_ERROR_CLASS}>{error}</span> : null}
    </label>
  );
}

export function BasicInformationFields({ values, errors, onChange }: FormPartProps) {
  const { t } = useTranslation("support");
  return (
    <>
      <Field label={t("titleLabel")} required error={errors.title}>
        <input className={FIELD_INPUT_CLASS} value={values.title} placeholder={t("incidentTitlePlaceholder")} onChange={(e) => onChange({ title: e.target.value })} />
      </Field>
      <Field label={t("descriptionLabel")} required error={errors.description}>
        <textarea
          className="min-h-[80px] w-full rounded-md border border-input bg-background px-3 py-2 text-sm outline-none focus:ring-2 focus:ring-primary/50"
          value={values.description}
          placeholder={t("incidentDescriptionPlaceholder")}
          onChange={(e) => onChange({ description: e.target.value })}
        />
      </Field>
    </>
  );
}

export function ClassificationFields({ values, errors, onLevels, onChange }: FormPartProps & { onLevels: (levels: Partial<Pick<IncidentFormValues, "impact" | "urgency">>) => void }) {
  const { t } = useTranslation("support");
  const levels = INCIDENT_IMPACTS.map((l) => ({ value: l.value, label: t(l.labelKey), dotColor: l.color }));
  const priority = vocabularyLabel(INCIDENT_PRIORITIES, values.priority, t);
  return (
    <>
      <div className="grid grid-cols-3 gap-3">
        <Field label={t("fieldImpact")} error={errors.impact}>
          <Select aria-label={t("fieldImpact")} value={values.impact} options={levels} onChange={(v) => onLevels({ impact: v as IncidentFormValues["impact"] })} />
        </Field>
        <Field label={t("fieldUrgency")} error={errors.urgency}>
          <Select aria-label={t("fieldUrgency")} value={values.urgency} options={levels} onChange={(v) => onLevels({ urgency: v as IncidentFormValues["urgency"] })} />
        </Field>
        <div className="flex min-w-0 flex-col">
          <span className={FIELD_LABEL_CLASS}>{t("priorityLabel")}</span>
          <div data-form-priority={values.priority} className="flex h-9 items-center rounded-md border border-border bg-muted/40 px-3 text-sm font-semibold" style={{ color: priority.color }}>
            {priority.label}
          </div>
          <span className="mt-1 text-[11px] text-muted-foreground">{t("autocalculatedFromImpactUrgencyLabel")}</span>
        </div>
      </div>
      <div className="grid grid-cols-2 gap-3">
        <Field label={t("fieldCategory")} error={errors.category}>
          <Select
            aria-label={t("fieldCategory")}
            value={values.category}
            options={INCIDENT_CATEGORIES.map((c) => ({ value: c.value, label: t(c.labelKey) }))}
            onChange={(v) => onChange({ category: v as IncidentFormValues["category"] })}
          />
        </Field>
        <Field label={t("subcategoryLabel")}>
          <input className={FIELD_INPUT_CLASS} value={values.subcategory} placeholder={t("subcategoryExamplePlaceholder")} onChange={(e) => onChange({ subcategory: e.target.value })} />
        </Field>
      </div>
      <Field label={t("affectedServicesLabel")}>
        <input className={FIELD_INPUT_CLASS} value={values.affected_services} placeholder={t("affectedServicesPlaceholder")} onChange={(e) => onChange({ affected_services: e.target.value })} />
      </Field>
    </>
  );
}

export function ClientProjectFields({ values, lists, onClient, onChange }: Omit<FormPartProps, "errors"> & { lists: ClientProjectLists; onClient: (clientId: string) => void }) {
  const { t } = useTranslation("support");
  const options = useClientProjectOptions(lists, values.client_id);
  return (
    <div className="grid grid-cols-2 gap-3">
      <Field label={t("fieldClient")}>
        <Select aria-label={t("fieldClient")} value={values.client_id} options={options.clients} onChange={onClient} />
      </Field>
      <Field label={t("fieldProject")}>
        <Select aria-label={t("fieldProject")} value={values.project_id} options={options.projects} onChange={(project_id) => onChange({ project_id })} />
      </Field>
    </div>
  );
}
