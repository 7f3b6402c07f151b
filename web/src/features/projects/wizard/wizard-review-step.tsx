// `WizardReviewStep`: everything entered, summed up before the project is
// created, and what happens next; then the last choices under it. All
// amounts are in the budget currency.
import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";

import type { Client } from "../../../api/records/clients";
import { chip } from "../../../ui/design/recipes";
import { idOf, type OrgDepartment, type OrgEmployee } from "../../../domains/people/selects/org-records";
import { PriorityBadge } from "../../../ui/status/priority-badge";
import { cn } from "../../../lib/cn";
import { formatHours } from "../../../lib/format-duration";
import { formatMoney, normalizeCurrency } from "../../../lib/money-format";
import { formatDate } from "../../../domains/projects/formatters";
import { phaseCost, resourceRowCost, wizardBudgetTotal } from "../wizard-budget";
import { AiWorkCheckbox } from "./ai-work-checkbox";
import { WizardRepositoryField } from "./wizard-repository-field";
import { wizardRecordId } from "./wizard-basics";
import type { BillingFrequency, WizardBudgetType, WizardState, WizardUpdate } from "./wizard-state";
import { declaredPlacesOf, initialProposalStatus } from "./wizard-submit";

export type WizardReviewStepProps = {
  state: WizardState;
  clients: readonly Client[];
  employees: readonly OrgEmployee[];
  departments: readonly OrgDepartment[];
  canCreateMilestones: boolean;
  canCreateTasks: boolean;
};

const TYPE_PILLS = {
  client: { key: "actionClientProject", defaultValue: "Client Project", className: "bg-sage/15 text-sage border-sage/30" },
  internal: { key: "actionInternal", defaultValue: "Internal", className: "bg-slate/15 text-slate border-slate/30" },
  proposal: { key: "actionProposal", defaultValue: "Proposal", className: "bg-amber/15 text-amber border-amber/30" },
} as const;

const BUDGET_TYPE_LABELS: Readonly<Record<WizardBudgetType, [string, string]>> = {
  simple: ["wizardFixedBudget", "Fixed Budget"],
  resource: ["wizardTeamAllocation", "Team Allocation"],
  phased: ["wizardProjectPhases", "Project Phases"],
};

const FREQUENCY_LABELS: Readonly<Record<BillingFrequency, [string, string]>> = {
  on_completion: ["billingFreqOnCompletion", "On completion"],
  milestone: ["billingFreqMilestone", "Per milestone"],
  tm_actuals: ["billingFreqTMActuals", "T&M billable to date"],
  per_phase: ["billingFreqPerPhase", "Per phase"],
};

const titled = (item: { title?: string; name?: string }) => (item.title ?? item.name ?? "").trim() !== "";
const span = (start: string, end: string) =>
  [start, end]
    .filter(Boolean)
    .map((date) => formatDate(date))
    .join(" → ");

function Section({ title, children }: { title: string; children: ReactNode }) {
  return (
    <section className="rounded-lg border border-border p-4">
      <h4 className="mb-3 text-sm font-semibold text-foreground">{title}</h4>
      {children}
    </section>
  );
}

function Row({ label, children }: { label: ReactNode; children: ReactNode }) {
  return (
    <div className="flex items-start justify-between gap-4 py-1 text-sm">
      <dt className="text-muted-foreground">{label}</dt>
      <dd className="text-right font-medium text-foreground">{children}</dd>
    </div>
  );
}

