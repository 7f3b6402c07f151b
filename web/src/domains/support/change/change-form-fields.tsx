// The five sections of the new change request form, each folding away.
import { Building2, Calendar, FileText, Layers, UserPlus, type LucideIcon } from "lucide-react";
import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { CollapsibleGroup } from "../../../ui/blocks/collapsible-group";
import { buttonSecondary, field, fieldError } from "../../../ui/design/recipes";
import { DatePicker } from "../../../ui/pickers/date-picker";
import { RequiredMark } from "../../../ui/selects/labelled-field";
import { Select } from "../../../ui/selects/select";
import { EmployeePicker } from "../../people/selects/employee-picker";
import type { OrgDepartment, OrgEmployee, OrgRole, OrgTeam } from "../../people/selects/org-records";
import { maxDurationHoursForDates } from "./change-format";
import { needsImpactAndMitigation, type ChangeFormSection, type ChangeFormValues, type FormErrors, type FormMessage } from "./change-form";
import type { Choice } from "./change-options";
import { CHANGE_CATEGORIES, CHANGE_RISK_LEVELS, CHANGE_TYPE_INFO, CHANGE_TYPES } from "./change-vocabulary";

export type ChangeFormFieldsProps = {
  values: ChangeFormValues;
  errors: FormErrors;
  open: ReadonlySet<ChangeFormSection>;
  onToggle: (section: ChangeFormSection, open: boolean) => void;
  set: (patch: Partial<ChangeFormValues>) => void;
  setDates: (patch: Partial<Pick<ChangeFormValues, "planned_start_date" | "planned_end_date">>) => void;
  clients: readonly Choice[];
  projects: readonly Choice[];
  people: { employees: readonly OrgEmployee[]; departments: readonly OrgDepartment[]; teams: readonly OrgTeam[]; roles: readonly OrgRole[] };
  onPickImplementer: (id: string) => void;
  onAssignToMe: (() => void) | null;
};

function Section({ id, icon: Icon, title, props, children }: { id: ChangeFormSection; icon: LucideIcon; title: string; props: ChangeFormFieldsProps; children: ReactNode }) {
  return (
    <div data-section={id}>
      <CollapsibleGroup
        title={
          <span className="inline-flex items-center gap-2">
            <Icon aria-hidden="true" className="h-4 w-4 text-muted-foreground" />
            {title}
          </span>
        }
        open={props.open.has(id)}
        onOpenChange={(o) => props.onToggle(id, o)}
      >
        <div className="flex flex-col gap-3 px-3 pb-3">{children}</div>
      </CollapsibleGroup>
    </div>
  );
}

function Field({ id, label, required, error, hint, children }: { id: string; label: string; required?: boolean; error?: FormMessage; hint?: string; children: ReactNode }) {
  const { t } = useTranslation(["support", "approvals"]);
  return (
    <div className="flex min-w-0 flex-1 flex-col gap-1">
      <label htmlFor={id} className="text-xs font-medium">
        {label}
        <RequiredMark required={required} />
      </label>
      {children}
      {hint ? <span className="text-[11px] text-muted-foreground">{hint}</span> : null}
      {error ? <span className="text-[11px] text-destructive" data-error-for={id}>{"text" in error ? error.text : t(error.key, error.values)}</span> : null}
    </div>
  );
}

