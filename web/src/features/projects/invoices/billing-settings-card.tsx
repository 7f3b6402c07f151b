// `BillingSettingsCard` ("Billing & invoicing"): how a project is invoiced,
// shown and edited: payment terms, automatic invoicing, invoice frequency
// and hourly rate. The draft holds only these four fields; Save builds the
// outgoing budget from the newest cached project.
import { Receipt } from "lucide-react";
import { useMemo, useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { serviceWords } from "../../../api/api-error";
import type { Project } from "../../../api/records/work";
import { LoadingState } from "../../../ui/blocks/loading-state";
import type { LiveBudget } from "../../../domains/projects/detail/project-figures";
import { EditButton, FIELD_INPUT_CLASS, FIELD_LABEL_CLASS, SaveCancelButtons, SectionCard } from "../../../ui/sections/section-widgets";
import { Select } from "../../../ui/selects/select";
import { ToggleSwitch } from "../../../ui/widgets/toggle-switch";
import { cn } from "../../../lib/cn";
import { roundTo } from "../../../lib/format-duration";
import { budgetRecordOf, budgetTexts, estimatedCostOf, isRecord, projectHours } from "../budget/budget-record";
import {
  applyBillingDraft,
  billingDraftFrom,
  billingRateShown,
  draftPricesCost,
  FREQUENCY_LABEL_KEYS,
  fieldNumber,
  frequencyOptions,
  isManualOnly,
  normalizeInvoiceFrequency,
  type BillingDraft,
  type BillingPart,
} from "./billing-settings";
import { safeRatio } from "../../../domains/projects/budget/phase-hours";
import { useBudgetWriter } from "../budget/use-budget-writer";
import { toast } from "../../../ui/toast/toast-store";
import { Dot, InfoTip } from "./invoice-dialog-parts";
import { useBillingCorrection } from "./use-billing-correction";
import { useProjectInvoiceData } from "./use-project-invoice-data";

export type BillingSettingsCardProps = {
  project: Project;
  liveBudget: LiveBudget;
  readOnly?: boolean;
  canManageFinancials?: boolean;
};

type Draft = { terms: string; auto: boolean; frequency: string; rate: string };

const FREQUENCY_TIPS: Readonly<Record<string, [string, string]>> = {
  tm_actuals: ["tmActualsTooltipTitle", "tmActualsTooltip"],
  per_phase: ["perPhaseTooltipTitle", "perPhaseTooltip"],
  milestone: ["perMilestoneTooltipTitle", "perMilestoneTooltip"],
};

const MANUAL_HINTS: Readonly<Record<string, string>> = {
  per_phase: "autoInvoicePerPhaseHint",
  milestone: "autoInvoicePerMilestoneHint",
};

export function BillingSettingsCard({ project, liveBudget, readOnly = false, canManageFinancials = true }: BillingSettingsCardProps) {
  const { t } = useTranslation(["projects", "common"]);
  const data = useProjectInvoiceData(project);
  const writer = useBudgetWriter(project);
  const [draft, setDraft] = useState<Draft | null>(null);
  const [seenCount, setSeenCount] = useState(data.invoices.length);
  const mayWrite = canManageFinancials && !readOnly;
  const correction = useBillingCorrection(project, data, { mayWrite, editing: draft !== null, writer });

  // A new invoice changes what the project may be billed by: an open edit
  // would offer choices that no longer hold.
  if (data.invoices.length !== seenCount) {
    setSeenCount(data.invoices.length);
    if (data.invoices.length > seenCount && draft) setDraft(null);
  }

  const texts = useMemo(() => budgetTexts(liveBudget.currency), [liveBudget.currency]);
  const record = budgetRecordOf(project);
  const billing = isRecord(record.billing) ? (record.billing as BillingPart) : undefined;
  const estimatedCost = estimatedCostOf(record);
  const effectiveHours = projectHours(project).effectiveHours;
  const rateShown = billingRateShown(billing?.hourly_rate, estimatedCost, effectiveHours);
  const derivedRate = safeRatio(estimatedCost, effectiveHours);
  const { budgetType, facts } = data;

  if (!canManageFinancials || (!billing && readOnly)) return null;

  const shownFrequency = correction?.invoice_frequency ?? (typeof billing?.invoice_frequency === "string" ? billing.invoice_frequency : "");
  const shownAuto = correction ? correction.auto_invoice : billing?.auto_invoice === true;
  const terms = typeof billing?.payment_terms_days === "number" ? billing.payment_terms_days : Number(billing?.payment_terms_days) || 0;

  const startEdit = () => {
    const from = billingDraftFrom(billing, budgetType, facts);
    setDraft({ terms: String(from.payment_terms_days), auto: from.auto_invoice, frequency: from.invoice_frequency, rate: from.hourly_rate > 0 ? String(from.hourly_rate) : "" });
  };

  const save = async () => {
    if (!draft) return;
    const saved: BillingDraft = {
      payment_terms_days: fieldNumber(draft.terms),
      auto_invoice: draft.auto,
      invoice_frequency: normalizeInvoiceFrequency(draft.frequency, budgetType, facts),
      hourly_rate: fieldNumber(draft.rate),
    };
    try {
      await writer.save((current) => applyBillingDraft(current, saved, budgetType, effectiveHours));
      toast.success(t("projects:billingUpdatedToast"));
      setDraft(null);
    } catch (error) {
      toast.error(serviceWords(error, t("projects:failedToUpdateBillingToast")));
    }
  };

  const action = readOnly ? null : draft ? (
    <SaveCancelButtons onSave={() => void save()} onCancel={() => setDraft(null)} saving={writer.isSaving} />
  ) : (
    <EditButton onClick={startEdit} label={t("projects:editProjectBtn")} />
  );

  const rateText = rateShown.rate > 0 ? texts.rate(rateShown.rate) : "—";
  const autoTag = rateShown.auto ? <span className="ml-1 rounded bg-muted px-1.5 py-0.5 text-[10px] font-medium text-muted-foreground uppercase">{t("projects:autoCalcLabel")}</span> : null;

  return (
    <SectionCard title={t("projects:billingAndInvoicingTitle")} icon={<Receipt />} action={action}>
      {data.loading ? (
        <LoadingState message="" />
      ) : (
        <div className="grid grid-cols-1 gap-4 sm:grid-cols-2" data-testid="billing-settings">
          <Field label={t("projects:paymentTermsLabel")}>
            {draft ? (
              <span className="flex items-center gap-2">
                <input
                  type="number"
                  min={0}
                  step={1}
                  aria-label={t("projects:paymentTermsLabel")}
                  className={cn(FIELD_INPUT_CLASS, "w-28")}
                  value={draft.terms}
                  onChange={(e) => setDraft({ ...draft, terms: e.target.value })}
                />
                <span className="text-sm text-muted-foreground">{t("projects:daysLabel")}</span>
              </span>
            ) : (
              <span className="text-sm text-foreground">{terms ? t("projects:netDaysFormat", { days: terms }) : "—"}</span>
            )}
          </Field>
          <Field label={t("projects:autoInvoiceLabel")}>
            {draft ? <AutoInvoiceEditor draft={draft} onChange={setDraft} /> : <StatePill on={shownAuto} />}
          </Field>
          <Field label={t("projects:invoiceFrequencyLabel")}>
            {draft ? (
              <Select
                aria-label={t("projects:invoiceFrequencyLabel")}
                value={normalizeInvoiceFrequency(draft.frequency, budgetType, facts)}
                onChange={(value) => setDraft({ ...draft, frequency: value })}
                options={frequencyOptions(budgetType, facts).map((o) => ({
                  value: o.value,
                  label: t(`projects:${FREQUENCY_LABEL_KEYS[o.value]}`),
                  hint: t(`projects:${o.hintKey}`),
                  disabled: o.disabled,
                }))}
              />
            ) : (
              <span className="flex items-center gap-1.5 text-sm text-foreground">
                {FREQUENCY_LABEL_KEYS[shownFrequency] ? t(`projects:${FREQUENCY_LABEL_KEYS[shownFrequency]}`) : "—"}
                {FREQUENCY_TIPS[shownFrequency] ? (
                  <InfoTip title={t(`projects:${FREQUENCY_TIPS[shownFrequency][0]}`)} text={t(`projects:${FREQUENCY_TIPS[shownFrequency][1]}`)} />
                ) : null}
              </span>
            )}
          </Field>
          <Field
            label={
              <span className="inline-flex items-center gap-1">
                {t("projects:hourlyRateLabel")}
                <InfoTip title={t("projects:hourlyRateTooltipTitle")} text={t("projects:hourlyRateTooltip")} />
              </span>
            }
          >
            {draft && budgetType === "simple" ? (
              <RateEditor
                draft={draft}
                onChange={setDraft}
                symbol={texts.symbol}
                effectiveHours={effectiveHours}
                derivedRate={derivedRate}
                storedRate={billing?.hourly_rate}
              />
            ) : (
              <span className="flex flex-col gap-1">
                <span className="text-sm text-foreground tabular-nums">
                  {rateText}
                  {autoTag}
                </span>
                {draft ? (
                  <span className="text-xs text-muted-foreground">
                    {budgetType === "resource" ? t("projects:hourlyRateResourceHint") : t("projects:hourlyRatePhasedHint")}
                  </span>
                ) : null}
              </span>
            )}
          </Field>
        </div>
      )}
    </SectionCard>
  );
}

function Field({ label, children }: { label: ReactNode; children: ReactNode }) {
  return (
    <div className="min-w-0">
      <div className={FIELD_LABEL_CLASS}>{label}</div>
      {children}
    </div>
  );
}

function StatePill({ on, text }: { on: boolean; text?: string }) {
  const { t } = useTranslation("projects");
  return (
    <span className="inline-flex items-center gap-1.5 rounded-full border border-border px-2 py-0.5 text-xs font-medium text-foreground">
      <Dot color={on ? "sage" : "slate"} />
      {text ?? (on ? t("enabledLabel") : t("disabledLabel"))}
    </span>
  );
}

function AutoInvoiceEditor({ draft, onChange }: { draft: Draft; onChange: (draft: Draft) => void }) {
  const { t } = useTranslation("projects");
  if (isManualOnly(draft.frequency)) {
    return (
      <span className="flex flex-col items-start gap-1">
        <StatePill on={false} text={t("autoInvoiceNAManualLabel")} />
        <span className="text-xs text-muted-foreground">{t(MANUAL_HINTS[draft.frequency] ?? "autoInvoiceTMHint")}</span>
      </span>
    );
  }
  return (
    <span className="flex items-center gap-2">
      <ToggleSwitch checked={draft.auto} onToggle={() => onChange({ ...draft, auto: !draft.auto })} label={t("autoInvoiceLabel")} />
      <StatePill on={draft.auto} />
    </span>
  );
}

type RateEditorProps = { draft: Draft; onChange: (draft: Draft) => void; symbol: string; effectiveHours: number; derivedRate: number; storedRate: unknown };

function RateEditor({ draft, onChange, symbol, effectiveHours, derivedRate, storedRate }: RateEditorProps) {
  const { t, i18n } = useTranslation(["projects", "common"]);
  const rate = fieldNumber(draft.rate);
  const whole = new Intl.NumberFormat(i18n.language || "en", { maximumFractionDigits: 0 });
  return (
    <span className="flex flex-col gap-1">
      <span className="flex items-center gap-2">
        <span className="text-sm text-muted-foreground">{symbol}</span>
        <input
          type="number"
          min={0}
          step={0.01}
          aria-label={t("projects:hourlyRateLabel")}
          className={cn(FIELD_INPUT_CLASS, "w-32")}
          value={draft.rate}
          onChange={(e) => onChange({ ...draft, rate: e.target.value })}
        />
        <span className="text-sm text-muted-foreground">/{t("common:hoursAbbrev")}</span>
      </span>
      {draftPricesCost(rate, storedRate, "simple", effectiveHours) ? (
        <span className="text-xs text-muted-foreground">
          {t("projects:hourlyRateImpliesCostHint", {
            currency: symbol,
            cost: whole.format(Math.round(rate * effectiveHours)),
            rate: `${symbol}${draft.rate}`,
            hours: roundTo(effectiveHours, 2),
          })}
        </span>
      ) : derivedRate > 0 ? (
        <button type="button" className="self-start text-xs text-primary hover:underline" onClick={() => onChange({ ...draft, rate: "" })}>
          {t("projects:hourlyRateAutoHint", { currency: symbol, rate: derivedRate.toFixed(2) })}
        </button>
      ) : null}
    </span>
  );
}