export function WizardReviewStep({ state, clients, employees, departments, canCreateMilestones, canCreateTasks }: WizardReviewStepProps) {
  const { t } = useTranslation(["projects", "common"]);
  const currency = normalizeCurrency(state.currency.toUpperCase());
  const money = (amount: number) => formatMoney(amount, currency);
  const nameIn = (list: readonly { id?: string; _id?: string; name?: string }[], id: string | null) => list.find((r) => wizardRecordId(r) === id || idOf(r) === id)?.name || "—";
  const type = state.project_type ?? "client";
  const pill = TYPE_PILLS[type];
  const titledMilestones = state.milestones.filter(titled);
  const taskCount = Object.values(state.structureTasks).flat().filter(titled).length;
  const milestoneCount = canCreateMilestones ? titledMilestones.length : 0;
  const shownTasks = canCreateTasks ? taskCount : 0;
  const places = declaredPlacesOf(state);
  const placeChips = [...places.domains, ...places.apps, ...places.keywords];
  const budgeted = state.project_type !== "internal" && state.budget_type !== null;
  const netTerms = `Net ${state.payment_terms_days} ${t("common:days", { defaultValue: "days" })}`;
  const whatsNext =
    state.project_type === "proposal"
      ? initialProposalStatus(state.milestones).whatsNext
      : state.project_type === "internal"
        ? { key: "wizardWhatsNextInternal", defaultValue: "After creation, assign team members to get started." }
        : { key: "wizardWhatsNextClient", defaultValue: "After creation, assign team members and refine milestones." };

  return (
    <div className="flex flex-col gap-4">
      <Section title={t("wizardProjectInfo", { defaultValue: "Project Info" })}>
        <div className="mb-2 flex flex-wrap items-center gap-2">
          <span className="text-base font-semibold text-foreground">{state.name.trim() || t("wizardUntitled", { defaultValue: "Untitled" })}</span>
          <span className={cn(chip.sm, pill.className)}>{t(pill.key, { defaultValue: pill.defaultValue })}</span>
          {state.code ? <span className="font-mono text-xs text-muted-foreground">{state.code}</span> : null}
        </div>
        <dl>
          {state.client_id ? <Row label={t("wizardClient", { defaultValue: "Client" })}>{nameIn(clients, state.client_id)}</Row> : null}
          {state.department_id ? <Row label={t("wizardDepartment", { defaultValue: "Department" })}>{nameIn(departments, state.department_id)}</Row> : null}
          {state.manager_id ? <Row label={t("wizardProjectLead", { defaultValue: "Project Lead" })}>{nameIn(employees, state.manager_id)}</Row> : null}
          <Row label={t("priorityLabel", { defaultValue: "Priority" })}>
            <PriorityBadge priority={state.priority} />
          </Row>
          {state.start_date ? <Row label={t("columnDates", { defaultValue: "Dates" })}>{span(state.start_date, state.end_date)}</Row> : null}
          {titledMilestones.length > 0 || taskCount > 0 ? (
            <Row label={t("wizardStepStructure", { defaultValue: "Structure" })}>
              {t("presetStructureLine", { defaultValue: "{{milestones}} milestones · {{tasks}} tasks", milestones: milestoneCount, tasks: shownTasks })}
              {state.preset?.name ? <span className="ml-2 text-xs font-normal text-muted-foreground">{state.preset.name}</span> : null}
            </Row>
          ) : null}
          {placeChips.length > 0 ? (
            <Row label={t("detectionTitle", { defaultValue: "Detection signals" })}>
              <span className="flex flex-wrap justify-end gap-1">
                {placeChips.map((entry, i) => (
                  <span key={`${i}-${entry}`} className={chip.sm}>
                    {entry}
                  </span>
                ))}
              </span>
            </Row>
          ) : null}
        </dl>
      </Section>
      {budgeted && state.budget_type ? (
        <Section title={t("wizardBudgetSummary", { defaultValue: "Budget Summary" })}>
          <div className="mb-2 flex items-center justify-between">
            <span className={chip.sm}>{t(BUDGET_TYPE_LABELS[state.budget_type][0], { defaultValue: BUDGET_TYPE_LABELS[state.budget_type][1] })}</span>
            <span className="text-base font-semibold text-foreground tabular-nums">{money(wizardBudgetTotal(state))}</span>
          </div>
          <dl>
            {state.budget_type === "simple" ? <Row label={t("wizardPaymentTerms", { defaultValue: "Payment Terms" })}>{netTerms}</Row> : null}
            {state.budget_type === "resource"
              ? state.resources
                  .filter((row) => row.role_name.trim() !== "")
                  .map((row) => (
                    <Row key={row.id} label={`${row.role_name} (${formatHours(row.hours)} × ${row.quantity})`}>
                      {money(resourceRowCost(row))}
                    </Row>
                  ))
              : null}
            {state.budget_type === "phased"
              ? state.phases
                  .filter((phase) => phase.name.trim() !== "")
                  .map((phase) => (
                    <Row key={phase.id} label={phase.name}>
                      {money(phaseCost(phase))}
                    </Row>
                  ))
              : null}
          </dl>
        </Section>
      ) : null}
      {state.project_type === "client" && state.budget_type ? (
        <Section title={t("wizardBilling", { defaultValue: "Billing" })}>
          <dl>
            <Row label={t("wizardBillingFrequency", { defaultValue: "Billing Frequency" })}>
              {t(FREQUENCY_LABELS[state.billing_frequency][0], { defaultValue: FREQUENCY_LABELS[state.billing_frequency][1] })}
            </Row>
            <Row label={t("wizardPaymentTerms", { defaultValue: "Payment Terms" })}>{netTerms}</Row>
            <Row label={t("wizardAutoGenerateInvoicesLabel", { defaultValue: "Auto-generate Invoices" })}>
              {state.billing_frequency === "on_completion"
                ? state.auto_generate_invoices
                  ? t("common:yes", { defaultValue: "Yes" })
                  : t("common:no", { defaultValue: "No" })
                : t("autoInvoiceNAManualLabel", { defaultValue: "Manual only" })}
            </Row>
          </dl>
        </Section>
      ) : null}
      {titledMilestones.length > 0 ? (
        <Section title={t("wizardProjectStructure", { defaultValue: "Project Structure" })}>
          <ol className="flex flex-col gap-1.5 text-sm">
            {titledMilestones.map((m) => (
              <li key={m.id} className="flex items-center justify-between gap-3">
                <span className="font-medium text-foreground">{m.title.trim()}</span>
                <span className="flex items-center gap-3 text-muted-foreground">
                  {m.budget > 0 ? <span className="tabular-nums">{money(m.budget)}</span> : null}
                  {m.start_date || m.due_date ? <span>{span(m.start_date, m.due_date)}</span> : null}
                </span>
              </li>
            ))}
          </ol>
        </Section>
      ) : null}
      <Section title={t("wizardWhatsNext", { defaultValue: "What's Next" })}>
        <p className="text-sm text-muted-foreground">{t(whatsNext.key, { defaultValue: whatsNext.defaultValue })}</p>
      </Section>
    </div>
  );
}

export type WizardReviewControlsProps = { state: WizardState; update: WizardUpdate; maySavePresets: boolean; saveBox: ReactNode };

// Under the summary: the AI-work switch and the repository choice for
// projects that are not proposals, then the box for saving the structure
// as a preset.
export function WizardReviewControls({ state, update, maySavePresets, saveBox }: WizardReviewControlsProps) {
  const type = state.project_type;
  const showAi = type === "client" || type === "internal";
  const showSave = maySavePresets && state.milestones.some(titled);
  if (!showAi && !showSave) return null;
  return (
    <div className="flex flex-col gap-3">
      {showAi ? <AiWorkCheckbox projectType={type} value={state.ai_allowed} onChange={(value) => update("ai_allowed", value)} /> : null}
      {showAi ? <WizardRepositoryField projectType={type} value={state.repo} onChange={(choice) => update("repo", choice)} /> : null}
      {showSave ? saveBox : null}
    </div>
  );
}
