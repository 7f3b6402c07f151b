// The Basics step: name and code, client or department, lead, priority,
// dates, description, the detection panel, and what the chosen client
// fills in for the budget.
import { ChevronDown, ChevronRight } from "lucide-react";
import { useId, type ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { COLOR_PALETTE_BY_ID } from "../../../lib/palette";
import { field, fieldError } from "../../../ui/design/recipes";
import { DatePicker } from "../../../ui/pickers/date-picker";
import { FieldLabel, RequiredMark } from "../../../ui/selects/labelled-field";
import { EmployeePicker } from "../../../domains/people/selects/employee-picker";
import { idOf } from "../../../domains/people/selects/org-records";
import { SearchableSelect } from "../../../ui/selects/searchable-select";
import { Select } from "../../../ui/selects/select";
import { cn } from "../../../lib/cn";
import { formatMoney, normalizeCurrency } from "../../../lib/money-format";
import { presetEndDate } from "../presets";
import { DetectionFields } from "./detection-fields";
import { codeAfterRename } from "./project-code";
import type { WizardData } from "./use-wizard-data";
import { clientOptions, FALLBACK_CURRENCY, withClient, withoutClient, wizardRecordId } from "./wizard-basics";
import type { WizardErrors, WizardPriority, WizardState, WizardUpdate } from "./wizard-state";

export type WizardBasicsStepProps = {
  state: WizardState;
  update: WizardUpdate;
  patch: (fields: Partial<WizardState>) => void;
  errors: WizardErrors;
  data: WizardData;
};

export const PRIORITY_COLORS: Readonly<Record<WizardPriority, string>> = {
  critical: COLOR_PALETTE_BY_ID.terracotta.hex,
  high: COLOR_PALETTE_BY_ID.amber.hex,
  medium: COLOR_PALETTE_BY_ID.dusty.hex,
  low: COLOR_PALETTE_BY_ID.slate.hex,
};

export const PRIORITY_LABELS: Readonly<Record<WizardPriority, [string, string]>> = {
  critical: ["criticalOption", "Critical"],
  high: ["highOption", "High"],
  medium: ["mediumOption", "Medium"],
  low: ["lowOption", "Low"],
};

const CLIENT_FIELDS = ["client_id", "client_name", "currency", "payment_terms_days", "default_hourly_rate", "tax_rate", "rates_by_role", "manager_id"] as const;

function clientFields(state: WizardState): Partial<WizardState> {
  return Object.fromEntries(CLIENT_FIELDS.map((key) => [key, state[key]]));
}

const labelClass = "mb-1 block text-sm font-medium text-foreground";

// A picker that draws its own trigger, named by the label above it.
function PickerField({ label, required, children }: { label: string; required?: boolean; children: ReactNode }) {
  const id = useId();
  return (
    <div role="group" aria-labelledby={id}>
      <span id={id} className={labelClass}>
        {label}
        <RequiredMark required={required} />
      </span>
      {children}
    </div>
  );
}

function Labelled({ id, label, required, error, children }: { id: string; label: string; required?: boolean; error?: string; children: ReactNode }) {
  return (
    <div>
      <FieldLabel htmlFor={id} required={required} className="mb-1 block">
        {label}
      </FieldLabel>
      {children}
      {error ? <p className="mt-1 text-xs text-destructive">{error}</p> : null}
    </div>
  );
}

export function WizardBasicsStep({ state, update, patch, errors, data }: WizardBasicsStepProps) {
  const { t } = useTranslation(["projects", "common"]);
  const ids = { name: useId(), priority: useId(), start: useId(), end: useId(), code: useId(), description: useId() };
  const forClient = state.project_type !== "internal";
  const company = data.companyCurrency ?? FALLBACK_CURRENCY;

  const rename = (name: string) => patch({ name, code: codeAfterRename(state.code, state.name, name) });
  const chooseClient = (value: string | null) => {
    const client = value ? data.clients.find((c) => wizardRecordId(c) === value) : undefined;
    patch(clientFields(client ? withClient(state, client) : withoutClient(state, company)));
  };
  const setStart = (start: string) => {
    const end = start && !state.end_date && state.preset ? presetEndDate(state.preset, start) : "";
    patch(end ? { start_date: start, end_date: end } : { start_date: start });
  };

  return (
    <div className="flex flex-col gap-4">
      <Labelled id={ids.name} label={t("projectNameLabel", { defaultValue: "Project Name" })} required error={errors.name}>
        <input
          id={ids.name}
          className={cn(field, errors.name && fieldError)}
          value={state.name}
          placeholder={t("wizardPlaceholderProjectName", { defaultValue: "e.g. Acme Website Redesign" })}
          aria-invalid={errors.name ? true : undefined}
          onChange={(e) => rename(e.target.value)}
        />
      </Labelled>
      {forClient ? (
        <PickerField label={t("wizardClient", { defaultValue: "Client" })} required>
          <SearchableSelect
            options={clientOptions(data.clients, data.clientStatuses, state.client_id)}
            value={state.client_id}
            onChange={chooseClient}
            placeholder={t("searchClientsPlaceholder", { defaultValue: "Search clients..." })}
            isLoading={data.clientsLoading}
            error={errors.client_id}
          />
        </PickerField>
      ) : (
        <PickerField label={t("wizardDepartment", { defaultValue: "Department" })}>
          <SearchableSelect
            options={data.departments.map((d) => ({ value: idOf(d), label: d.name ?? "" }))}
            value={state.department_id}
            onChange={(value) => update("department_id", value)}
            placeholder={t("selectDepartmentPlaceholder", { defaultValue: "Select department..." })}
            isLoading={data.departmentsLoading}
          />
        </PickerField>
      )}
      <div className="grid gap-4 sm:grid-cols-2">
        <PickerField label={t("wizardProjectLead", { defaultValue: "Project Lead" })}>
          <EmployeePicker
            employees={data.employees}
            departments={data.departments}
            teams={data.teams}
            roles={data.roles}
            value={state.manager_id ?? ""}
            onChange={(id) => update("manager_id", id || null)}
            placeholder={t("selectProjectLeadPlaceholder", { defaultValue: "Select project lead..." })}
          />
        </PickerField>
        <Labelled id={ids.priority} label={t("priorityLabel", { defaultValue: "Priority" })}>
          <Select
            id={ids.priority}
            value={state.priority}
            onChange={(value) => update("priority", value as WizardPriority)}
            options={(Object.keys(PRIORITY_LABELS) as WizardPriority[]).map((p) => ({
              value: p,
              label: t(PRIORITY_LABELS[p][0], { defaultValue: PRIORITY_LABELS[p][1] }),
              triangleColor: PRIORITY_COLORS[p],
            }))}
          />
        </Labelled>
      </div>
      <div className="grid gap-4 sm:grid-cols-2">
        <Labelled id={ids.start} label={t("startDateLabel", { defaultValue: "Start Date" })}>
          <DatePicker id={ids.start} value={state.start_date} max={state.end_date || undefined} onChange={setStart} />
        </Labelled>
        <Labelled id={ids.end} label={t("endDateLabel", { defaultValue: "End Date" })}>
          <DatePicker id={ids.end} value={state.end_date} min={state.start_date || undefined} onChange={(value) => update("end_date", value)} />
        </Labelled>
      </div>
      <Labelled id={ids.code} label={t("projectCodeLabel", { defaultValue: "Project Code" })}>
        <input
          id={ids.code}
          className={cn(field, "font-mono")}
          value={state.code}
          placeholder={t("autogeneratedFromNamePlaceholder", { defaultValue: "Auto-generated from name" })}
          onChange={(e) => update("code", e.target.value)}
        />
      </Labelled>
      <div>
        <button
          type="button"
          aria-expanded={state.show_description}
          className="inline-flex items-center gap-1 text-sm font-medium text-foreground hover:text-primary"
          onClick={() => update("show_description", !state.show_description)}
        >
          {state.show_description ? <ChevronDown aria-hidden="true" className="h-4 w-4" /> : <ChevronRight aria-hidden="true" className="h-4 w-4" />}
          {t("wizardDescription", { defaultValue: "Description" })}
        </button>
        {state.show_description ? (
          <textarea
            id={ids.description}
            aria-label={t("wizardDescription", { defaultValue: "Description" })}
            className={cn(field, "mt-2 h-24 resize-y py-2")}
            value={state.description}
            placeholder={t("projectDescriptionPlaceholder", { defaultValue: "Project description..." })}
            onChange={(e) => update("description", e.target.value)}
          />
        ) : null}
      </div>
      <DetectionFields state={state} update={update} declaredElsewhere={data.declaredElsewhere} />
      {forClient && state.client_id ? <AutoFilled state={state} /> : null}
    </div>
  );
}

function AutoFilled({ state }: { state: WizardState }) {
  const { t } = useTranslation(["projects", "common"]);
  const currency = normalizeCurrency(state.currency.toUpperCase());
  const row = (label: string, value: string) => (
    <div className="flex justify-between gap-3">
      <dt className="text-muted-foreground">{label}</dt>
      <dd className="font-medium text-foreground">{value}</dd>
    </div>
  );
  return (
    <section className="rounded-lg border border-border bg-muted/40 p-3 text-sm">
      <h4 className="mb-2 text-xs font-semibold tracking-wide text-muted-foreground uppercase">
        {t("wizardAutoFilledFromClient", { defaultValue: "Auto-filled from client" })}
      </h4>
      <dl className="grid gap-1 sm:grid-cols-3 sm:gap-4">
        {row(t("wizardCurrency", { defaultValue: "Currency" }), state.currency.toUpperCase())}
        {row(t("wizardPaymentTerms", { defaultValue: "Payment Terms" }), `${state.payment_terms_days} ${t("common:days", { defaultValue: "days" })}`)}
        {state.default_hourly_rate > 0 ? row(t("wizardHourlyRate", { defaultValue: "Hourly Rate" }), formatMoney(state.default_hourly_rate, currency)) : null}
      </dl>
    </section>
  );
}