export function ChangeFormFields(props: ChangeFormFieldsProps) {
  const { t } = useTranslation(["support", "approvals"]);
  const { values: v, errors: e, set } = props;
  const area = (id: string, key: keyof ChangeFormValues, placeholder: string) => (
    <textarea id={id} rows={3} value={v[key]} placeholder={placeholder} className={cn(field, "h-auto min-h-[72px] py-2", e[key] && fieldError)} onChange={(ev) => set({ [key]: ev.target.value })} />
  );
  const strict = needsImpactAndMitigation(v.type);
  const max = maxDurationHoursForDates(v.planned_start_date, v.planned_end_date);
  const info = CHANGE_TYPE_INFO[v.type]!;
  const typeEntry = CHANGE_TYPES.find((x) => x.value === v.type)!;
  return (
    <div className="flex flex-col gap-3">
      <Section id="basic" icon={FileText} title={t("dialogBasicInformationTitle")} props={props}>
        <Field id="cr-title" label={t("titleLabel")} required error={e.title}>
          <input id="cr-title" className={cn(field, e.title && fieldError)} value={v.title} placeholder={t("crTitlePlaceholder")} onChange={(ev) => set({ title: ev.target.value })} />
        </Field>
        <Field id="cr-description" label={t("descriptionLabel")} required error={e.description}>{area("cr-description", "description", t("crDescriptionPlaceholder"))}</Field>
        <Field id="cr-justification" label={t("justificationLabel")} required error={e.justification}>{area("cr-justification", "justification", t("crJustificationPlaceholder"))}</Field>
        <Field id="cr-business-impact" label={t("businessImpactLabel")} required={strict} error={e.business_impact}>{area("cr-business-impact", "business_impact", t("crBusinessImpactPlaceholder"))}</Field>
      </Section>
      <Section id="client" icon={Building2} title={t("dialogClientProjectTitle")} props={props}>
        <div className="flex gap-3">
          <Field id="cr-client" label={t("fieldClient")}>
            <Select id="cr-client" value={v.client_id} options={[{ value: "", label: t("actionInternalNoClient") }, ...props.clients]} onChange={(client_id) => set({ client_id, project_id: "" })} />
          </Field>
          <Field id="cr-project" label={t("fieldProject")}>
            <Select id="cr-project" value={v.project_id} options={[{ value: "", label: t("actionNoProject") }, ...props.projects]} onChange={(project_id) => set({ project_id })} />
          </Field>
        </div>
        <Field id="cr-affected-services" label={t("affectedServicesLabel")} hint={t("separateWithCommasLabel")}>
          <input id="cr-affected-services" className={field} value={v.affected_services} placeholder={t("crServicesPlaceholder")} onChange={(ev) => set({ affected_services: ev.target.value })} />
        </Field>
        <Field id="cr-tags" label={t("tagsLabel")} hint={t("separateWithCommasLabel")}>
          <input id="cr-tags" className={field} value={v.tags} placeholder={t("crTagsPlaceholder")} onChange={(ev) => set({ tags: ev.target.value })} />
        </Field>
      </Section>
      <Section id="classification" icon={Layers} title={t("dialogClassificationTitle")} props={props}>
        <div className="flex gap-3">
          <Field id="cr-type" label={t("typeLabel")}>
            <Select id="cr-type" value={v.type} options={CHANGE_TYPES.map((x) => ({ value: x.value, label: t(x.labelKey) }))} onChange={(type) => set({ type: type as ChangeFormValues["type"] })} />
          </Field>
          <Field id="cr-category" label={t("fieldCategory")}>
            <Select id="cr-category" value={v.category} options={CHANGE_CATEGORIES.map((x) => ({ value: x.value, label: t(x.labelKey) }))} onChange={(category) => set({ category })} />
          </Field>
          <Field id="cr-risk" label={t("riskLevelLabel")}>
            <Select id="cr-risk" value={v.risk_level} options={CHANGE_RISK_LEVELS.map((x) => ({ value: x.value, label: t(x.labelKey) }))} onChange={(risk) => set({ risk_level: risk as ChangeFormValues["risk_level"] })} />
          </Field>
        </div>
        <div className="rounded-md border border-border bg-muted/40 p-3 text-xs" data-type-info={v.type}>
          <p className="flex items-center gap-2 font-semibold">
            <span aria-hidden="true" className="h-2 w-2 rounded-full" style={{ backgroundColor: info.dot }} />
            {`${t(typeEntry.labelKey)} ${t("changeTypeSuffix")} — ${t(info.approvalKey)}`}
          </p>
          <p className="mt-1 text-muted-foreground">{t(info.descriptionKey)}</p>
        </div>
        <Field id="cr-risk-mitigation" label={t("riskMitigationLabel")} required={strict} error={e.risk_mitigation}>{area("cr-risk-mitigation", "risk_mitigation", t("crRiskMitigationPlaceholder"))}</Field>
      </Section>
      <Section id="planning" icon={Calendar} title={t("dialogPlanningTitle")} props={props}>
        <div className="flex gap-3">
          <Field id="cr-start-date" label={t("plannedStartLabel")} required error={e.planned_start_date}>
            <DatePicker id="cr-start-date" value={v.planned_start_date} invalid={Boolean(e.planned_start_date)} onChange={(d) => props.setDates({ planned_start_date: d })} />
          </Field>
          <Field id="cr-end-date" label={t("plannedEndLabel")} required error={e.planned_end_date}>
            <DatePicker id="cr-end-date" value={v.planned_end_date} min={v.planned_start_date || undefined} invalid={Boolean(e.planned_end_date)} onChange={(d) => props.setDates({ planned_end_date: d })} />
          </Field>
          <Field id="cr-duration" label={t("estDurationHoursLabel")} required error={e.estimated_duration_minutes} hint={max === null ? undefined : t("approvals:maxHoursBasedOnDates", { hours: max })}>
            <input
              id="cr-duration"
              type="number"
              min={0}
              max={max ?? undefined}
              step="any"
              className={cn(field, e.estimated_duration_minutes && fieldError)}
              value={v.estimated_duration_minutes}
              placeholder={max === null ? t("egEightHoursPlaceholder") : t("maxHoursHint", { hours: max })}
              onChange={(ev) => set({ estimated_duration_minutes: ev.target.value })}
            />
          </Field>
        </div>
        <Field id="cr-impl-plan" label={t("implementationPlanLabel")} required error={e.implementation_plan}>{area("cr-impl-plan", "implementation_plan", t("crImplPlanPlaceholder"))}</Field>
        <Field id="cr-rollback-plan" label={t("rollbackPlanLabel")} required error={e.rollback_plan}>{area("cr-rollback-plan", "rollback_plan", t("crRollbackPlanPlaceholder"))}</Field>
        <Field id="cr-test-plan" label={t("testPlanLabel")} required error={e.test_plan}>{area("cr-test-plan", "test_plan", t("crTestPlanPlaceholder"))}</Field>
      </Section>
      <Section id="assignment" icon={UserPlus} title={t("dialogAssignmentTitle")} props={props}>
        <div className="flex items-center justify-between">
          <span className="text-xs font-medium">{t("implementerText")}</span>
          {props.onAssignToMe ? (
            <button type="button" className={cn(buttonSecondary, "h-7 px-2 text-xs")} onClick={props.onAssignToMe}>
              {t("assignToMe")}
            </button>
          ) : null}
        </div>
        <EmployeePicker {...props.people} value={v.implementer_id} onChange={props.onPickImplementer} placeholder={t("searchEmployeesPlaceholder")} />
      </Section>
    </div>
  );
}
